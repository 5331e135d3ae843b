// The download pool against a real HTTP server on the loopback whose answers the tests hold back,
// so that what runs at the same time can be seen.
#include "shared/downloadpool.h"
#include "shared/qnetworkaccessmanagerwrapper.h"
#include "support/httpserver/httptestserver.h"
#include "support/manualtimerservice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{

using norva::test::THttpResponse;
using norva::test::THttpTestServer;

// Runs the event loop for a while, for checks that nothing (more) happens.
void idle(int Milliseconds = 150)
{
    QElapsedTimer Timer;
    Timer.start();
    while (Timer.elapsed() < Milliseconds)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

class DownloadPoolTest : public testing::Test
{
protected:
    DownloadPoolTest()
    {
        for (const char* Name : {"a", "b", "c", "d"})
        {
            THttpResponse Response;
            Response.body = QByteArray("content of ") + Name;
            Response.contentType = "application/octet-stream";
            Response.hold = true;
            m_Server.setRoute(QStringLiteral("/%1").arg(Name), Response);
        }
    }

    std::unique_ptr<shared::TDownloadPool> makePool(int Limit, const shared::TReplyTimeLimits& Limits = {},
                                                    std::shared_ptr<norva::shared::ITimerService> pTimers = nullptr)
    {
        auto pWrapper =
            std::make_shared<shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>());
        pWrapper->setTimeLimits(Limits);
        pWrapper->setTimerService(std::move(pTimers));
        auto pPool = std::make_unique<shared::TDownloadPool>(Limit, pWrapper);
        QObject::connect(pPool.get(), &shared::TDownloadPool::success,
                         [this](const QUrl& Url, const QByteArray& Data)
                         { m_Reports.push_back(Url.path() + " ok " + QString::fromUtf8(Data)); });
        QObject::connect(pPool.get(), &shared::TDownloadPool::failed,
                         [this](const QUrl& Url, QNetworkReply::NetworkError Code, const QString& Text)
                         { m_Reports.push_back(Url.path() + " failed " + QString::number(int(Code)) + " " + Text); });
        return pPool;
    }

    QUrl url(const char* Name) { return m_Server.url(QStringLiteral("/%1").arg(Name)); }

    // Waits until the server holds Count requests and returns their paths, sorted.
    QStringList held(int Count)
    {
        EXPECT_TRUE(m_Server.waitForHeld(Count));
        idle();
        QStringList Paths = m_Server.heldPaths();
        std::sort(Paths.begin(), Paths.end());
        return Paths;
    }

    void release(const char* Name, int ReportsAfter)
    {
        ASSERT_TRUE(m_Server.releaseHeld(QStringLiteral("/%1").arg(Name)));
        QElapsedTimer Timer;
        Timer.start();
        while (m_Reports.size() < ReportsAfter && Timer.elapsed() < 10000)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_EQ(m_Reports.size(), ReportsAfter);
    }

    THttpTestServer m_Server;
    QStringList m_Reports;
};

TEST_F(DownloadPoolTest, RunsAtMostTheLimitAndStartsTheQueueInOrder)
{
    auto pPool = makePool(2);
    for (const char* Name : {"a", "b", "c", "d"})
    {
        pPool->download(url(Name));
    }
    EXPECT_EQ(held(2), QStringList({"/a", "/b"}));
    EXPECT_EQ(pPool->runningDownloadCount(), 2);
    EXPECT_EQ(pPool->downloadCount(), 4);

    // Asking again for a waiting URL moves it to the back, behind d.
    pPool->download(url("c"));
    EXPECT_EQ(pPool->downloadCount(), 4);

    release("a", 1);
    EXPECT_EQ(held(2), QStringList({"/b", "/d"}));
    release("b", 2);
    EXPECT_EQ(held(2), QStringList({"/c", "/d"}));
    EXPECT_EQ(pPool->runningDownloadCount(), 2);
    EXPECT_EQ(pPool->downloadCount(), 2);
    release("d", 3);
    release("c", 4);

    EXPECT_EQ(m_Reports,
              QStringList({"/a ok content of a", "/b ok content of b", "/d ok content of d", "/c ok content of c"}));
    // a and b run side by side and may arrive in either order; d and c follow one by one.
    const QStringList Requested = m_Server.requestedPaths();
    EXPECT_TRUE(Requested == QStringList({"/a", "/b", "/d", "/c"}) ||
                Requested == QStringList({"/b", "/a", "/d", "/c"}))
        << Requested.join(' ').toStdString();
    EXPECT_EQ(pPool->downloadCount(), 0);
}

