// The per-frame step's pacing: the frame-rate limit on its grid, the watchdog, and the frame
// step of the client on a clock the test moves.
#include "gameclienttestsupport.h"

#include "client/framepacer.h"
#include "client/processwidevalues.h"
#include "config/clientoptionsuploader.h"
#include "contracts/dialogs/dialogstackcontroller.h"
#include "logging/fpsdropslogger.h"
#include "support/clientprocess.h"
#include "support/httpserver/httptestserver.h"
#include "systemsurvey/fpscounter.h"
#include "systemsurvey/fpshistory.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QWindow>

#include <atomic>

namespace
{

using norva::client::TFramePacer;
using norva::client::TGameClient;

TEST(FramePacer, LimitGivesThePeriodOfItsLowEightBits)
{
    const struct
    {
        int Limit;
        int64_t Period;
    } Cases[] = {{60, 16666}, {300, 22727}, {1, 1000000}, {255, 3921}, {30, 33333}};
    for (const auto& Case : Cases)
    {
        TFramePacer Pacer;
        Pacer.check(1000000, Case.Limit);
        EXPECT_EQ(Pacer.getPeriod(), Case.Period) << Case.Limit;
    }
}

TEST(FramePacer, FramesStayOnTheGridOfThePeriod)
{
    TFramePacer Pacer;
    const int64_t Start = 5000000;
    // A new limit skips the step that sees it: no time has passed since the grid was anchored.
    TFramePacer::TDecision Decision = Pacer.check(Start, 60);
    EXPECT_EQ(Decision.rearmMilliseconds, 15);
    EXPECT_EQ(Pacer.getReferenceTime(), Start);

    Decision = Pacer.check(Start + 16666, 60);
    EXPECT_EQ(Decision.rearmMilliseconds, -1);
    EXPECT_EQ(Decision.sleepMicroseconds, 0);
    Pacer.frameStarted(Start + 16700);
    EXPECT_EQ(Pacer.getLastFrameStart(), Start + 16666);

    // 5 ms into the frame: 11.666 ms remain, the timer runs again 1 ms early.
    Decision = Pacer.check(Start + 16666 + 5000, 60);
    EXPECT_EQ(Decision.rearmMilliseconds, 10);
    // The re-run finds about 1.7 ms remaining and sleeps them.
    Decision = Pacer.check(Start + 16666 + 15000, 60);
    EXPECT_EQ(Decision.rearmMilliseconds, -1);
    EXPECT_EQ(Decision.sleepMicroseconds, 1666);

    // A late frame does not move the grid.
    Pacer.frameStarted(Start + 3 * 16666 + 9000);
    EXPECT_EQ(Pacer.getLastFrameStart(), Start + 3 * 16666);

    // Changing the limit re-anchors the grid and skips once more.
    Decision = Pacer.check(Start + 100000, 30);
    EXPECT_EQ(Decision.rearmMilliseconds, 32);
    EXPECT_EQ(Pacer.getReferenceTime(), Start + 100000);
    EXPECT_EQ(Pacer.getCachedLimit(), 30);
}

TEST(FramePacer, LimitWithoutPeriodLimitsNothingAndKeepsTheGrid)
{
    TFramePacer Pacer;
    TFramePacer::TDecision Decision = Pacer.check(1000, 256);
    EXPECT_EQ(Decision.rearmMilliseconds, -1);
    EXPECT_EQ(Decision.sleepMicroseconds, 0);
    Pacer.frameStarted(2000);
    EXPECT_EQ(Pacer.getPeriod(), 0);

    Pacer.check(1000000, 60);
    Decision = Pacer.check(1005000, 0);
    EXPECT_EQ(Decision.rearmMilliseconds, -1);
    EXPECT_EQ(Pacer.getCachedLimit(), 60);
    EXPECT_EQ(Pacer.getPeriod(), 16666);
}

TEST(FramePacer, WatchdogWaitsLongerWhileASessionRuns)
{
    EXPECT_EQ(TFramePacer::watchdogInterval(true), 500);
    EXPECT_EQ(TFramePacer::watchdogInterval(false), 100);
}

using TManualClockGameClient = norva::test::TSteppedClockClient<>;

class FrameStep : public testing::Test
{
protected:
    void SetUp() override
    {
        m_pClient = m_Parts.makeClient<TManualClockGameClient>();
        m_pClient->init();
    }

    void setMicroseconds(int64_t Microseconds) { m_pClient->pClock->nanoseconds = Microseconds * 1000; }
    // Runs one frame step and tells whether the frame went on (it publishes the highlight pulse).
    bool stepProceeds()
    {
        norva::client::TProcessWideValues::highlightPulse = -1.0f;
        m_pClient->onBeforeRenderFrameMainThread();
        return norva::client::TProcessWideValues::highlightPulse.load() >= 0.0f;
    }

