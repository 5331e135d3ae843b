#include "shared/colorpalette.h"
#include "shared/marketfee.h"
#include "shared/numerichelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>

TEST(ColorPalette, MapsTheEightBitColourCube)
{
    const std::pair<int, QColor> cases[] = {
        {0, QColor(0, 0, 0)},         {5, QColor(0, 0, 255)},   {30, QColor(0, 255, 0)}, {180, QColor(255, 0, 0)},
        {215, QColor(255, 255, 255)}, {43, QColor(51, 51, 51)}, {216, QColor(0, 0, 0)},  {255, QColor(0, 0, 0)},
    };
    for (const auto& [index, expected] : cases)
    {
        EXPECT_EQ(shared::colorFromEightBitIndex(static_cast<uint8_t>(index)), expected) << index;
    }
}

TEST(ColorPalette, HasTheOutfitPaletteTellTaleEntries)
{
    const std::pair<int, const char*> cases[] = {
        {0, "#ffffff"},   {19, "#dbdbdb"},  {77, "#ff5500"},  {94, "#ff0000"},
        {132, "#800000"}, {133, "#000000"}, {134, "#ffffff"}, {-1, "#ffffff"},
    };
    for (const auto& [index, expected] : cases)
    {
        EXPECT_EQ(shared::outfitColorFromIndex(index), QColor(expected)) << index;
    }
}

TEST(ColorPalette, MapsEveryOutfitColourBackToItsIndex)
{
    std::set<QRgb> distinct;
    for (int index = 0; index < shared::OUTFIT_PALETTE_SIZE; ++index)
    {
        const QColor color = shared::outfitColorFromIndex(index);
        EXPECT_EQ(color.alpha(), 255);
        EXPECT_EQ(shared::outfitColorIndexFromColor(color), index);
        // The same colour read from its "#rrggbb" name finds the same entry.
        EXPECT_EQ(shared::outfitColorIndexFromColor(QColor(color.name())), index);
        distinct.insert(color.rgba());
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(shared::OUTFIT_PALETTE_SIZE));
    EXPECT_EQ(shared::outfitColorIndexFromColor(QColor(1, 2, 3)), 0);
}

TEST(ColorPalette, TakesTheLowByteOfAnOutfitColourBeforeThePaletteRange)
{
    // The game carries one byte per colour; a wider value keeps its low byte, and a byte past the
    // palette becomes entry 0.
    const std::pair<uint32_t, int> cases[] = {
        {0, 0}, {133, 133}, {134, 0}, {255, 0}, {256, 0}, {261, 5}, {300, 44}, {389, 133}, {390, 0}, {0xFFFFFF05u, 5},
    };
    for (const auto& [value, expected] : cases)
    {
        EXPECT_EQ(shared::outfitColorIndexOrZero(value), expected) << value;
    }
}

TEST(ColorPalette, ColoursHitPointBars)
{
    const std::pair<float, QColor> cases[] = {
        {0.0f, QColor(96, 0, 0)},    {0.0399f, QColor(96, 0, 0)}, {0.04f, QColor(192, 0, 0)},
        {0.1f, QColor(192, 48, 48)}, {0.3f, QColor(192, 192, 0)}, {0.6f, QColor(96, 192, 96)},
        {0.95f, QColor(0, 192, 0)},  {1.0f, QColor(0, 192, 0)},   {std::nanf(""), QColor(0, 192, 0)},
    };
    for (const auto& [fraction, expected] : cases)
    {
        EXPECT_EQ(shared::healthColor(fraction), expected) << fraction;
    }
}

TEST(NumericHelpers, ChargesMarketFees)
{
    struct TCase
    {
        uint32_t amount;
        uint64_t price;
        uint64_t fee;
    };
    const TCase cases[] = {
        {1, 100, 20},
        {3, 1001, 31},
        {100, 200000, 100000},
        {0, 5000, 20},
        {1, 2001, 21},
        // A total beyond 64 bits is charged the maximum, not a wrapped-around small fee.
        {4294967295u, 0xFFFFFFFFFFFFFFFFull, 100000},
        {2, 0x8000000000000001ull, 100000},
    };
    for (const TCase& testCase : cases)
    {
        EXPECT_EQ(norva::market::calculateMarketFee(testCase.amount, testCase.price), testCase.fee)
            << testCase.amount << " x " << testCase.price;
    }
}

TEST(NumericHelpers, AdjustsChartAxes)
{
    struct TCase
    {
        double current;
        double value;
        double expected;
    };
    const TCase cases[] = {{100, 80, 100}, {100, 50, 60}, {100, 101, 122}, {0, 0, 0}, {0, 0.5, 1}, {140, 100, 140}};
    for (const TCase& testCase : cases)
    {
        EXPECT_DOUBLE_EQ(shared::adjustChartAxisMaximum(testCase.current, testCase.value), testCase.expected)
            << testCase.current << " " << testCase.value;
    }
}

TEST(NumericHelpers, LinearWeightsRiseTowardsTheNewestAndSumToOne)
{
    EXPECT_TRUE(shared::makeLinearWeights(0).empty());
    EXPECT_EQ(shared::makeLinearWeights(1), std::vector<double>{1.0});
    const std::vector<double> three = shared::makeLinearWeights(3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_DOUBLE_EQ(three[0], 1.0 / 6);
    EXPECT_DOUBLE_EQ(three[1], 2.0 / 6);
    EXPECT_DOUBLE_EQ(three[2], 3.0 / 6);
    for (const std::size_t count : {15u, 900u})
    {
        const std::vector<double> weights = shared::makeLinearWeights(count);
        ASSERT_EQ(weights.size(), count);
        EXPECT_NEAR(std::accumulate(weights.begin(), weights.end(), 0.0), 1.0, 1e-12) << count;
        EXPECT_DOUBLE_EQ(weights.back(), 2.0 * count / (count * (count + 1.0))) << count;
    }
}

TEST(NumericHelpers, SubtractsRectangles)
{
    std::vector<QRectF> rectangles{QRectF(0, 0, 100, 100)};
    shared::subtractRectangle(rectangles, QRectF(40, 40, 20, 20));
    const std::vector<QRectF> parts{QRectF(0, 0, 40, 100), QRectF(60, 0, 40, 100), QRectF(40, 0, 20, 40),
                                     QRectF(40, 60, 20, 40)};
    EXPECT_EQ(rectangles, parts);

    std::vector<QRectF> touched{QRectF(0, 0, 10, 10), QRectF(20, 0, 10, 10)};
    shared::subtractRectangle(touched, QRectF(10, 0, 10, 10));
    EXPECT_EQ(touched, (std::vector<QRectF>{QRectF(0, 0, 10, 10), QRectF(20, 0, 10, 10)}));

    std::vector<QRectF> covered{QRectF(5, 5, 10, 10), QRectF(50, 50, 10, 10)};
    shared::subtractRectangle(covered, QRectF(0, 0, 20, 20));
    EXPECT_EQ(covered, std::vector<QRectF>{QRectF(50, 50, 10, 10)});

    std::vector<QRectF> corner{QRectF(0, 0, 10, 10)};
    shared::subtractRectangle(corner, QRectF(5, 5, 10, 10));
    EXPECT_EQ(corner, (std::vector<QRectF>{QRectF(0, 0, 5, 10), QRectF(5, 0, 5, 5)}));
}
