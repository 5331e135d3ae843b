#include "contracts/formatting/amountformatters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{

using namespace norva::contracts;

// The renderings of a multi-length text, longest first.
QStringList renderings(const QString& Text)
{
    return Text.split(QChar(0x9C));
}

struct TSignedCase
{
    std::int64_t Value;
    bool WithPlus;
    QStringList Expected;
};

TEST(AmountFormattersTest, SignedAmountsGainOneShortcutLevelPerThousandAndTruncate)
{
    const TSignedCase Cases[] = {
        {0, false, {"0"}},
        {999, false, {"999"}},
        {1000, false, {"1,000", "1 k", "1k"}},
        {1600, false, {"1,600", "1 k", "1k"}},
        {999999, false, {"999,999", "999 k", "999k"}},
        {1234567, false, {"1,234,567", "1,234 k", "1,234k", "1 kk", "1kk"}},
        {-999, false, {"-999"}},
        {-1000, false, {"-1,000", "-1 k", "-1k"}},
        {-1500, false, {"-1,500", "-1 k", "-1k"}},
        {1500, true, {"+1,500", "+1 k", "+1k"}},
        {0, true, {"0"}},
        {-1500, true, {"-1,500", "-1 k", "-1k"}},
        {1000000000000000000LL,
         false,
         {"1,000,000,000,000,000,000", "1,000,000,000,000,000 k", "1,000,000,000,000,000k", "1,000,000,000,000 kk",
          "1,000,000,000,000kk", "1,000,000,000 kkk", "1,000,000,000kkk", "1,000,000 kkkk", "1,000,000kkkk",
          "1,000 kkkkk", "1,000kkkkk", "1 kkkkkk", "1kkkkkk"}},
        {std::numeric_limits<std::int64_t>::min(),
         false,
         {"-9,223,372,036,854,775,808", "-9,223,372,036,854,775 k", "-9,223,372,036,854,775k", "-9,223,372,036,854 kk",
          "-9,223,372,036,854kk", "-9,223,372,036 kkk", "-9,223,372,036kkk", "-9,223,372 kkkk", "-9,223,372kkkk",
          "-9,223 kkkkk", "-9,223kkkkk", "-9 kkkkkk", "-9kkkkkk"}},
        {std::numeric_limits<std::int64_t>::max(),
         false,
         {"9,223,372,036,854,775,807", "9,223,372,036,854,775 k", "9,223,372,036,854,775k", "9,223,372,036,854 kk",
          "9,223,372,036,854kk", "9,223,372,036 kkk", "9,223,372,036kkk", "9,223,372 kkkk", "9,223,372kkkk",
          "9,223 kkkkk", "9,223kkkkk", "9 kkkkkk", "9kkkkkk"}},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(
            renderings(formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(Case.Value, Case.WithPlus)),
            Case.Expected)
            << Case.Value << (Case.WithPlus ? " with plus" : "");
    }
}

TEST(AmountFormattersTest, UnsignedAmountsStopAtThreeLevels)
{
    const std::pair<std::uint32_t, QStringList> Cases[] = {
        {999u, {"999"}},
        {1000u, {"1,000", "1 k", "1k"}},
        {999999u, {"999,999", "999 k", "999k"}},
        {1000000u, {"1,000,000", "1,000 k", "1,000k", "1 kk", "1kk"}},
        {999999999u, {"999,999,999", "999,999 k", "999,999k", "999 kk", "999kk"}},
        {4294967295u, {"4,294,967,295", "4,294,967 k", "4,294,967k", "4,294 kk", "4,294kk", "4 kkk", "4kkk"}},
    };
    for (const auto& [Value, Expected] : Cases)
    {
        EXPECT_EQ(renderings(formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(Value)), Expected)
            << Value;
    }
}

TEST(AmountFormattersTest, DoubleValuesRoundWhereTheIntegerFormattersTruncate)
{
    const std::pair<double, QStringList> Cases[] = {
        {1600.0, {"1,600", "2 k", "2k"}},
        {1499.6, {"1,500", "1 k", "1k"}},
        {999.0, {"999"}},
        {-2600.0, {"-2,600", "-3 k", "-3k"}},
        {2600000.0, {"2,600,000", "2,600 k", "2,600k", "3 kk", "3kk"}},
    };
    for (const auto& [Value, Expected] : Cases)
    {
        EXPECT_EQ(renderings(buildLargeValueSearchText(Value)), Expected) << Value;
    }
    EXPECT_EQ(formatNumberWithThousandSeparators(1234567.6), "1,234,568");
    EXPECT_EQ(formatNumberWithThousandSeparators(std::int64_t(-1234)), "-1,234");
    EXPECT_EQ(formatNumberWithThousandSeparators(std::uint32_t(4294967295u)), "4,294,967,295");
    EXPECT_EQ(formatNumberWithThousandSeparators(std::uint16_t(65535)), "65,535");
    EXPECT_EQ(formatNumberWithThousandSeparators(std::uint16_t(999)), "999");
}

TEST(AmountFormattersTest, AmountSearchTextAlwaysHasFourRenderings)
{
    EXPECT_EQ(renderings(buildAmountSearchText(1234567)), (QStringList{"1,234,567", "1234567", "1234k", "1kk"}));
    EXPECT_EQ(renderings(buildAmountSearchText(999)), (QStringList{"999", "999", "0k", "0kk"}));
}

} // namespace
