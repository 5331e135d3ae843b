// The frame-rate history: samples, their JSON document and the upload to a real HTTP server.
#include "fakeclock.h"

#include "shared/clientid.h"
#include "shared/jsondocumenthttppostsender.h"
#include "support/httpserver/httptestserver.h"
#include "systemsurvey/fpscounter.h"
#include "systemsurvey/fpshistory.h"
#include "systemsurvey/fpshistorycontroller.h"
#include "systemsurvey/fpshistorytojsonconverter.h"
#include "systemsurvey/fpshistoryuploader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

namespace
{

using norva::test::TFakeClock;

class FPSHistoryTest : public testing::Test
{
protected:
    FPSHistoryTest()
        : m_pClock(std::make_shared<TFakeClock>())
        , m_pCounter(std::make_shared<systemsurvey::TFPSCounter>(m_pClock))
        , m_pHistory(std::make_shared<systemsurvey::TFPSHistory>(m_pCounter, m_pClock))
    {
    }

    // Frames at the given intervals (nanoseconds), then one sample.
    void sample(const std::vector<int64_t>& Intervals)
    {
        m_pCounter->startNewFrame();
        for (int64_t Interval : Intervals)
        {
            m_pClock->advanceNanoseconds(Interval);
            m_pCounter->startNewFrame();
        }
        m_pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
    }

    std::shared_ptr<TFakeClock> m_pClock;
    std::shared_ptr<systemsurvey::TFPSCounter> m_pCounter;
    std::shared_ptr<systemsurvey::TFPSHistory> m_pHistory;
};

TEST_F(FPSHistoryTest, SamplesAreRoundedIntoTheHistoryDocument)
{
    // 16 ms and 17 ms frames: 62.5 rounds up to 63, 58.82 to 59; average 60.6 to 61.
    sample({16000000, 17000000});
    m_pClock->advanceMilliseconds(1000);
    // One frame only: everything reads 0 (and the counter was reset by the sample before).
    sample({});
    EXPECT_EQ(m_pCounter->getFrameCount(), 0u);
    ASSERT_EQ(m_pHistory->size(), 2u);

    const QJsonObject Document = systemsurvey::TFPSHistoryToJsonConverter().convertToJson(*m_pHistory, 3).object();
    EXPECT_EQ(Document.keys(), QStringList({"FPSHistory", "clientID", "dataType", "renderer"}));
    EXPECT_EQ(Document.value("clientID").toString(), shared::getClientID());
    EXPECT_EQ(Document.value("dataType").toInt(), 1);
    EXPECT_EQ(Document.value("renderer").toInt(), 3);
    const QJsonArray Samples = Document.value("FPSHistory").toArray();
    ASSERT_EQ(Samples.size(), 2);
    const QJsonObject First = Samples[0].toObject();
    EXPECT_EQ(First.keys(), QStringList({"averageFPS", "maxFPS", "minFPS", "timeStamp"}));
    EXPECT_EQ(First.value("maxFPS").toInt(), 63);
    EXPECT_EQ(First.value("minFPS").toInt(), 59);
    EXPECT_EQ(First.value("averageFPS").toInt(), 61);
    EXPECT_TRUE(First.value("maxFPS").isDouble());
    // The clock's local time of the sample, milliseconds after a comma.
    EXPECT_EQ(First.value("timeStamp").toString(), "2024-05-17 14:03:09,283");
    const QJsonObject Second = Samples[1].toObject();
    EXPECT_EQ(Second.value("maxFPS").toInt(), 0);
    EXPECT_EQ(Second.value("minFPS").toInt(), 0);
    EXPECT_EQ(Second.value("averageFPS").toInt(), 0);
    EXPECT_EQ(Second.value("timeStamp").toString(), "2024-05-17 14:03:10,283");
}

TEST_F(FPSHistoryTest, TheControllerUploadsAndClearsButSendsNothingForAnEmptyHistory)
{
    norva::test::THttpTestServer Server;
    Server.setRoute("/fps", 200, "{}");
    auto pUploader = std::make_shared<systemsurvey::TFPSHistoryUploader>(
        Server.url("/fps"), std::make_shared<systemsurvey::TFPSHistoryToJsonConverter>(),
        std::make_shared<shared::TJsonDocumentHttpPostSender>());
    systemsurvey::TFPSHistoryController Controller(pUploader, m_pHistory, 1);

    Controller.uploadHistoryAndClearIt();
    sample({20000000});
    Controller.uploadHistoryAndClearIt();
    EXPECT_EQ(m_pHistory->size(), 0u);
    Controller.uploadHistoryAndClearIt();

    ASSERT_TRUE(Server.waitForRequests(1));
    QElapsedTimer Timer;
    Timer.start();
    while (Timer.elapsed() < 200)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    ASSERT_EQ(Server.requests().size(), 1u);
    const QJsonObject Sent = QJsonDocument::fromJson(Server.requests().front().body).object();
    EXPECT_EQ(Sent.value("renderer").toInt(), 1);
    EXPECT_EQ(Sent.value("dataType").toInt(), 1);
    ASSERT_EQ(Sent.value("FPSHistory").toArray().size(), 1);
    EXPECT_EQ(Sent.value("FPSHistory").toArray()[0].toObject().value("maxFPS").toInt(), 50);
}

} // namespace
