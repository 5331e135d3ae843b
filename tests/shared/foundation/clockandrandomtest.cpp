#include "shared/clockservice.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace
{

class TFixedClock : public shared::TClockService
{
public:
    TFixedClock(shared::TMilliseconds Offset, int64_t Nanoseconds)
        : TClockService(Offset)
        , m_Nanoseconds(Nanoseconds)
    {
    }

protected:
    int64_t elapsedTimerNanoseconds() const override { return m_Nanoseconds; }

private:
    int64_t m_Nanoseconds;
};

TEST(ClockService, DerivesAllUnitsFromNanosecondsWithOffset)
{
    const TFixedClock NoOffset(0, 1999999);
    EXPECT_EQ(NoOffset.elapsedMilliseconds(), 1);
    EXPECT_EQ(NoOffset.elapsedMicroseconds(), 1999);
    const TFixedClock WithOffset(5, 1999999);
    EXPECT_EQ(WithOffset.elapsedMilliseconds(), 6);
    EXPECT_EQ(WithOffset.elapsedMicroseconds(), 6999);

    const shared::TClockService Real;
    const int64_t First = Real.elapsedNanoseconds();
    EXPECT_GE(Real.elapsedNanoseconds(), First);
}

TEST(RandomNumberGenerator, SharedInstanceAndRanges)
{
    auto Generator = shared::TRandomNumberGenerator::getSharedInstance();
    EXPECT_EQ(Generator, shared::TRandomNumberGenerator::getSharedInstance());
    EXPECT_EQ(Generator->getUniformUInt32(7, 7), 7u);
    EXPECT_EQ(Generator->getUniformInt64(-3, -3), -3);

    std::array<int, 3> Counts{};
    for (int Draw = 0; Draw < 30000; ++Draw)
    {
        const int64_t Value = Generator->getUniformInt64(-1, 1);
        ASSERT_GE(Value, -1);
        ASSERT_LE(Value, 1);
        ++Counts[static_cast<size_t>(Value + 1)];
    }
    for (int Count : Counts)
    {
        EXPECT_GT(Count, 9000);
        EXPECT_LT(Count, 11000);
    }
    bool SawHighHalf = false;
    bool SawLowHalf = false;
    for (int Draw = 0; Draw < 200; ++Draw)
    {
        const uint32_t Value = Generator->getUniformUInt32(0, std::numeric_limits<uint32_t>::max());
        (Value >= 0x80000000u ? SawHighHalf : SawLowHalf) = true;
    }
    EXPECT_TRUE(SawHighHalf && SawLowHalf);
}

TEST(RandomNumberGeneratorDeathTest, UnorderedBoundsStopTheProgram)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(shared::TRandomNumberGenerator().getUniformUInt32(5, 4), "Min <= Max");
}

} // namespace