TEST_F(DownloadPoolTest, PriorityPutsAUrlAtTheFront)
{
    auto pPool = makePool(1);
    for (const char* Name : {"a", "b", "c", "d"})
    {
        pPool->download(url(Name));
    }
    EXPECT_EQ(held(1), QStringList({"/a"}));
    pPool->downloadWithPriority(url("d"));
    EXPECT_EQ(pPool->downloadCount(), 4);
    release("a", 1);
    EXPECT_EQ(held(1), QStringList({"/d"}));
    release("d", 2);
    EXPECT_EQ(held(1), QStringList({"/b"}));
    m_Server.releaseAllHeld();
}

TEST_F(DownloadPoolTest, ARunningUrlIsRequestedAndReportedOnce)
{
    auto pPool = makePool(3);
    pPool->download(url("a"));
    EXPECT_EQ(held(1), QStringList({"/a"}));
    pPool->download(url("a"));
    pPool->downloadWithPriority(url("a"));
    EXPECT_EQ(pPool->downloadCount(), 1);
    release("a", 1);
    idle();
    EXPECT_EQ(m_Reports, QStringList({"/a ok content of a"}));
    EXPECT_EQ(m_Server.requestCount("/a"), 1);
}

TEST_F(DownloadPoolTest, InvalidAndRelativeUrlsFailAtOnce)
{
    auto pPool = makePool(2);
    pPool->download(url("a"));
    for (const QUrl& Bad : {QUrl("images/x.png"), QUrl("http://exa mple.com/x")})
    {
        SCOPED_TRACE(Bad.toString().toStdString());
        m_Reports.clear();
        pPool->download(Bad);
        ASSERT_EQ(m_Reports.size(), 1);
        EXPECT_EQ(m_Reports.front(), Bad.path() + " failed 302 Invalid URL");
        EXPECT_EQ(pPool->downloadCount(), 1);
        EXPECT_EQ(pPool->runningDownloadCount(), 1);
    }
    m_Server.releaseAllHeld();
}

TEST_F(DownloadPoolTest, ALimitOfZeroHoldsTheQueueUntilRaised)
{
    auto pPool = makePool(0);
    for (const char* Name : {"a", "b", "c", "d"})
    {
        pPool->download(url(Name));
    }
    idle();
    EXPECT_TRUE(m_Server.requests().empty());
    EXPECT_EQ(pPool->runningDownloadCount(), 0);
    EXPECT_EQ(pPool->downloadCount(), 4);

    pPool->setMaxConcurrentDownloads(3);
    EXPECT_EQ(pPool->maxConcurrentDownloads(), 3);
    EXPECT_EQ(held(3), QStringList({"/a", "/b", "/c"}));
    m_Server.releaseAllHeld();
    EXPECT_EQ(held(1), QStringList({"/d"}));
    release("d", 4);
}