    norva::test::TGameClientParts m_Parts;
    std::unique_ptr<TManualClockGameClient> m_pClient;
};

TEST_F(FrameStep, WithoutLimitEveryStepPublishesThePulseAndArmsTheWatchdog)
{
    setMicroseconds(0);
    ASSERT_TRUE(stepProceeds());
    EXPECT_NEAR(norva::client::TProcessWideValues::highlightPulse.load(), 0.4875f, 1e-6f);
    EXPECT_EQ(m_pClient->getClockService(), m_pClient->pClock);
    EXPECT_EQ(norva::client::TProcessWideValues::getClockService(), m_pClient->pClock);
    EXPECT_TRUE(m_pClient->getFrameWatchdog().isActive());
    EXPECT_EQ(m_pClient->getFrameWatchdog().interval(), 100);
    EXPECT_FALSE(m_pClient->getFrameLimiterTimer().isActive());
    EXPECT_TRUE(m_pClient->getFrameLimiterTimer().isSingleShot());
    EXPECT_EQ(m_pClient->getFrameLimiterTimer().timerType(), Qt::PreciseTimer);

    // The published time is the predicted presentation time: now plus the mean render time.
    setMicroseconds(1000000);
    m_pClient->onRenderThreadFrameSwapped();
    setMicroseconds(2000000);
    ASSERT_TRUE(stepProceeds());
    setMicroseconds(2004000);
    m_pClient->onRenderThreadFrameSwapped();
    EXPECT_EQ(m_pClient->getAverageRenderDuration(), 502000);
    setMicroseconds(3000000);
    ASSERT_TRUE(stepProceeds());
    EXPECT_EQ(norva::client::TProcessWideValues::highlightPulse.load(),
              norva::client::TGameClientBase::computeHighlightPulse(3502));
}

TEST_F(FrameStep, LimitSkipsStepsUntilTheNextGridPoint)
{
    m_Parts.pOptions->setBoolOption(norva::config::EClientOption::frameRateLimitEnabled, true);
    m_Parts.pOptions->setIntOption(norva::config::EClientOption::frameRateLimit, 60);

    setMicroseconds(1000000);
    EXPECT_FALSE(stepProceeds()) << "a new limit skips the first step";
    EXPECT_TRUE(m_pClient->getFrameLimiterTimer().isActive());

    setMicroseconds(1000000 + 16666);
    EXPECT_TRUE(stepProceeds());

    setMicroseconds(1000000 + 16666 + 5000);
    EXPECT_FALSE(stepProceeds());
    EXPECT_TRUE(m_pClient->getFrameLimiterTimer().isActive());
    EXPECT_EQ(m_pClient->getFrameLimiterTimer().interval(), 10);
    EXPECT_EQ(m_pClient->getFrameWatchdog().interval(), 100);

    // The limiter's re-run: under 2 ms remain, slept, and the frame goes on.
    setMicroseconds(1000000 + 16666 + 15000);
    EXPECT_TRUE(stepProceeds());
    EXPECT_EQ(m_pClient->getFramePacer().getLastFrameStart(), 1000000 + 16666);
}

// Tells which of a window's frame requests get past the client's gate, that is, which frames the
// window would draw: it sees the requests after the gate and keeps them from the window.
class TDrawnFrames : public QObject
{
public:
    explicit TDrawnFrames(QWindow& Window)
        : m_Window(Window)
    {
        Window.installEventFilter(this);
    }
    // Sends the window a frame request, as Qt does when something asked for a frame; true when it
    // got through.
    bool request()
    {
        const int Before = m_Passed;
        QEvent Request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&m_Window, &Request);
        return m_Passed > Before;
    }

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::UpdateRequest)
        {
            return false;
        }
        ++m_Passed;
        return true;
    }

private:
    QWindow& m_Window;
    int m_Passed = 0;
};

