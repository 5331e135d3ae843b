#include "news/newsdatadocument.h"
#include "news/newsdiskioasync.h"
#include "news/newsstorage.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/messagecapture.h"
#include "support/tempinstallation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>

#include <memory>
#include <stdexcept>

namespace
{

using namespace norva::news;

// The installation's helper, able to fail its reads as a damaged disk would.
class TFailingFileSystemHelper : public norva::shared::TNorvaFileSystemHelper
{
public:
    using TNorvaFileSystemHelper::TNorvaFileSystemHelper;

    QJsonDocument readCompendiumFile() const override
    {
        if (m_FailReads)
        {
            throw std::runtime_error("I/O error on file 'compendium.json': Input/output error");
        }
        return TNorvaFileSystemHelper::readCompendiumFile();
    }

    bool m_FailReads = false;
};

std::shared_ptr<TNewsData> newsData(uint32_t MaxEditDate, const QString& Headline)
{
    auto pData = std::make_shared<TNewsData>();
    pData->maxEditDate = MaxEditDate;
    pData->idOfNewestReadEntry = 2;
    pData->showRewardNews = true;
    pData->categoryCounts[ENewsCategory::Support] = 1;
    auto pEntry = std::make_shared<TNewsEntry>();
    pEntry->id = 2;
    pEntry->category = ENewsCategory::Support;
    pEntry->headline = Headline;
    pEntry->displayFrom = QDateTime::fromSecsSinceEpoch(1765000000, Qt::UTC);
    pData->gameNews.push_back(pEntry);
    return pData;
}

class NewsDiskIOTest : public ::testing::Test
{
protected:
    // Starts a load and returns what arrived through the signal: nothing, or exactly one result.
    std::shared_ptr<TNewsData> load(bool ExpectResult = true)
    {
        QSignalSpy Succeeded(&m_DiskIO, &TNewsDiskIO::loadingNewsDataSucceeded);
        m_DiskIO.startLoading();
        if (ExpectResult)
        {
            const QDeadlineTimer Deadline(10000);
            while (Succeeded.isEmpty() && !Deadline.hasExpired())
            {
                Succeeded.wait(20);
            }
        }
        else
        {
            // The result, were there one, is queued once the pool is done.
            m_DiskIO.waitForPendingOperations();
            for (int Turn = 0; Turn < 5; ++Turn)
                QCoreApplication::processEvents();
        }
        if (Succeeded.count() != 1)
        {
            EXPECT_EQ(Succeeded.count(), ExpectResult ? 1 : 0);
            return nullptr;
        }
        return Succeeded.at(0).at(0).value<std::shared_ptr<TNewsData>>();
    }

    QString compendiumPath() const { return m_pFileSystem->getCompendiumFilePath(); }

    norva::test::TTempInstallation m_Installation;
    std::shared_ptr<TFailingFileSystemHelper> m_pFileSystem = std::make_shared<TFailingFileSystemHelper>(
        m_Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    TNewsDiskIOAsync m_DiskIO{m_pFileSystem};
};

TEST_F(NewsDiskIOTest, WithoutAFileEmptyNewsArriveOnceAndNothingIsLogged)
{
    norva::test::TMessageCapture Capture;
    const std::shared_ptr<TNewsData> pData = load();
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->maxEditDate, 0u);
    EXPECT_TRUE(pData->gameNews.empty());
    EXPECT_TRUE(Capture.messages(QtWarningMsg).isEmpty());
    EXPECT_TRUE(Capture.messages(QtDebugMsg).isEmpty());
    EXPECT_TRUE(Capture.messages(QtCriticalMsg).isEmpty());
}

TEST_F(NewsDiskIOTest, AFileThatIsNotJsonGivesEmptyNewsAfterAWarning)
{
    m_Installation.writeFile(QStringLiteral("cache/compendium.json"), "{\"maxeditdate\": 5, \"gamenews\": [");
    norva::test::TMessageCapture Capture;
    const std::shared_ptr<TNewsData> pData = load();
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->maxEditDate, 0u);
    ASSERT_EQ(Capture.messages(QtWarningMsg).size(), 1);
    EXPECT_TRUE(Capture.messages(QtWarningMsg).first().contains("compendium.json"));
}

