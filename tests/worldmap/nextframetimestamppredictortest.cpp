#include "worldmap/nextframetimestamppredictor.h"

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

class TSteppedClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return Nanoseconds; }
    QDateTime currentDateTime() const override { return {}; }
    int64_t Nanoseconds = 0;
};

TEST(NextFrameTimestampPredictor, AddsTheExpectedFrameDurationToTheClock)
{
    const auto pClock = std::make_shared<TSteppedClock>();
    worldmap::TNextFrameTimestampPredictor Predictor(pClock);
    struct TCase
    {
        int64_t ClockNanoseconds;
        int64_t FrameDurationMicroseconds;
        int64_t Expected;
    };
    const TCase Cases[] = {
        // Before the first frame duration the prediction is the clock's current millisecond.
        {1234567999, 0, 1234},
        {1234567000, 16667, 1251},
        // Just short of the next millisecond stays in this one.
        {999000, 1, 1},
        {999000, 0, 0},
        // Far into a long run nothing overflows.
        {int64_t(1) << 62, 16667, ((int64_t(1) << 62) / 1000 + 16667) / 1000},
    };
    for (const TCase& Case : Cases)
    {
        pClock->Nanoseconds = Case.ClockNanoseconds;
        Predictor.setExpectedFrameDuration(Case.FrameDurationMicroseconds);
        EXPECT_EQ(Predictor.predictNextFrameTimestamp(), Case.Expected)
            << Case.ClockNanoseconds << " " << Case.FrameDurationMicroseconds;
    }
}

// A session's clock replaces the client's as the time source while the session is current.
TEST(NextFrameTimestampPredictor, FollowsTheCurrentSessionsClock)
{
    const auto pClientClock = std::make_shared<TSteppedClock>();
    const auto pSessionClock = std::make_shared<TSteppedClock>();
    pClientClock->Nanoseconds = 5000000;
    pSessionClock->Nanoseconds = 1600000000000000000;
    worldmap::TNextFrameTimestampPredictor Predictor(pClientClock);
    Predictor.setGameSessionClock(pSessionClock);
    EXPECT_EQ(Predictor.predictNextFrameTimestamp(), 1600000000000);
    Predictor.setGameSessionClock(nullptr);
    EXPECT_EQ(Predictor.predictNextFrameTimestamp(), 5);
}

} // namespace
} // namespace norva::test
