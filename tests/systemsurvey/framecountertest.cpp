// The frame-rate counters on a clock the tests move by hand.
#include "fakeclock.h"

#include "shared/ringbufferstopwatch.h"
#include "systemsurvey/fpscounter.h"
#include "systemsurvey/slidingfpscounter.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using norva::test::TFakeClock;

TEST(SlidingFPSCounter, FramesEveryTwentyMillisecondsReadFifty)
{
    auto pClock = std::make_shared<TFakeClock>();
    pClock->setMilliseconds(10);
    systemsurvey::TSlidingFPSCounter Counter(pClock);
    for (int Frame = 0; Frame < 200; ++Frame)
    {
        Counter.addFrame();
        pClock->advanceMilliseconds(20);
    }
    EXPECT_DOUBLE_EQ(Counter.getFPS(), 50.0);
    EXPECT_EQ(Counter.getLastFrameInterval(), 20);
}

TEST(SlidingFPSCounter, TheRateOnlyChangesWhenASecondBegins)
{
    auto pClock = std::make_shared<TFakeClock>();
    pClock->setMilliseconds(100);
    systemsurvey::TSlidingFPSCounter Counter(pClock);
    EXPECT_EQ(Counter.getLastFrameInterval(), 0);
    Counter.addFrame();
    pClock->advanceMilliseconds(100);
    Counter.addFrame(); // 200 ms: still the same second
    EXPECT_EQ(Counter.getFPS(), 0.0);
    EXPECT_EQ(Counter.getLastFrameInterval(), 100);
    pClock->setMilliseconds(1050);
    Counter.addFrame(); // a new second: 2 intervals over 950 ms
    EXPECT_NEAR(Counter.getFPS(), 2000.0 / 950.0, 1e-9);
}

TEST(SlidingFPSCounter, AStallKeepsTwoTimestamps)
{
    auto pClock = std::make_shared<TFakeClock>();
    pClock->setMilliseconds(500);
    systemsurvey::TSlidingFPSCounter Counter(pClock);
    Counter.addFrame();
    pClock->advanceMilliseconds(5000);
    Counter.addFrame();
    EXPECT_DOUBLE_EQ(Counter.getFPS(), 0.2);
    EXPECT_EQ(Counter.getLastFrameInterval(), 5000);
}

TEST(FPSCounter, KeepsShortestLongestAndAverage)
{
    auto pClock = std::make_shared<TFakeClock>();
    systemsurvey::TFPSCounter Counter(pClock);
    EXPECT_EQ(Counter.startNewFrame(), 0);
    for (int64_t Interval : {10000000, 20000000, 40000000})
    {
        pClock->advanceNanoseconds(Interval);
        EXPECT_EQ(Counter.startNewFrame(), Interval);
    }
    EXPECT_EQ(Counter.getFrameCount(), 4u);
    EXPECT_EQ(Counter.getTotalDuration(), 70000000);
    EXPECT_DOUBLE_EQ(Counter.getMaximumFPS(), 100.0);
    EXPECT_DOUBLE_EQ(Counter.getMinimumFPS(), 25.0);
    // 70 ms over 3 intervals, divided as integers: 23333333 ns.
    EXPECT_DOUBLE_EQ(Counter.getAverageFPS(), 1e9 / 23333333.0);

    Counter.reset();
    EXPECT_EQ(Counter.getFrameCount(), 0u);
    EXPECT_EQ(Counter.getAverageFPS(), 0.0);
    EXPECT_EQ(Counter.getMinimumFPS(), 0.0);
    EXPECT_DOUBLE_EQ(Counter.getMaximumFPS(), 1e9 / double(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(Counter.convertDurationToFPS(0), 0.0);
}

TEST(RingBufferStopWatch, KeepsTheLastDurationsOldestFirst)
{
    auto pClock = std::make_shared<TFakeClock>();
    shared::TRingBufferStopWatch StopWatch(3, pClock);
    StopWatch.stop(); // not running: nothing
    EXPECT_TRUE(StopWatch.getDurations().empty());
    for (int64_t Duration : {1, 2, 3, 4, 5})
    {
        StopWatch.start();
        pClock->advanceNanoseconds(Duration);
        StopWatch.stop();
        StopWatch.stop();
    }
    EXPECT_EQ(StopWatch.getDurations(), (std::vector<int64_t>{3, 4, 5}));
}

} // namespace
