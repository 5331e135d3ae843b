#include "news/newsstorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace
{

using namespace norva::news;

std::shared_ptr<TNewsEntry> entry(TNewsEntryID Id, ENewsCategory Category = ENewsCategory::GameContents,
                                  uint32_t Index = 0, qint64 Published = 1765000000,
                                  ENewsType Type = ENewsType::Regular, int32_t CampaignId = 0)
{
    auto pEntry = std::make_shared<TNewsEntry>();
    pEntry->id = Id;
    pEntry->category = Category;
    pEntry->index = Index;
    pEntry->displayFrom = QDateTime::fromSecsSinceEpoch(Published, Qt::UTC);
    pEntry->type = Type;
    pEntry->campaignId = CampaignId;
    return pEntry;
}

std::shared_ptr<TNewsData> data(uint32_t MaxEditDate, std::map<ENewsCategory, int32_t> Counts,
                                std::vector<std::shared_ptr<TNewsEntry>> Entries)
{
    auto pData = std::make_shared<TNewsData>();
    pData->maxEditDate = MaxEditDate;
    pData->categoryCounts = std::move(Counts);
    pData->gameNews = std::move(Entries);
    return pData;
}

class NewsStorageTest : public ::testing::Test
{
protected:
    // A storage that already merged one reply: stamp 10, two categories, three entries.
    NewsStorageTest()
    {
        m_Storage.mergeReceivedNewsData(
            data(10, {{ENewsCategory::GameContents, 2}, {ENewsCategory::Support, 1}},
                 {entry(1), entry(2, ENewsCategory::GameContents, 1), entry(3, ENewsCategory::Support)}));
        m_ContentsChanged.clear();
    }

    TNewsStorage m_Storage;
    QSignalSpy m_ContentsChanged{&m_Storage, &TNewsStorage::contentsChanged};
};

TEST_F(NewsStorageTest, ANewStampEmptiesEntriesAndCountsEvenWithoutEntries)
{
    m_Storage.mergeReceivedNewsData(data(11, {}, {}));
    EXPECT_EQ(m_ContentsChanged.count(), 1);
    EXPECT_EQ(m_Storage.getMaxEditDate(), 11u);
    EXPECT_EQ(m_Storage.getEntryCount(), 0u);
    EXPECT_EQ(m_Storage.getCategoryCount(ENewsCategory::GameContents), 0u);
    // What was stored once is still known by its date.
    EXPECT_EQ(m_Storage.getKnownDisplayDates().size(), 3u);
}

TEST_F(NewsStorageTest, OnlyReplacedEntriesCountAsAChange)
{
    auto pNew = entry(4, ENewsCategory::Support, 1);
    m_Storage.mergeReceivedNewsData(data(10, {{ENewsCategory::Support, 1}}, {pNew}));
    EXPECT_EQ(m_ContentsChanged.count(), 0);
    EXPECT_EQ(m_Storage.getEntry(4), pNew);

    auto pReplacement = entry(2, ENewsCategory::GameContents, 1, 1765999999);
    m_Storage.mergeReceivedNewsData(data(10, {}, {pReplacement}));
    EXPECT_EQ(m_ContentsChanged.count(), 1);
    EXPECT_EQ(m_Storage.getEntry(2), pReplacement);
    EXPECT_EQ(m_Storage.getKnownDisplayDates().at(2), pReplacement->displayFrom);
    EXPECT_EQ(m_Storage.getEntryCount(), 4u);
}

TEST_F(NewsStorageTest, ANewCountDropsTheCategorysEntries)
{
    m_Storage.mergeReceivedNewsData(data(10, {{ENewsCategory::GameContents, 5}}, {}));
    EXPECT_EQ(m_ContentsChanged.count(), 1);
    EXPECT_EQ(m_Storage.getCategoryCount(ENewsCategory::GameContents), 5u);
    EXPECT_EQ(m_Storage.getEntry(1), nullptr);
    EXPECT_EQ(m_Storage.getEntry(2), nullptr);
    EXPECT_NE(m_Storage.getEntry(3), nullptr);

    // A category without stored entries changes its count silently.
    m_Storage.mergeReceivedNewsData(data(10, {{ENewsCategory::MajorUpdates, 3}}, {}));
    EXPECT_EQ(m_ContentsChanged.count(), 1);
    EXPECT_EQ(m_Storage.getCategoryCount(ENewsCategory::MajorUpdates), 3u);
    EXPECT_FALSE(m_Storage.setCategoryCount(ENewsCategory::MajorUpdates, 3));
    EXPECT_TRUE(m_Storage.setCategoryCount(ENewsCategory::Support, 0));
    EXPECT_EQ(m_Storage.getEntryCount(), 0u);
}

TEST_F(NewsStorageTest, ReceivedAccountFlagsAndReadMarkAreNotTaken)
{
    auto pData = data(10, {}, {});
    pData->isReturner = true;
    pData->showRewardNews = true;
    pData->idOfNewestReadEntry = 99;
    m_Storage.mergeReceivedNewsData(pData);
    EXPECT_FALSE(m_Storage.getIsReturner());
    EXPECT_FALSE(m_Storage.getShowRewardNews());
    EXPECT_FALSE(m_Storage.hasAccountFlags());
    EXPECT_EQ(m_Storage.getIdOfNewestReadEntry(), 0u);
}

TEST_F(NewsStorageTest, DiskDataWithAnOlderStampIsIgnored)
{
    m_Storage.mergeNewsDataLoadedFromDisk(data(9, {}, {entry(7)}));
    EXPECT_EQ(m_ContentsChanged.count(), 0);
    EXPECT_EQ(m_Storage.getEntry(7), nullptr);
    EXPECT_FALSE(m_Storage.hasAccountFlags());
}

TEST_F(NewsStorageTest, DiskDataAddsItsMissingEntriesAndAllOfThemBecomeRead)
{
    const std::shared_ptr<TNewsEntry> pHeld = m_Storage.getEntry(1);
    QSignalSpy HeldChanged(pHeld.get(), &TNewsEntry::changed);
    auto pDiskCopy = entry(1);
    auto pDiskOnly = entry(7, ENewsCategory::GameContents, 2);
    auto pData = data(10, {{ENewsCategory::GameContents, 2}}, {pDiskCopy, pDiskOnly});
    pData->isReturner = true;
    pData->idOfNewestReadEntry = 5;
    m_Storage.mergeNewsDataLoadedFromDisk(pData);

    EXPECT_EQ(m_ContentsChanged.count(), 1);
    // The held object stays and is now read; the disk's new entry is added as read.
    EXPECT_EQ(m_Storage.getEntry(1), pHeld);
    EXPECT_TRUE(pHeld->isRead);
    EXPECT_EQ(HeldChanged.count(), 1);
    EXPECT_EQ(m_Storage.getEntry(7), pDiskOnly);
    EXPECT_TRUE(pDiskOnly->isRead);
    EXPECT_FALSE(m_Storage.getEntry(2)->isRead);
    EXPECT_EQ(m_Storage.getKnownDisplayDates().count(7), 1u);
    EXPECT_TRUE(m_Storage.hasAccountFlags());
    EXPECT_TRUE(m_Storage.getIsReturner());
    EXPECT_EQ(m_Storage.getIdOfNewestReadEntry(), 5u);

    // The same file again changes nothing.
    m_Storage.mergeNewsDataLoadedFromDisk(pData);
    EXPECT_EQ(m_ContentsChanged.count(), 1);
}

TEST_F(NewsStorageTest, ContradictingDiskDataIsDroppedWhole)
{
    // A count that differs from a held non-zero count.
    m_Storage.mergeNewsDataLoadedFromDisk(data(10, {{ENewsCategory::Support, 4}}, {entry(7)}));
    EXPECT_EQ(m_Storage.getEntry(7), nullptr);
    // Other account flags than the ones the login set.
    m_Storage.setAccountFlags(false, true);
    auto pData = data(10, {}, {entry(7)});
    m_Storage.mergeNewsDataLoadedFromDisk(pData);
    EXPECT_EQ(m_Storage.getEntry(7), nullptr);
    EXPECT_TRUE(m_Storage.getShowRewardNews());
    EXPECT_EQ(m_ContentsChanged.count(), 0);
    // With matching flags the same file is taken.
    pData->showRewardNews = true;
    m_Storage.mergeNewsDataLoadedFromDisk(pData);
    EXPECT_NE(m_Storage.getEntry(7), nullptr);
}

TEST_F(NewsStorageTest, DiskDataWithANewerStampTakesItsCountsIntoEmptyCategories)
{
    m_Storage.mergeNewsDataLoadedFromDisk(data(12, {{ENewsCategory::MajorUpdates, 6}}, {}));
    EXPECT_EQ(m_Storage.getMaxEditDate(), 12u);
    EXPECT_EQ(m_Storage.getCategoryCount(ENewsCategory::MajorUpdates), 6u);
    EXPECT_EQ(m_ContentsChanged.count(), 0);
}

TEST_F(NewsStorageTest, ChangedAccountFlagsEmptyTheNews)
{
    m_Storage.setAccountFlags(true, false);
    EXPECT_EQ(m_ContentsChanged.count(), 0);
    EXPECT_EQ(m_Storage.getEntryCount(), 3u);
    m_Storage.setAccountFlags(true, false);
    EXPECT_EQ(m_ContentsChanged.count(), 0);
    m_Storage.setAccountFlags(true, true);
    EXPECT_EQ(m_ContentsChanged.count(), 1);
    EXPECT_EQ(m_Storage.getEntryCount(), 0u);
    EXPECT_EQ(m_Storage.getCategoryCount(ENewsCategory::Support), 0u);
    EXPECT_TRUE(m_Storage.getShowRewardNews());
    m_Storage.setLoginValue(77);
    EXPECT_EQ(m_Storage.getLoginValue(), 77u);
}

TEST_F(NewsStorageTest, EntriesInRangeFollowTheirIndexWithinTheCategory)
{
    m_Storage.mergeReceivedNewsData(data(10, {}, {entry(8, ENewsCategory::GameContents, 4294967295u)}));
    auto ids = [this](uint32_t First, uint32_t Count)
    {
        std::vector<TNewsEntryID> Ids;
        for (const auto& pEntry : m_Storage.getEntriesInRange(ENewsCategory::GameContents, First, Count))
            Ids.push_back(pEntry->id);
        return Ids;
    };
    EXPECT_EQ(ids(0, 10), (std::vector<TNewsEntryID>{1, 2}));
    EXPECT_EQ(ids(1, 1), (std::vector<TNewsEntryID>{2}));
    EXPECT_EQ(ids(0, 0), (std::vector<TNewsEntryID>{}));
    EXPECT_EQ(ids(4294967290u, 5), (std::vector<TNewsEntryID>{}));
    // The end wraps around in 32 bits: nothing is selected.
    EXPECT_EQ(ids(1, 4294967295u), (std::vector<TNewsEntryID>{}));
    EXPECT_TRUE(m_Storage.getEntriesInRange(ENewsCategory::UsefulInfo, 0, 10).isEmpty());
}

TEST(NewsStorage, FindEntryByTypeChoosesReturnerNewsByTheRewardFlag)
{
    TNewsStorage Storage;
    EXPECT_EQ(Storage.findEntryByType(ENewsType::Regular), nullptr);
    const auto Returner = [](TNewsEntryID Id, int32_t Campaign)
    { return entry(Id, ENewsCategory::Support, 0, 1765000000, ENewsType::Returner, Campaign); };
    Storage.mergeReceivedNewsData(data(1, {},
                                       {entry(1), entry(2), Returner(3, 0), Returner(4, 9), Returner(5, 0),
                                        entry(6, ENewsCategory::Support, 0, 1, ENewsType::Tutorial)}));
    EXPECT_EQ(Storage.findEntryByType(ENewsType::Regular)->id, 1u);
    EXPECT_EQ(Storage.findEntryByType(ENewsType::Tutorial)->id, 6u);
    EXPECT_EQ(Storage.findEntryByType(ENewsType::NewCustomer), nullptr);
    // Without reward news the first campaign-less one, with them the one with a campaign.
    EXPECT_EQ(Storage.findEntryByType(ENewsType::Returner)->id, 3u);
    Storage.setAccountFlags(false, true);
    Storage.mergeReceivedNewsData(data(1, {}, {Returner(3, 0), Returner(4, 9), Returner(5, 0)}));
    EXPECT_EQ(Storage.findEntryByType(ENewsType::Returner)->id, 4u);
    // Only campaign-less ones: the one with the highest id.
    Storage.mergeReceivedNewsData(data(2, {}, {Returner(3, 0), Returner(5, 0)}));
    EXPECT_EQ(Storage.findEntryByType(ENewsType::Returner)->id, 5u);
}

TEST(NewsStorage, CategoryOfNewestEntryPrefersUnreadNews)
{
    TNewsStorage Storage;
    EXPECT_EQ(Storage.getCategoryOfNewestEntry(), ENewsCategory::GameContents);
    // Dated at the epoch: never newer than the start value.
    Storage.mergeReceivedNewsData(data(1, {}, {entry(1, ENewsCategory::Support, 0, 0)}));
    EXPECT_EQ(Storage.getCategoryOfNewestEntry(), ENewsCategory::GameContents);

    Storage.mergeReceivedNewsData(
        data(1, {},
             {entry(2, ENewsCategory::MajorUpdates, 0, 3000), entry(3, ENewsCategory::UsefulInfo, 0, 2000),
              entry(4, ENewsCategory::ClientFeatures, 0, 3000)}));
    // Equal times: the lower id wins.
    EXPECT_EQ(Storage.getCategoryOfNewestEntry(), ENewsCategory::MajorUpdates);
    Storage.getEntry(2)->setIsRead(true);
    Storage.getEntry(4)->setIsRead(true);
    EXPECT_EQ(Storage.getCategoryOfNewestEntry(), ENewsCategory::UsefulInfo);
    Storage.getEntry(1)->setIsRead(true);
    Storage.getEntry(3)->setIsRead(true);
    EXPECT_EQ(Storage.getCategoryOfNewestEntry(), ENewsCategory::MajorUpdates);
}

TEST(NewsStorage, MarkAllEntriesReadRaisesTheReadMark)
{
    TNewsStorage Storage;
    Storage.mergeReceivedNewsData(data(1, {}, {entry(3000000000u), entry(4)}));
    Storage.getEntry(4)->setIsRead(true);
    QSignalSpy FirstChanged(Storage.getEntry(3000000000u).get(), &TNewsEntry::changed);
    QSignalSpy SecondChanged(Storage.getEntry(4).get(), &TNewsEntry::changed);
    Storage.markAllEntriesRead();
    EXPECT_EQ(FirstChanged.count(), 1);
    EXPECT_EQ(SecondChanged.count(), 0);
    EXPECT_EQ(Storage.getIdOfNewestReadEntry(), 3000000000u);
}

TEST(NewsStorage, SavingHandsOverASnapshotInIdOrder)
{
    TNewsStorage Storage;
    Storage.setAccountFlags(true, false);
    Storage.mergeReceivedNewsData(
        data(8, {{ENewsCategory::Support, 3}}, {entry(9, ENewsCategory::Support), entry(2, ENewsCategory::Support)}));
    Storage.markAllEntriesRead();
    std::shared_ptr<TNewsData> pSaved;
    QObject::connect(&Storage, &TNewsStorage::startSavingNewsDataToDisk,
                     [&pSaved](std::shared_ptr<TNewsData> pData) { pSaved = std::move(pData); });
    Storage.startSavingToDisk();
    ASSERT_NE(pSaved, nullptr);
    EXPECT_EQ(pSaved->maxEditDate, 8u);
    EXPECT_EQ(pSaved->idOfNewestReadEntry, 9u);
    EXPECT_TRUE(pSaved->isReturner);
    EXPECT_FALSE(pSaved->showRewardNews);
    EXPECT_EQ(pSaved->categoryCounts, (std::map<ENewsCategory, int32_t>{{ENewsCategory::Support, 3}}));
    ASSERT_EQ(pSaved->gameNews.size(), 2u);
    EXPECT_EQ(pSaved->gameNews[0], Storage.getEntry(2));
    EXPECT_EQ(pSaved->gameNews[1], Storage.getEntry(9));
}

} // namespace