TEST_F(FrameStep, UnderTheLimitTheWindowDrawsOnlyTheFramesTheStepsPrepared)
{
    m_Parts.pOptions->setBoolOption(norva::config::EClientOption::frameRateLimitEnabled, true);
    m_Parts.pOptions->setIntOption(norva::config::EClientOption::frameRateLimit, 60);
    QWindow Window;
    // Seen after the gate: a filter installed later sees an event first.
    TDrawnFrames Drawn(Window);
    m_pClient->gateFrameRequests(&Window);

    // A request before any step anchors the limit's grid and arms the limiter's timer for the step
    // at its next point; nothing is drawn meanwhile.
    setMicroseconds(1000000);
    EXPECT_FALSE(Drawn.request());
    EXPECT_TRUE(m_pClient->getFrameLimiterTimer().isActive());
    EXPECT_EQ(m_pClient->getFrameLimiterTimer().interval(), 15);

    // The limiter's timer runs that step, which prepares a frame; the window draws it, once.
    setMicroseconds(1000000 + 16666);
    norva::client::TProcessWideValues::highlightPulse = -1.0f;
    ASSERT_TRUE(norva::test::waitWithEvents([] { return norva::client::TProcessWideValues::highlightPulse.load() >= 0.0f; }));
    EXPECT_TRUE(Drawn.request());
    EXPECT_FALSE(Drawn.request()) << "what animations and items ask for waits for the next step";

    // A step skipped within the window's frame prepares nothing to draw.
    setMicroseconds(1000000 + 16666 + 5000);
    EXPECT_FALSE(stepProceeds());
    EXPECT_FALSE(Drawn.request());

    // A step that goes on within the window's frame (under 2 ms before the grid point, slept)
    // has its frame drawn next.
    setMicroseconds(1000000 + 2 * 16666 - 1000);
    EXPECT_TRUE(stepProceeds());
    EXPECT_TRUE(Drawn.request());
    EXPECT_FALSE(Drawn.request());

    // Without the limit the window draws whatever is asked for.
    m_Parts.pOptions->setBoolOption(norva::config::EClientOption::frameRateLimitEnabled, false);
    EXPECT_TRUE(Drawn.request());
    EXPECT_TRUE(Drawn.request());
}

TEST_F(FrameStep, FrameRateTrackingIsFedByTheStepWhileItIsOn)
{
    EXPECT_EQ(m_pClient->getFPSHistory(), nullptr);
    m_pClient->onFpsTrackingActiveChanged(true);
    const auto pHistory = m_pClient->getFPSHistory();
    ASSERT_NE(pHistory, nullptr);
    EXPECT_NE(m_pClient->getFPSDropsLogger(), nullptr);
    for (int Frame = 1; Frame <= 3; ++Frame)
    {
        setMicroseconds(Frame * 16000);
        ASSERT_TRUE(stepProceeds());
    }
    EXPECT_EQ(pHistory->getFPSCounter()->getFrameCount(), 3u);

    m_pClient->onFpsTrackingActiveChanged(false);
    EXPECT_EQ(m_pClient->getFPSHistory(), nullptr);
    EXPECT_EQ(m_pClient->getFPSDropsLogger(), nullptr);
    setMicroseconds(100000);
    EXPECT_TRUE(stepProceeds());

    m_pClient->onOptionsTrackingActiveChanged(true);
    const auto pUploader = m_pClient->getClientOptionsUploader();
    ASSERT_NE(pUploader, nullptr);
    m_pClient->onOptionsTrackingActiveChanged(true);
    EXPECT_EQ(m_pClient->getClientOptionsUploader(), pUploader);
    m_pClient->onOptionsTrackingActiveChanged(false);
    EXPECT_EQ(m_pClient->getClientOptionsUploader(), nullptr);
}

// Frame-drop reports leave out the frames behind an open dialog: the same spike in the middle of
// 200 steady frames is reported only once no dialog is shown.
TEST(FrameDropReports, FramesBehindAnOpenDialogAreNotJudged)
{
    norva::test::THttpTestServer Diagnostics;
    Diagnostics.setRoute(QStringLiteral("/diagnostics"), 200, "{}");
    norva::test::TGameClientParts Parts;
    Parts.installation.writeFile(
        "conf/config.ini",
        "[URLS]\nfpsHistoryRecipient=" + Diagnostics.url(QStringLiteral("/diagnostics")).toString().toLatin1() + "\n");
    const auto pClient = Parts.makeClient<TManualClockGameClient>();
    pClient->init();
    pClient->onFpsTrackingActiveChanged(true);
    const auto pDialogStack = norva::contracts::TDialogStackController::getSharedInstance();
    ASSERT_NE(pDialogStack, nullptr);

    // After the quiet first minute: 100 frames of 16 ms, one of 1000 ms, 100 more of 16 ms.
    int64_t Milliseconds = 61'000;
    const auto runFramesWithASpike = [&]
    {
        for (int Frame = 0; Frame <= 200; ++Frame)
        {
            Milliseconds += Frame == 100 ? 1000 : 16;
            pClient->pClock->nanoseconds = Milliseconds * 1'000'000;
            pClient->onBeforeRenderFrameMainThread();
        }
    };
    emit pDialogStack->dialogVisible(true);
    runFramesWithASpike();
    EXPECT_FALSE(Diagnostics.waitForRequests(1, 300)) << "a dialog was open";

    emit pDialogStack->dialogVisible(false);
    runFramesWithASpike();
    EXPECT_TRUE(Diagnostics.waitForRequests(1, 10000));
}

} // namespace
