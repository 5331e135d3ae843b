#include "sessiondump/sessiondumpprogressclockservice.h"
#include "shared/timelapseclockservice.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::sessiondump::TSessiondumpProgressClockService;
using shared::TTimeLapseClockService;

constexpr int64_t Ms = 1000000;

// A base clock that moves only when the test moves it.
class TManualBaseClock : public shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return nanoseconds; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(nanoseconds / Ms); }
    void advanceMs(int64_t Milliseconds) { nanoseconds += Milliseconds * Ms; }

    int64_t nanoseconds = 7 * 1000 * Ms;
};

struct ClockFixture : ::testing::Test
{
    std::shared_ptr<TManualBaseClock> pBase = std::make_shared<TManualBaseClock>();
};

using TimeLapseClock = ClockFixture;
using SessiondumpProgressClock = ClockFixture;

TEST_F(TimeLapseClock, StartsAtTheBaseTimeAndAddsLapsesAtEachSpeed)
{
    TTimeLapseClockService Clock(pBase);
    EXPECT_EQ(Clock.nowNanoseconds(), pBase->nanoseconds);
    const int64_t Start = Clock.nowMilliseconds();

    pBase->advanceMs(100);
    Clock.setSpeed(2.0);
    pBase->advanceMs(100);
    EXPECT_EQ(Clock.nowMilliseconds() - Start, 300);

    // At half speed an odd nanosecond count truncates toward zero.
    Clock.setSpeed(0.5);
    pBase->nanoseconds += 3;
    EXPECT_EQ(Clock.nowNanoseconds() - Start * Ms, 300 * Ms + 1);
    EXPECT_EQ(Clock.elapsedMilliseconds(), Clock.nowMilliseconds());
}

TEST_F(TimeLapseClock, BaseTimeThatPassesWhileStoppedIsNeverAdded)
{
    TTimeLapseClockService Clock(pBase);
    const int64_t Start = Clock.nowMilliseconds();
    Clock.pauseTime();
    pBase->advanceMs(500);
    EXPECT_EQ(Clock.nowMilliseconds(), Start);
    pBase->advanceMs(500);
    Clock.resumeTime();
    pBase->advanceMs(40);
    EXPECT_EQ(Clock.nowMilliseconds() - Start, 40);
    EXPECT_DOUBLE_EQ(Clock.speed(), 1.0);
}

TEST_F(TimeLapseClock, PausingAStoppedClockKeepsTheSpeedSavedEarlier)
{
    TTimeLapseClockService Fresh(pBase);
    Fresh.setSpeed(0.0);
    Fresh.pauseTime();
    Fresh.resumeTime();
    // A new clock saved nothing, so resuming keeps it at 0.
    EXPECT_DOUBLE_EQ(Fresh.speed(), 0.0);

    TTimeLapseClockService Clock(pBase);
    Clock.setSpeed(3.0);
    Clock.pauseTime();
    Clock.pauseTime();
    Clock.resumeTime();
    EXPECT_DOUBLE_EQ(Clock.speed(), 3.0);
}

TEST_F(TimeLapseClock, SetDateTimeAndElapsedMakeTheClockShowThatDate)
{
    TTimeLapseClockService Clock(pBase);
    const QDateTime Date(QDate(2021, 6, 1), QTime(0, 0), Qt::UTC);
    Clock.setDateTime(Date);
    Clock.setElapsed(0);
    EXPECT_EQ(Clock.currentDateTime().toMSecsSinceEpoch(), Date.toMSecsSinceEpoch());
    pBase->advanceMs(2500);
    EXPECT_EQ(Clock.currentDateTime().toMSecsSinceEpoch(), Date.toMSecsSinceEpoch() + 2500);
}

TEST_F(SessiondumpProgressClock, NewClockStandsAtZeroUntilRestarted)
{
    TSessiondumpProgressClockService Clock(pBase);
    EXPECT_FALSE(Clock.isProgressRunning());
    pBase->advanceMs(300);
    EXPECT_EQ(Clock.progress(), 0);

    Clock.restartProgress();
    EXPECT_TRUE(Clock.isProgressRunning());
    EXPECT_EQ(Clock.progress(), 0);
    pBase->advanceMs(250);
    EXPECT_EQ(Clock.progress(), 250);
}

TEST_F(SessiondumpProgressClock, ProgressRunsAtTheClockSpeedAndStandsAtSpeedZero)
{
    TSessiondumpProgressClockService Clock(pBase);
    Clock.restartProgress();
    Clock.setSpeed(2.0);
    pBase->advanceMs(100);
    EXPECT_EQ(Clock.progress(), 200);
    Clock.pauseTime();
    pBase->advanceMs(100);
    EXPECT_EQ(Clock.progress(), 200);
    EXPECT_TRUE(Clock.isProgressRunning());
}

TEST_F(SessiondumpProgressClock, PausedProgressKeepsItsValueWhileTheWorldClockRuns)
{
    TSessiondumpProgressClockService Clock(pBase);
    Clock.restartProgress();
    pBase->advanceMs(120);
    Clock.pauseProgress();
    const int64_t WorldAtPause = Clock.nowMilliseconds();
    pBase->advanceMs(80);
    // A second pause keeps the first value.
    Clock.pauseProgress();
    EXPECT_EQ(Clock.progress(), 120);
    EXPECT_EQ(Clock.nowMilliseconds() - WorldAtPause, 80);

    Clock.resumeProgress();
    pBase->advanceMs(30);
    EXPECT_EQ(Clock.progress(), 150);
}

TEST_F(SessiondumpProgressClock, SetProgressWhilePausedOrRunning)
{
    TSessiondumpProgressClockService Clock(pBase);
    Clock.setProgress(5000);
    pBase->advanceMs(700);
    EXPECT_EQ(Clock.progress(), 5000);
    Clock.resumeProgress();
    EXPECT_EQ(Clock.progress(), 5000);
    pBase->advanceMs(40);
    EXPECT_EQ(Clock.progress(), 5040);

    Clock.setProgress(100);
    pBase->advanceMs(5);
    EXPECT_EQ(Clock.progress(), 105);
    // Resuming a running progress changes nothing.
    Clock.resumeProgress();
    EXPECT_EQ(Clock.progress(), 105);
}

} // namespace
