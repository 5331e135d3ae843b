// The salted matcher finds a secret inside texts exactly, case-sensitively, anywhere in them, and
// keeps nothing of the secret in the clear.
#include "shared/saltedsecretmatcher.h"

#include <gtest/gtest.h>

namespace
{

using shared::TSaltedSecretMatcher;

TEST(SaltedSecretMatcherTest, FindsTheSecretWhereverATextHoldsIt)
{
    const TSaltedSecretMatcher Matcher(QStringLiteral("s3cret pw"));
    struct TCase
    {
        const char* text;
        bool found;
    };
    for (const TCase& Case : std::initializer_list<TCase>{
             {"s3cret pw", true},
             {"my s3cret pw", true},
             {"s3cret pwd and more", true},
             {"xs3cret pwx", true},
             {"S3cret pw", false},
             {"s3cret  pw", false},
             {"s3cret p", false},
             {"", false},
         })
    {
        EXPECT_EQ(Matcher.isFoundIn(QString::fromUtf8(Case.text)), Case.found) << Case.text;
    }
}

TEST(SaltedSecretMatcherTest, ComparesWholeCharactersBeyondLatinOne)
{
    const TSaltedSecretMatcher Matcher(QStringLiteral("pä\u20acß"));
    EXPECT_TRUE(Matcher.isFoundIn(QStringLiteral("say pä\u20acß now")));
    EXPECT_FALSE(Matcher.isFoundIn(QStringLiteral("say pa\u20acß now")));
}

TEST(SaltedSecretMatcherTest, AnEmptyOrClearedSecretIsFoundNowhere)
{
    const TSaltedSecretMatcher Empty{QString()};
    EXPECT_TRUE(Empty.isEmpty());
    EXPECT_FALSE(Empty.isFoundIn(QStringLiteral("anything")));
    EXPECT_FALSE(Empty.isFoundIn(QString()));

    TSaltedSecretMatcher Matcher(QStringLiteral("abc"));
    EXPECT_TRUE(Matcher.isFoundIn(QStringLiteral("xabcx")));
    Matcher.clear();
    EXPECT_TRUE(Matcher.isEmpty());
    EXPECT_FALSE(Matcher.isFoundIn(QStringLiteral("xabcx")));
}

} // namespace