TEST_F(DownloadPoolTest, ErrorsAreReportedOnceWithTheNetworkCode)
{
    THttpResponse Unauthorised;
    Unauthorised.status = 401;
    Unauthorised.extraHeaders.insert("WWW-Authenticate", "Basic realm=\"assets\"");
    m_Server.setRoute("/private", Unauthorised);
    auto pPool = makePool(2);
    pPool->download(m_Server.url("/missing"));
    pPool->download(m_Server.url("/private"));
    QElapsedTimer Timer;
    Timer.start();
    while (m_Reports.size() < 2 && Timer.elapsed() < 10000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    idle();
    ASSERT_EQ(m_Reports.size(), 2);
    std::map<QString, QString> ByPath;
    for (const QString& Report : m_Reports)
    {
        ByPath[Report.section(' ', 0, 0)] = Report.section(' ', 1, 2);
    }
    EXPECT_EQ(ByPath["/missing"], QStringLiteral("failed %1").arg(int(QNetworkReply::ContentNotFoundError)));
    // No credentials are supplied: the request ends with the network layer's error.
    EXPECT_EQ(ByPath["/private"], QStringLiteral("failed %1").arg(int(QNetworkReply::AuthenticationRequiredError)));
    EXPECT_EQ(pPool->downloadCount(), 0);
}

// A download that stalls part-way ends at the silence timeout, one that trickles on ends at the
// overall deadline (on the test's timers); each fails once with the text of its limit.
TEST_F(DownloadPoolTest, AStalledOrTricklingDownloadFailsWithTheTextOfItsLimit)
{
    struct TCase
    {
        const char* Name;
        int SilenceMilliseconds;
        int StallAfterBytes;
        QString Text;
    };
    const TCase Cases[] = {
        {"stalled", 200, 10, qtTrId("web_service_no_answer").arg(QStringLiteral("0.2"))},
        {"trickling", 30000, -1, qtTrId("web_service_answer_too_slow").arg(QStringLiteral("60"))},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        m_Reports.clear();
        THttpResponse Slow;
        Slow.body = QByteArray(1024 * 1024, 'x');
        Slow.contentType = "application/octet-stream";
        Slow.throttleBytes = 1;
        Slow.throttleIntervalMilliseconds = 20;
        Slow.stallAfterBytes = Case.StallAfterBytes;
        m_Server.setRoute("/slow", Slow);
        shared::TReplyTimeLimits Limits;
        Limits.silenceMilliseconds = Case.SilenceMilliseconds;
        Limits.deadlineMilliseconds = 60000;
        const auto pTimers = std::make_shared<norva::test::TManualTimerService>();
        auto pPool = makePool(1, Limits, pTimers);
        const qint64 SentBefore = m_Server.bodyBytesSent();
        pPool->download(m_Server.url("/slow"));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return m_Server.bodyBytesSent() >= SentBefore + 5 || !m_Reports.isEmpty(); }, 10000));
        if (Case.StallAfterBytes < 0)
        {
            EXPECT_TRUE(m_Reports.isEmpty());
            pTimers->advance(Limits.deadlineMilliseconds);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Reports.isEmpty(); }, 10000));
        EXPECT_EQ(
            m_Reports,
            QStringList{QStringLiteral("/slow failed %1 %2").arg(int(QNetworkReply::TimeoutError)).arg(Case.Text)});
        EXPECT_EQ(pPool->downloadCount(), 0);
    }
}

// A reply larger than the pool's maximum is cut off, whether its header announces its length or
// it comes in chunks that announce none.
TEST_F(DownloadPoolTest, AReplyLargerThanTheMaximumFailsWithTheTextForItsSize)
{
    using EFraming = THttpResponse::EFraming;
    for (const EFraming Framing : {EFraming::ContentLength, EFraming::Chunked})
    {
        SCOPED_TRACE(int(Framing));
        m_Reports.clear();
        THttpResponse Large;
        Large.body = QByteArray(300000, 'x');
        Large.contentType = "application/octet-stream";
        Large.framing = Framing;
        m_Server.setRoute("/large", Large);
        THttpResponse Fits;
        Fits.body = QByteArray(100000, 'y');
        Fits.contentType = "application/octet-stream";
        Fits.framing = Framing;
        m_Server.setRoute("/fits", Fits);
        auto pPool = makePool(2);
        pPool->setMaximumReplySize(100000);
        pPool->download(m_Server.url("/large"));
        pPool->download(m_Server.url("/fits"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_Reports.size() == 2; }, 10000));
        idle();
        m_Reports.sort();
        ASSERT_EQ(m_Reports.size(), 2);
        EXPECT_TRUE(m_Reports[0].startsWith("/fits ok yyy")) << m_Reports[0].left(40).toStdString();
        EXPECT_EQ(m_Reports[1], QStringLiteral("/large failed %1 %2")
                                    .arg(int(QNetworkReply::UnknownContentError))
                                    .arg(qtTrId("web_service_reply_too_large")));
        EXPECT_EQ(pPool->downloadCount(), 0);
    }
}

TEST_F(DownloadPoolTest, ProgressNamesTheUrl)
{
    THttpResponse Large;
    Large.body = QByteArray(200000, 'x');
    m_Server.setRoute("/large", Large);
    auto pPool = makePool(1);
    QSignalSpy Progress(pPool.get(), &shared::TDownloadPool::progress);
    QSignalSpy Success(pPool.get(), &shared::TDownloadPool::success);
    pPool->download(m_Server.url("/large"));
    ASSERT_TRUE(Success.wait(10000));
    ASSERT_FALSE(Progress.isEmpty());
    EXPECT_EQ(Progress.last().at(0).toUrl(), m_Server.url("/large"));
    EXPECT_EQ(Progress.last().at(1).toLongLong(), 200000);
    EXPECT_EQ(Success.front().at(1).toByteArray().size(), 200000);
}

} // namespace
