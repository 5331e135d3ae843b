#include "shared/xteahelper.h"
#include "support/thrownmessage.h"

#include <gtest/gtest.h>

using norva::test::thrownMessage;
using shared::TXteaHelper;

namespace
{

constexpr int LITTLE_ENDIAN_WORDS = 1;
constexpr int BIG_ENDIAN_WORDS = 0;

const QByteArray KEY = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

} // namespace

// The expected blocks come from the published cipher fed with the words as the game's protocol
// lays them out: k0 = 0x03020100, w0 = bytes 0..3 with byte 0 least significant. The big-endian
// block is the cipher's published test vector.
TEST(XteaHelper, MatchesTheReferenceCipherWithLittleEndianWords)
{
    struct TCase
    {
        int wordOrder;
        QByteArray plain;
        QByteArray cipher;
    };
    const TCase cases[] = {
        {LITTLE_ENDIAN_WORDS, QByteArray(8, '\0'), QByteArray::fromHex("faf740a94fc99e85")},
        {LITTLE_ENDIAN_WORDS, "ABCDEFGH", QByteArray::fromHex("cae7697e006ee921")},
        {LITTLE_ENDIAN_WORDS, QByteArray("ABCDEFGH") + QByteArray(8, '\0'),
         QByteArray::fromHex("cae7697e006ee921faf740a94fc99e85")},
        {BIG_ENDIAN_WORDS, "ABCDEFGH", QByteArray::fromHex("497df3d072612cb5")},
    };
    for (const TCase& testCase : cases)
    {
        TXteaHelper helper(testCase.wordOrder);
        helper.setKey(KEY);
        EXPECT_EQ(helper.encrypt(testCase.plain).toHex(), testCase.cipher.toHex());
        EXPECT_EQ(helper.decrypt(testCase.cipher), testCase.plain);
    }
}

TEST(XteaHelper, PadsToWholeBlocksWithRandomBytes)
{
    TXteaHelper helper(LITTLE_ENDIAN_WORDS);
    helper.setKey(KEY);
    const std::pair<int, int> lengths[] = {{0, 0}, {1, 8}, {7, 8}, {8, 8}, {9, 16}, {16, 16}, {17, 24}};
    for (const auto& [plainLength, cipherLength] : lengths)
    {
        const QByteArray plain(plainLength, 'p');
        const QByteArray cipher = helper.encrypt(plain);
        ASSERT_EQ(cipher.size(), cipherLength) << plainLength;
        const QByteArray decrypted = helper.decrypt(cipher);
        EXPECT_EQ(decrypted.size(), cipherLength);
        EXPECT_EQ(decrypted.left(plainLength), plain);
    }
    // Five random padding bytes: equal results would mean the padding is not random.
    EXPECT_NE(helper.encrypt("abc"), helper.encrypt("abc"));
}

TEST(XteaHelper, KeepsTheKeyAsBigEndianWords)
{
    TXteaHelper helper(LITTLE_ENDIAN_WORDS);
    helper.setKey(KEY);
    EXPECT_EQ(helper.getKey().toHex(), QByteArray("03020100070605040b0a09080f0e0d0c"));

    TXteaHelper bigEndianHelper(BIG_ENDIAN_WORDS);
    bigEndianHelper.setKey(KEY);
    EXPECT_EQ(bigEndianHelper.getKey(), KEY);
}

TEST(XteaHelper, RefusesBadKeysAndBadLengths)
{
    TXteaHelper helper(LITTLE_ENDIAN_WORDS);
    helper.setKey(KEY);
    EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { helper.setKey(QByteArray(15, 'k')); }),
              "XTEA Keylength is invalid");
    EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { helper.setKey(QByteArray(17, 'k')); }),
              "XTEA Keylength is invalid");
    // The previous key is still the one in use.
    EXPECT_EQ(helper.encrypt(QByteArray(8, '\0')).toHex(), QByteArray("faf740a94fc99e85"));

    EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { helper.decrypt(QByteArray(7, 'c')); }),
              "Wrong size of data to decrypt");
    EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { helper.decrypt(QByteArray(12, 'c')); }),
              "Wrong size of data to decrypt");
    EXPECT_TRUE(helper.decrypt(QByteArray()).isEmpty());
}

TEST(XteaHelper, StartsWithARandomKey)
{
    TXteaHelper first(LITTLE_ENDIAN_WORDS);
    TXteaHelper second(LITTLE_ENDIAN_WORDS);
    EXPECT_EQ(first.getKey().size(), 16);
    EXPECT_NE(first.getKey(), second.getKey());
}

TEST(XteaHelper, ConvertsWordByteOrder)
{
    const QByteArray data = QByteArray::fromHex("0102030405060708");
    EXPECT_EQ(shared::convertUInt32ByteOrder(1, 0, data).toHex(), QByteArray("0403020108070605"));
    EXPECT_EQ(shared::convertUInt32ByteOrder(0, 1, data).toHex(), QByteArray("0403020108070605"));
    EXPECT_EQ(shared::convertUInt32ByteOrder(1, 1, data), data);
    // Any order other than 1 counts as big-endian.
    EXPECT_EQ(shared::convertUInt32ByteOrder(0, 2, data), data);
}
