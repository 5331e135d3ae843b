#include "shared/hashhelper.h"

#include <gtest/gtest.h>

using shared::THashHelper;

TEST(HashHelper, FollowsTheStandardTestVectors)
{
    struct TCase
    {
        QByteArray data;
        QByteArray sha256;
        QByteArray sha1;
    };
    const TCase cases[] = {
        {QByteArray(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
         "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
         "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {QByteArray(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0",
         "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    THashHelper helper;
    for (const TCase& testCase : cases)
    {
        const QByteArray sha256 = helper.sha256(testCase.data);
        const QByteArray sha1 = helper.sha1(testCase.data);
        EXPECT_EQ(sha256.size(), 32);
        EXPECT_EQ(sha1.size(), 20);
        EXPECT_EQ(sha256.toHex(), testCase.sha256);
        EXPECT_EQ(sha1.toHex(), testCase.sha1);
    }
}

TEST(HashHelper, VerifiesOnlyTheRawDigestOfTheData)
{
    THashHelper helper;
    const QByteArray data = "character name";
    const QByteArray digest = helper.sha256(data);
    EXPECT_TRUE(helper.verifySha256(digest, data));
    EXPECT_FALSE(helper.verifySha256(digest.toHex(), data));
    EXPECT_FALSE(helper.verifySha256(data, digest));
    EXPECT_FALSE(helper.verifySha256(digest.left(31), data));
    EXPECT_FALSE(helper.verifySha256(digest, data + "."));
}
