// Frame-rate spikes judged by the frame-drop logger and reported to a real HTTP server.
#include "fakeclock.h"

#include "config/clientoptions.h"
#include "logging/fpsdropslogger.h"
#include "shared/clientid.h"
#include "support/httpserver/httptestserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

namespace
{

using norva::config::EClientOption;
using norva::logging::FPSDropsLogger;
using norva::test::TFakeClock;

class FPSDropsLoggerTest : public testing::Test
{
protected:
    FPSDropsLoggerTest()
        : m_pClock(std::make_shared<TFakeClock>())
        , m_pOptions(std::make_shared<norva::config::TClientOptions>())
    {
        m_Server.setRoute("/fps", 200, "{}");
    }

    std::unique_ptr<FPSDropsLogger> makeLogger()
    {
        return std::make_unique<FPSDropsLogger>(m_Server.url("/fps"), m_pOptions,
                                                norva::config::EQtRenderer::OpenGLEmulator, m_pClock);
    }

    // 100 frames of 16 ms, the spike, 99 frames of 16 ms: the spike ends in the window's middle.
    static void feedPattern(FPSDropsLogger& Logger, int64_t Spike)
    {
        for (int Frame = 0; Frame < 100; ++Frame)
        {
            Logger.addFrameInterval(16);
        }
        Logger.addFrameInterval(Spike);
        for (int Frame = 0; Frame < 99; ++Frame)
        {
            Logger.addFrameInterval(16);
        }
    }

    // The reports the server received, once it has at least Expected of them; then waits a little
    // more, so that a further report sent late is seen too.
    std::vector<QJsonObject> reports(int Expected = 0)
    {
        EXPECT_TRUE(m_Server.waitForRequests(Expected, 20000)) << "fewer reports than " << Expected;
        QElapsedTimer Timer;
        Timer.start();
        while (Timer.elapsed() < 300)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        std::vector<QJsonObject> Reports;
        for (const auto& Request : m_Server.requests())
        {
            Reports.push_back(QJsonDocument::fromJson(Request.body).object());
        }
        return Reports;
    }

    norva::test::THttpTestServer m_Server;
    std::shared_ptr<TFakeClock> m_pClock;
    std::shared_ptr<norva::config::TClientOptions> m_pOptions;
};

TEST_F(FPSDropsLoggerTest, ASpikeIsReportedOnceAfterTheFirstMinute)
{
    m_pOptions->setIntOption(EClientOption::frameRateLimit, 144);
    m_pOptions->setBoolOption(EClientOption::frameRateLimitEnabled, true);
    m_pOptions->setBoolOption(EClientOption::lightEffectsEnabled, false);
    m_pOptions->setBoolOption(EClientOption::vSyncEnabled, true);
    auto pLogger = makeLogger();
    pLogger->setPlayerPosition(shared::TCoordinate(32100, 31900, 7));
    pLogger->setCharacterName("Test Knight");
    pLogger->setWorldName("Testworld");

    // Within the first minute nothing is judged.
    m_pClock->advanceMilliseconds(59000);
    feedPattern(*pLogger, 400);
    EXPECT_TRUE(reports().empty());

    m_pClock->advanceMilliseconds(2000);
    feedPattern(*pLogger, 400);
    // Judged only once: the frames after it push the spike out of the middle.
    for (int Frame = 0; Frame < 50; ++Frame)
    {
        pLogger->addFrameInterval(16);
    }
    const auto Reports = reports(1);
    ASSERT_EQ(Reports.size(), 1u);
    const QJsonObject& Report = Reports.front();
    EXPECT_EQ(Report.keys(),
              QStringList({"averageDurationAfterSpike", "averageDurationBeforeSpike", "characterName", "clientID",
                           "dataType", "durationOfSpike", "frameRateLimit", "frameRateLimitActive",
                           "lightEffectsActive", "playerPosition", "renderer", "vsyncActive", "worldName"}));
    EXPECT_EQ(Report.value("averageDurationAfterSpike").toInt(), 16);
    EXPECT_EQ(Report.value("averageDurationBeforeSpike").toInt(), 16);
    EXPECT_EQ(Report.value("characterName").toString(), "Test Knight");
    EXPECT_EQ(Report.value("clientID").toString(), shared::getClientID());
    EXPECT_EQ(Report.value("dataType").toInt(), 3);
    EXPECT_EQ(Report.value("durationOfSpike").toInt(), 400);
    EXPECT_EQ(Report.value("frameRateLimit").toInt(), 144);
    EXPECT_EQ(Report.value("frameRateLimitActive").toBool(), true);
    EXPECT_EQ(Report.value("lightEffectsActive").toBool(), false);
    EXPECT_EQ(Report.value("playerPosition").toString(), "32100,31900,7");
    EXPECT_EQ(Report.value("renderer").toString(), qtTrId("renderer_opengl_emulator"));
    EXPECT_EQ(Report.value("vsyncActive").toBool(), true);
    EXPECT_EQ(Report.value("worldName").toString(), "Testworld");

    // A shorter spike than the one reported is not reported; a longer one is.
    feedPattern(*pLogger, 350);
    EXPECT_EQ(reports().size(), 1u);
    feedPattern(*pLogger, 401);
    ASSERT_EQ(reports(2).size(), 2u);
    EXPECT_EQ(reports().back().value("durationOfSpike").toInt(), 401);
}

TEST_F(FPSDropsLoggerTest, SpikesBelowTheBarOrTheFactorAreNotReported)
{
    auto pLogger = makeLogger();
    m_pClock->advanceMilliseconds(61000);
    // Not above 300 ms.
    feedPattern(*pLogger, 300);
    // Not above ten times the average of the other frames (16 ms frames with some at 50 ms).
    for (int Frame = 0; Frame < 100; ++Frame)
    {
        pLogger->addFrameInterval(Frame % 2 == 0 ? 16 : 50);
    }
    pLogger->addFrameInterval(320);
    for (int Frame = 0; Frame < 99; ++Frame)
    {
        pLogger->addFrameInterval(Frame % 2 == 0 ? 16 : 50);
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(FPSDropsLoggerTest, ADialogOrAScreenshotRestartsTheWindow)
{
    auto pLogger = makeLogger();
    m_pClock->advanceMilliseconds(61000);
    for (int Frame = 0; Frame < 100; ++Frame)
    {
        pLogger->addFrameInterval(16);
    }
    pLogger->addFrameInterval(500);
    // A dialog opens in the middle of the hitch: the intervals so far are dropped and nothing is
    // recorded while it is open.
    pLogger->onDialogVisibleChanged(true);
    for (int Frame = 0; Frame < 300; ++Frame)
    {
        pLogger->addFrameInterval(Frame == 150 ? 600 : 16);
    }
    pLogger->onDialogVisibleChanged(false);
    for (int Frame = 0; Frame < 99; ++Frame)
    {
        pLogger->addFrameInterval(16);
    }
    EXPECT_TRUE(reports().empty());

    // After a screenshot the window starts again as well.
    for (int Frame = 0; Frame < 100; ++Frame)
    {
        pLogger->addFrameInterval(16);
    }
    pLogger->addFrameInterval(500);
    pLogger->clearIntervals();
    for (int Frame = 0; Frame < 99; ++Frame)
    {
        pLogger->addFrameInterval(16);
    }
    EXPECT_TRUE(reports().empty());
}

} // namespace
