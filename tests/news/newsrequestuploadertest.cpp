// The news query and the read report: their bodies, the limit on repeated page queries, and which
// received entries count as read.
#include "news/newsrequestuploader.h"
#include "news/newsdatadocument.h"
#include "news/newsentry.h"
#include "news/newsstorage.h"
#include "shared/jsondocumenthttppostsender.h"
#include "support/httpserver/httptestserver.h"
#include "support/messagecapture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace
{

using namespace norva::news;

// Keeps what would be posted instead of posting it.
class TNewsQuerySender : public ::shared::TJsonDocumentHttpPostSender
{
public:
    void send(const QUrl&, const QJsonDocument& Document) override
    {
        bodies.append(QString::fromUtf8(Document.toJson(QJsonDocument::Compact)));
    }
    QStringList bodies;
};

std::shared_ptr<TNewsEntry> publishedEntry(TNewsEntryID Id, qint64 Published)
{
    auto pEntry = std::make_shared<TNewsEntry>();
    pEntry->id = Id;
    pEntry->category = ENewsCategory::GameContents;
    pEntry->index = Id;
    pEntry->displayFrom = QDateTime::fromSecsSinceEpoch(Published, Qt::UTC);
    return pEntry;
}

QJsonDocument newsReply(uint32_t MaxEditDate, std::vector<std::shared_ptr<TNewsEntry>> Entries)
{
    TNewsData Data;
    Data.maxEditDate = MaxEditDate;
    Data.categoryCounts[ENewsCategory::GameContents] = 10;
    Data.gameNews = std::move(Entries);
    return writeNewsDataDocument(Data);
}

class NewsRequestUploaderTest : public ::testing::Test
{
protected:
    std::shared_ptr<TNewsStorage> m_pStorage = std::make_shared<TNewsStorage>();
    std::shared_ptr<TNewsQuerySender> m_pSender = std::make_shared<TNewsQuerySender>();
    TNewsRequestUploader m_Uploader{QUrl("http://127.0.0.1:1/service"), m_pStorage, nullptr, m_pSender};
};

TEST_F(NewsRequestUploaderTest, QueryBodyCarriesPageAndAccountFlags)
{
    m_Uploader.queryNews({20, 10, true, false});
    ASSERT_EQ(m_pSender->bodies.size(), 1);
    EXPECT_EQ(m_pSender->bodies[0],
              R"({"count":10,"isreturner":true,"offset":20,"showrewardnews":false,"type":"news"})");
}

TEST_F(NewsRequestUploaderTest, APageIsSentThreeTimesUntilTheServersNewsChange)
{
    norva::test::TMessageCapture Capture;
    const TNewsQueryParameters Page{10, 10, false, false};
    for (int Call = 0; Call < 4; ++Call)
    {
        m_Uploader.queryNews(Page);
    }
    EXPECT_EQ(m_pSender->bodies.size(), 3);
    ASSERT_EQ(Capture.messages(QtWarningMsg).size(), 1);
    EXPECT_EQ(Capture.messages(QtWarningMsg)[0],
              "Didn't send news query with params (10, 10) (URL:http://127.0.0.1:1/service) due to too many retries.");

    // Another page has counts of its own.
    m_Uploader.queryNews({0, 10, false, false});
    EXPECT_EQ(m_pSender->bodies.size(), 4);

    // The same stamp keeps the counts; a new one clears them.
    m_Uploader.onFinished(true, newsReply(0, {}));
    m_Uploader.queryNews(Page);
    EXPECT_EQ(m_pSender->bodies.size(), 4);
    m_Uploader.onFinished(true, newsReply(7, {}));
    for (int Call = 0; Call < 4; ++Call)
    {
        m_Uploader.queryNews(Page);
    }
    EXPECT_EQ(m_pSender->bodies.size(), 7);
}

TEST_F(NewsRequestUploaderTest, TheCompendiumRefreshIsNeverHeldBackWhateverTheFlags)
{
    norva::test::TMessageCapture Capture;
    for (const TNewsQueryParameters& Refresh :
         {TNewsQueryParameters{0, 0, false, false}, TNewsQueryParameters{0, 0, true, true},
          TNewsQueryParameters{0, 0, true, false}})
    {
        m_pSender->bodies.clear();
        for (int Call = 0; Call < 5; ++Call)
        {
            m_Uploader.queryNews(Refresh);
        }
        EXPECT_EQ(m_pSender->bodies.size(), 5) << Refresh.isReturner << Refresh.showRewardNews;
    }
    EXPECT_TRUE(Capture.messages(QtWarningMsg).isEmpty());
}

TEST_F(NewsRequestUploaderTest, ReadFlagsFollowTheStorageAsItWasBeforeTheMerge)
{
    // The storage stored ids 1 to 3 and counts them read.
    TNewsData Stored;
    Stored.categoryCounts[ENewsCategory::GameContents] = 10;
    Stored.gameNews = {publishedEntry(1, 1000), publishedEntry(2, 2000), publishedEntry(3, 3000)};
    m_pStorage->mergeReceivedNewsData(std::make_shared<TNewsData>(Stored));
    m_pStorage->markAllEntriesRead();
    ASSERT_EQ(m_pStorage->getIdOfNewestReadEntry(), 3u);

    QSignalSpy Received(&m_Uploader, &TNewsRequestUploader::receivedNewsEntries);
    m_Uploader.onFinished(true,
                          newsReply(0, {publishedEntry(1, 1000), publishedEntry(2, 2500), publishedEntry(4, 4000)}));
    ASSERT_EQ(Received.count(), 1);
    const auto pData = Received[0][0].value<std::shared_ptr<TNewsData>>();
    ASSERT_EQ(pData->gameNews.size(), 3u);
    EXPECT_TRUE(pData->gameNews[0]->getIsRead()) << "known with the same publication time";
    EXPECT_FALSE(pData->gameNews[1]->getIsRead()) << "publication time changed";
    EXPECT_FALSE(pData->gameNews[2]->getIsRead()) << "above the newest read id";
}

TEST_F(NewsRequestUploaderTest, AnIdAtOrBelowTheNewestReadButNeverStoredIsUnread)
{
    TNewsData Stored;
    Stored.gameNews = {publishedEntry(5, 1000)};
    m_pStorage->mergeReceivedNewsData(std::make_shared<TNewsData>(Stored));
    m_pStorage->markAllEntriesRead();

    QSignalSpy Received(&m_Uploader, &TNewsRequestUploader::receivedNewsEntries);
    m_Uploader.onFinished(true, newsReply(0, {publishedEntry(2, 0)}));
    const auto pData = Received[0][0].value<std::shared_ptr<TNewsData>>();
    // Never stored counts as stored at 1970-01-01 00:00 UTC, so a publication at 0 reads as known.
    EXPECT_TRUE(pData->gameNews[0]->getIsRead());
    m_Uploader.onFinished(true, newsReply(0, {publishedEntry(3, 10)}));
    EXPECT_FALSE(Received[1][0].value<std::shared_ptr<TNewsData>>()->gameNews[0]->getIsRead());
}

TEST(NewsUploadersOverHttp, FailuresReportTheErrorTextAndKeepTheCount)
{
    norva::test::THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    Server.setRoute("/service", 200, R"({"errorCode":2,"errorMessage":"news are resting"})");
    auto pStorage = std::make_shared<TNewsStorage>();
    TNewsRequestUploader Uploader(Server.url("/service"), pStorage, nullptr,
                                  std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    QSignalSpy Failed(&Uploader, &TNewsRequestUploader::newsQueryFailed);
    QSignalSpy Received(&Uploader, &TNewsRequestUploader::receivedNewsEntries);
    for (int Call = 0; Call < 3; ++Call)
    {
        Uploader.queryNews({0, 10, false, false});
        ASSERT_TRUE(Failed.wait(10000));
    }
    EXPECT_EQ(Failed.count(), 3);
    EXPECT_EQ(Failed[0][0].toString(), "news are resting");
    EXPECT_EQ(Received.count(), 0);
    Uploader.queryNews({0, 10, false, false});
    EXPECT_FALSE(Failed.wait(300));
    EXPECT_EQ(Server.requestCount("/service"), 3);
}

TEST(NewsUploadersOverHttp, ViewedReportPostsTheIdAsAPositiveNumber)
{
    norva::test::THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    Server.setRoute("/service", 200, "{}");
    TNewsViewsUploader Uploader(Server.url("/service"), std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    QSignalSpy Finished(&Uploader, &TNewsViewsUploader::finished);
    for (TNewsEntryID Id : {7u, 2147483648u, 4294967295u})
    {
        Uploader.uploadNewsViewed(Id);
        ASSERT_TRUE(Finished.wait(10000));
    }
    ASSERT_EQ(Server.requests().size(), 3u);
    EXPECT_EQ(Server.requests()[0].body, R"({"type":"newsviewed","viewedid":7})");
    EXPECT_EQ(Server.requests()[1].body, R"({"type":"newsviewed","viewedid":2147483648})");
    EXPECT_EQ(Server.requests()[2].body, R"({"type":"newsviewed","viewedid":4294967295})");
}

} // namespace