TEST_F(NewsDiskIOTest, AReadErrorEndsWithoutResultAndADebugLine)
{
    m_pFileSystem->m_FailReads = true;
    norva::test::TMessageCapture Capture;
    EXPECT_EQ(load(false), nullptr);
    EXPECT_EQ(Capture.messages(QtDebugMsg),
              QStringList{"Did not load compendium from disk due to: I/O error on file 'compendium.json': "
                          "Input/output error"});
}

TEST_F(NewsDiskIOTest, SavesRunInOrderAndAreCompleteWhenTheWaitReturns)
{
    m_DiskIO.startSaving(newsData(3, QStringLiteral("first")));
    m_DiskIO.startSaving(newsData(4, QStringLiteral("second")));
    m_DiskIO.waitForPendingOperations();

    QFile File(compendiumPath());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Content = File.readAll();
    // The helper's indented form.
    EXPECT_TRUE(Content.contains("\n    \""));
    const std::shared_ptr<TNewsData> pWritten = readNewsDataDocument(QJsonDocument::fromJson(Content));
    EXPECT_EQ(pWritten->maxEditDate, 4u);
    ASSERT_EQ(pWritten->gameNews.size(), 1u);
    EXPECT_EQ(pWritten->gameNews[0]->headline, "second");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(QFileInfo(compendiumPath()).path()).entryList(QDir::Files), QStringList{"compendium.json"});

    // Loaded again, the entries belong to the GUI thread.
    const std::shared_ptr<TNewsData> pLoaded = load();
    ASSERT_NE(pLoaded, nullptr);
    ASSERT_EQ(pLoaded->gameNews.size(), 1u);
    EXPECT_EQ(pLoaded->gameNews[0]->headline, "second");
    EXPECT_EQ(pLoaded->gameNews[0]->thread(), QCoreApplication::instance()->thread());
    EXPECT_TRUE(pLoaded->showRewardNews);
}

TEST_F(NewsDiskIOTest, AFailedWriteIsLoggedAndKeepsNothingHalfWritten)
{
    // A folder in the file's place makes every write fail.
    ASSERT_TRUE(QDir().mkpath(compendiumPath()));
    norva::test::TMessageCapture Capture;
    m_DiskIO.startSaving(newsData(3, QStringLiteral("lost")));
    m_DiskIO.waitForPendingOperations();
    ASSERT_EQ(Capture.messages(QtWarningMsg).size(), 1);
    EXPECT_TRUE(Capture.messages(QtWarningMsg).first().startsWith("Failed to write compendium to disk due to: "));
    EXPECT_TRUE(QFileInfo(compendiumPath()).isDir());
}

// Wired as the game client wires them: the news of one run are read, as read, in the next one.
TEST_F(NewsDiskIOTest, NewsOfOneRunAreReadNewsOfTheNext)
{
    {
        TNewsStorage Storage;
        QObject::connect(&Storage, &TNewsStorage::startSavingNewsDataToDisk, &m_DiskIO, &TNewsDiskIO::startSaving);
        Storage.setAccountFlags(false, true);
        Storage.mergeReceivedNewsData(newsData(7, QStringLiteral("kept")));
        ASSERT_FALSE(Storage.getEntry(2)->isRead);
        Storage.startSavingToDisk();
        m_DiskIO.waitForPendingOperations();
    }
    TNewsStorage Restarted;
    QObject::connect(&m_DiskIO, &TNewsDiskIO::loadingNewsDataSucceeded, &Restarted,
                     &TNewsStorage::mergeNewsDataLoadedFromDisk);
    QSignalSpy ContentsChanged(&Restarted, &TNewsStorage::contentsChanged);
    ASSERT_NE(load(), nullptr);
    EXPECT_EQ(ContentsChanged.count(), 1);
    EXPECT_EQ(Restarted.getMaxEditDate(), 7u);
    EXPECT_EQ(Restarted.getCategoryCount(ENewsCategory::Support), 1u);
    ASSERT_NE(Restarted.getEntry(2), nullptr);
    EXPECT_EQ(Restarted.getEntry(2)->headline, "kept");
    EXPECT_TRUE(Restarted.getEntry(2)->isRead);
    EXPECT_TRUE(Restarted.hasAccountFlags());
    EXPECT_TRUE(Restarted.getShowRewardNews());
}

} // namespace
