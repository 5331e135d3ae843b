#include "shared/rsahelper.h"
#include "support/thrownmessage.h"

#include <crypto++/integer.h>
#include <crypto++/osrng.h>
#include <crypto++/rsa.h>

#include <gtest/gtest.h>

using norva::test::thrownMessage;
using shared::TRsaHelper;

namespace
{

QByteArray encode(const CryptoPP::Integer& Value, size_t Length)
{
    QByteArray bytes(static_cast<int>(Length), '\0');
    Value.Encode(reinterpret_cast<CryptoPP::byte*>(bytes.data()), Length);
    return bytes;
}

CryptoPP::Integer decode(const QByteArray& Bytes)
{
    return CryptoPP::Integer(reinterpret_cast<const CryptoPP::byte*>(Bytes.constData()),
                             static_cast<size_t>(Bytes.size()));
}

// A 1024-bit key pair with exponent 65537, made once for all cases.
class RsaHelperTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        CryptoPP::AutoSeededRandomPool random;
        s_PrivateKey = std::make_unique<CryptoPP::InvertibleRSAFunction>();
        s_PrivateKey->Initialize(random, 1024, CryptoPP::Integer(65537));
    }
    static void TearDownTestSuite() { s_PrivateKey.reset(); }

    static QByteArray modulus() { return encode(s_PrivateKey->GetModulus(), 128); }
    static QByteArray decrypt(const QByteArray& Cipher)
    {
        CryptoPP::AutoSeededRandomPool random;
        return encode(s_PrivateKey->CalculateInverse(random, decode(Cipher)), 128);
    }

    static std::unique_ptr<CryptoPP::InvertibleRSAFunction> s_PrivateKey;
};

std::unique_ptr<CryptoPP::InvertibleRSAFunction> RsaHelperTest::s_PrivateKey;

} // namespace

TEST_F(RsaHelperTest, EncryptsBlocksThePrivateKeyRecovers)
{
    TRsaHelper helper;
    helper.setPublicKey(modulus());
    for (const QByteArray& plain : {QByteArray(1, '\0'), QByteArray::fromHex("00") + "login block",
                                    QByteArray::fromHex("00") + QByteArray(127, '\x7f')})
    {
        const QByteArray cipher = helper.encrypt(plain);
        ASSERT_EQ(cipher.size(), 128);
        const QByteArray recovered = decrypt(cipher);
        EXPECT_EQ(recovered.left(plain.size()), plain);
    }
    // The filling is random, so the same short block never encrypts the same way twice.
    const QByteArray shortBlock = QByteArray::fromHex("00") + "abc";
    const QByteArray first = helper.encrypt(shortBlock);
    const QByteArray second = helper.encrypt(shortBlock);
    EXPECT_NE(first, second);
    EXPECT_NE(decrypt(first).mid(4), decrypt(second).mid(4));
}

TEST_F(RsaHelperTest, WritesResultsWithLeadingZeroBytes)
{
    TRsaHelper helper;
    helper.setPublicKey(modulus());
    // A full block whose cipher value is small: c = 0x1234, so x = c^d mod n.
    const CryptoPP::Integer smallCipher(0x1234);
    const QByteArray block = decrypt(encode(smallCipher, 128));
    const QByteArray cipher = helper.encrypt(block);
    ASSERT_EQ(cipher.size(), 128);
    EXPECT_EQ(cipher, QByteArray(126, '\0') + QByteArray::fromHex("1234"));
}

TEST_F(RsaHelperTest, RefusesBlocksItCannotEncryptFaithfully)
{
    TRsaHelper helper;
    EXPECT_THROW(helper.encrypt(QByteArray(1, '\0')), std::invalid_argument);
    helper.setPublicKey(modulus());
    struct TCase
    {
        const char* name;
        QByteArray plain;
    };
    const TCase cases[] = {
        {"longer than the key", QByteArray(129, '\0')},
        {"full block of 0xff", QByteArray(128, '\xff')},
        {"the modulus itself", modulus()},
        // Could reach the modulus depending on the random filling: refused every time.
        {"short block with a high first byte", QByteArray(1, '\xff')},
    };
    for (const TCase& testCase : cases)
    {
        EXPECT_THROW(helper.encrypt(testCase.plain), std::invalid_argument) << testCase.name;
    }
}

TEST_F(RsaHelperTest, RefusesInvalidPublicKeys)
{
    TRsaHelper helper;
    QByteArray evenModulus = modulus();
    evenModulus[127] = static_cast<char>(evenModulus.at(127) & 0xFE);
    const QByteArray invalidKeys[] = {evenModulus, QByteArray::fromHex("010001"), QByteArray::fromHex("00fffd"),
                                      QByteArray()};
    for (const QByteArray& key : invalidKeys)
    {
        EXPECT_EQ(thrownMessage<std::exception>([&] { helper.setPublicKey(key); }), "Rsa public key validation failed")
            << key.toHex().toStdString();
    }
    // The smallest odd modulus above the exponent is accepted.
    EXPECT_NO_THROW(helper.setPublicKey(QByteArray::fromHex("010003")));
}
