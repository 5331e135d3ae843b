// The market storage: merging and replacing offer lists by the key of the list last stored, their
// order, the largest amount of a new offer, the coin as an object count, and the statistics.
#include "markettestsupport.h"

#include "../appearances/appearancestestsupport.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/specialmeaningappearanceids.h"
#include "game/player/playerdata.h"
#include "market/marketstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace norva::market;
using norva::test::market::describeOffers;
using norva::test::market::offer;

constexpr std::uint16_t StackableType = 3031;
constexpr std::uint16_t SwordType = 3264;
constexpr std::uint16_t CoinType = 22118;

std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> makeMarketAppearances()
{
    namespace tpb = norva::test::pb;
    tpb::Appearances Message;
    norva::test::addAppearance(Message.mutable_object(), StackableType).mutable_flags()->set_cumulative(true);
    norva::test::addAppearance(Message.mutable_object(), SwordType).mutable_flags()->set_cumulative(false);
    norva::test::addAppearance(Message.mutable_effect(), 13);
    return std::make_shared<norva::appearances::TAppearanceInstanceFactory>(
        norva::test::makeAppearancesManager(Message));
}

class MarketStorageTest : public ::testing::Test
{
protected:
    MarketStorageTest()
    {
        // The appearances set the coin's id when they are parsed, so it is named afterwards.
        norva::appearances::TSpecialMeaningAppearanceIds::NorvaCoinId = CoinType;
    }
    ~MarketStorageTest() override { norva::appearances::TSpecialMeaningAppearanceIds::NorvaCoinId = 0; }

    void setGold(std::int64_t Bank, std::int64_t Inventory = 0)
    {
        m_pPlayerData->setBankGoldBalance(Bank);
        m_pPlayerData->setInventoryGoldBalance(Inventory);
    }

    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData = std::make_shared<norva::game::TPlayerData>();
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pAppearances = makeMarketAppearances();
    TMarketStorage m_Storage{m_pAppearances, m_pPlayerData};
};

TMarketBrowseKey key(std::uint16_t TypeId, std::optional<std::uint8_t> Tier = std::nullopt)
{
    return TMarketBrowseKey{TypeId, Tier.has_value(), Tier.value_or(0)};
}

TEST_F(MarketStorageTest, BrowsingTheSameObjectAgainMergesThenSortsBothSides)
{
    QSignalSpy Changed(&m_Storage, &TMarketStorage::marketOffersChanged);
    TMarketOfferList First;
    First.sellOffers = {offer(100, 1, 1, 5, 300), offer(100, 2, 1, 5, 200), offer(90, 1, 1, 7, 200)};
    First.buyOffers = {offer(100, 3, 0, 4, 50), offer(100, 4, 0, 4, 80)};
    m_Storage.setOffers(key(StackableType), First);
    EXPECT_EQ(describeOffers(m_Storage.getOffers().sellOffers), "90/1:7@200 100/2:5@200 100/1:5@300");
    EXPECT_EQ(describeOffers(m_Storage.getOffers().buyOffers), "100/4:4@80 100/3:4@50");

    // The second reply: 100/2 is taken (amount 0), 100/1 changes, 120/1 is new, and an unknown
    // offer of amount 0 is ignored; buy offer 100/3 now pays more than 100/4.
    TMarketOfferList Second;
    Second.sellOffers = {offer(100, 2, 1, 0, 200), offer(100, 1, 1, 2, 150), offer(120, 1, 1, 1, 150),
                         offer(130, 9, 1, 0, 10)};
    Second.buyOffers = {offer(100, 3, 0, 4, 90)};
    m_Storage.setOffers(key(StackableType), Second);
    EXPECT_EQ(describeOffers(m_Storage.getOffers().sellOffers), "100/1:2@150 120/1:1@150 90/1:7@200");
    EXPECT_EQ(describeOffers(m_Storage.getOffers().buyOffers), "100/3:4@90 100/4:4@80");

    ASSERT_EQ(Changed.count(), 2);
    EXPECT_EQ(Changed.at(1).at(0).value<TMarketOfferList>(), m_Storage.getOffers());
}

TEST_F(MarketStorageTest, AnotherObjectOrTierReplacesTheOffers)
{
    const struct
    {
        const char* name;
        TMarketBrowseKey first;
        TMarketBrowseKey second;
    } Cases[] = {
        {"another type", key(StackableType), key(SwordType)},
        {"another tier", key(SwordType, 1), key(SwordType, 2)},
        {"tier, then none", key(SwordType, 0), key(SwordType)},
        {"none, then tier", key(SwordType), key(SwordType, 0)},
    };
    for (const auto& Case : Cases)
    {
        TMarketStorage Storage(m_pAppearances, m_pPlayerData);
        TMarketOfferList First;
        First.sellOffers = {offer(100, 1, 1, 5, 300)};
        Storage.setOffers(Case.first, First);
        TMarketOfferList Second;
        Second.sellOffers = {offer(200, 1, 1, 3, 100)};
        Storage.setOffers(Case.second, Second);
        EXPECT_EQ(describeOffers(Storage.getOffers().sellOffers), "200/1:3@100") << Case.name;
        EXPECT_EQ(Storage.getBrowseKey(), Case.second) << Case.name;
    }
}

TEST_F(MarketStorageTest, EqualPricesSortByTerminationThenCounter)
{
    TMarketOfferList Offers;
    Offers.sellOffers = {offer(200, 2, 1, 1, 10), offer(200, 1, 1, 1, 10), offer(100, 5, 1, 1, 10),
                         offer(50, 1, 1, 1, 11)};
    Offers.buyOffers = {offer(200, 2, 0, 1, 10), offer(100, 1, 0, 1, 10), offer(300, 1, 0, 1, 9)};
    m_Storage.setOffers(key(StackableType), Offers);
    EXPECT_EQ(describeOffers(m_Storage.getOffers().sellOffers), "100/5:1@10 200/1:1@10 200/2:1@10 50/1:1@11");
    EXPECT_EQ(describeOffers(m_Storage.getOffers().buyOffers), "100/1:1@10 200/2:1@10 300/1:1@9");
}

TEST_F(MarketStorageTest, HistoryAndOwnOffersMergeOnlyWhileTheirListWasTheLastStored)
{
    TMarketOfferList Ended;
    Ended.sellOffers = {offer(10, 1, 1, 3, 100)};
    Ended.sellOffers[0].state = MarketOfferExpired;
    m_Storage.setHistory(Ended);
    TMarketOfferList MoreEnded;
    MoreEnded.buyOffers = {offer(20, 1, 0, 2, 50)};
    m_Storage.setHistory(MoreEnded);
    // Kept in the server's order, unsorted, and merged.
    EXPECT_EQ(describeOffers(m_Storage.getHistory().sellOffers), "10/1:3@100");
    EXPECT_EQ(describeOffers(m_Storage.getHistory().buyOffers), "20/1:2@50");
    EXPECT_EQ(m_Storage.getHistory().sellOffers[0].state, MarketOfferExpired);

    TMarketOfferList Own;
    Own.sellOffers = {offer(30, 2, 1, 1, 500), offer(30, 1, 1, 1, 900)};
    m_Storage.setOwnOffers(Own);
    EXPECT_EQ(describeOffers(m_Storage.getOwnOffers().sellOffers), "30/2:1@500 30/1:1@900");
    EXPECT_EQ(m_Storage.getBrowseKey(), key(TMarketBrowseKey::OwnOffersTypeId));

    // The own offers were stored in between: this history reply replaces the history.
    TMarketOfferList Later;
    Later.sellOffers = {offer(40, 1, 1, 1, 70)};
    m_Storage.setHistory(Later);
    EXPECT_EQ(describeOffers(m_Storage.getHistory().sellOffers), "40/1:1@70");
    EXPECT_TRUE(m_Storage.getHistory().buyOffers.empty());

    // An object browse in between makes the next own-offers reply replace them too.
    m_Storage.setOffers(key(StackableType), {});
    TMarketOfferList OwnAgain;
    OwnAgain.buyOffers = {offer(50, 1, 0, 9, 1)};
    m_Storage.setOwnOffers(OwnAgain);
    EXPECT_TRUE(m_Storage.getOwnOffers().sellOffers.empty());
    EXPECT_EQ(describeOffers(m_Storage.getOwnOffers().buyOffers), "50/1:9@1");
}

TEST_F(MarketStorageTest, MaximumOfferAmount)
{
    m_Storage.setObjectCounts({{{StackableType, 0}, 500}, {{SwordType, 2}, 3}, {{SwordType, 0}, 1}});
    const struct
    {
        const char* name;
        std::int64_t gold;
        std::uint16_t type;
        std::optional<std::uint8_t> tier;
        std::int32_t kind;
        std::uint64_t price;
        std::uint32_t expected;
    } Cases[] = {
        {"sell with 19 gold pays no fee", 19, StackableType, {}, MarketSellOffer, 10, 0},
        {"sell with 20 gold", 20, StackableType, {}, MarketSellOffer, 10, 190},
        {"sell fee bounds at 99, not 100", 1000, StackableType, {}, MarketSellOffer, 1000, 99},
        {"sell bounded by the objects owned", 100000, StackableType, {}, MarketSellOffer, 1000, 500},
        {"sell of a tier counts that tier", 100000, SwordType, 2, MarketSellOffer, 10, 3},
        {"sell without tier counts tier 0", 100000, SwordType, {}, MarketSellOffer, 10, 1},
        {"sell at price 0", 100000, StackableType, {}, MarketSellOffer, 0, 0},
        {"sell bounded by the total price", 100000, StackableType, {}, MarketSellOffer, 10000000000, 99},
        {"buy at price 0", 1000000, StackableType, {}, MarketBuyOffer, 0, 0},
        {"buy with the minimum fee", 100, StackableType, {}, MarketBuyOffer, 50, 1},
        {"buy with exactly price and fee", 120, StackableType, {}, MarketBuyOffer, 50, 2},
        // One per cent would be 990,000 here; the fee stops at 100,000.
        {"buy with the fee at its maximum", 99200000, StackableType, {}, MarketBuyOffer, 1000000, 99},
        {"buy of a cumulative type", 1000000000, StackableType, {}, MarketBuyOffer, 1, 64000},
        {"buy of another type", 1000000000, SwordType, {}, MarketBuyOffer, 1, 2000},
        {"buy of type 0", 1000000000, 0, {}, MarketBuyOffer, 1, 0},
        {"buy bounded by the total price", 2000000000000, SwordType, {}, MarketBuyOffer, 999999999999, 1},
        // Gold for more than 2^32 pieces is still plenty, not a wrapped small amount.
        {"buy with gold beyond 32 bits", 4294967301, StackableType, {}, MarketBuyOffer, 1, 64000},
        {"without gold", 0, StackableType, {}, MarketBuyOffer, 1, 0},
        {"negative gold counts as none", -5000, StackableType, {}, MarketBuyOffer, 1, 0},
    };
    for (const auto& Case : Cases)
    {
        setGold(Case.gold);
        EXPECT_EQ(m_Storage.getMaximumOfferAmount(Case.type, Case.tier, Case.kind, Case.price), Case.expected)
            << Case.name;
    }
    // Bank and inventory gold count together; any kind but 1 is a buy offer.
    setGold(60, 60);
    EXPECT_EQ(m_Storage.getMaximumOfferAmount(StackableType, {}, 7, 50), 2u);
}

TEST_F(MarketStorageTest, TheCoinCountsItsBalanceWhateverTheMapHolds)
{
    QSignalSpy Counts(&m_Storage, &TMarketStorage::objectCountsChanged);
    m_Storage.setObjectCounts({{{CoinType, 0}, 7}});
    m_Storage.setCoinBalance(250);
    m_Storage.setCoinBalance(250);
    EXPECT_EQ(Counts.count(), 2);
    EXPECT_EQ(m_Storage.getObjectCount(CoinType), 250);
    EXPECT_EQ(m_Storage.getObjectCount(CoinType, 3), 250);
    // Coins are sold like other objects, with the balance as the objects owned.
    setGold(100000);
    EXPECT_EQ(m_Storage.getMaximumOfferAmount(CoinType, {}, MarketSellOffer, 1), 250u);

    // A balance beyond the count's range stays the largest count instead of wrapping.
    m_Storage.setCoinBalance(std::int64_t(1) << 32);
    EXPECT_EQ(m_Storage.getObjectCount(CoinType), 2147483647);
    m_Storage.setCoinBalance(-3);
    EXPECT_EQ(m_Storage.getObjectCount(CoinType), 0);
}

TEST_F(MarketStorageTest, ResetEmptiesTheMarketButKeepsCountsAndCoins)
{
    m_Storage.setObjectCounts({{{StackableType, 0}, 5}});
    m_Storage.setCoinBalance(40);
    m_Storage.setActiveOfferCount(3);
    TMarketItemDetails Details;
    Details.objectTypeId = StackableType;
    m_Storage.setItemDetails(Details);
    TMarketOfferList Offers;
    Offers.buyOffers = {offer(1, 1, 0, 1, 1)};
    m_Storage.setOffers(key(StackableType), Offers);
    m_Storage.setHistory(Offers);
    m_Storage.setOwnOffers(Offers);

    QSignalSpy Active(&m_Storage, &TMarketStorage::activeOfferCountChanged);
    QSignalSpy Counts(&m_Storage, &TMarketStorage::objectCountsChanged);
    QSignalSpy OffersChanged(&m_Storage, &TMarketStorage::marketOffersChanged);
    m_Storage.reset();
    EXPECT_EQ(Active.count() + Counts.count() + OffersChanged.count(), 0);
    EXPECT_EQ(m_Storage.getActiveOfferCount(), 0);
    EXPECT_EQ(m_Storage.getItemDetails(), TMarketItemDetails());
    EXPECT_EQ(m_Storage.getOffers(), TMarketOfferList());
    EXPECT_EQ(m_Storage.getHistory(), TMarketOfferList());
    EXPECT_EQ(m_Storage.getOwnOffers(), TMarketOfferList());
    EXPECT_EQ(m_Storage.getBrowseKey(), key(0));
    EXPECT_EQ(m_Storage.getObjectCount(StackableType), 5);
    EXPECT_EQ(m_Storage.getObjectCount(CoinType), 40);

    // The lists are empty, so the next reply is all there is.
    m_Storage.setOffers(key(0), Offers);
    EXPECT_EQ(m_Storage.getOffers(), Offers);
}

TEST_F(MarketStorageTest, ActiveOfferCountAnnouncesOnlyAChangeAndDetailsAlways)
{
    QSignalSpy Active(&m_Storage, &TMarketStorage::activeOfferCountChanged);
    QSignalSpy Details(&m_Storage, &TMarketStorage::marketItemDetailsChanged);
    m_Storage.setActiveOfferCount(4);
    m_Storage.setActiveOfferCount(4);
    m_Storage.setItemDetails({});
    m_Storage.setItemDetails({});
    ASSERT_EQ(Active.count(), 1);
    EXPECT_EQ(Active.at(0).at(0).value<TActiveOfferCount>(), 4);
    EXPECT_EQ(Details.count(), 2);
}

TEST(MarketItemStatistics, AggregatesTheDays)
{
    const TMarketItemStatistics None = TMarketItemStatistics::fromDays({});
    EXPECT_EQ(None.totalTransactions, 0u);
    EXPECT_EQ(None.totalPrice, 0u);
    EXPECT_EQ(None.highestPrice, 0u);
    EXPECT_EQ(None.lowestPrice, 0u);
    EXPECT_EQ(None.getAveragePrice(), 0u);

    const TMarketItemStatistics Days =
        TMarketItemStatistics::fromDays({{2, 300, 100, 200}, {1, 50, 50, 50}, {4, 1000, 240, 260}});
    EXPECT_EQ(Days.days.size(), 3u);
    EXPECT_EQ(Days.totalTransactions, 7u);
    EXPECT_EQ(Days.totalPrice, 1350u);
    EXPECT_EQ(Days.highestPrice, 260u);
    EXPECT_EQ(Days.lowestPrice, 50u);
    // 1350 / 7 = 192.86, rounded down.
    EXPECT_EQ(Days.getAveragePrice(), 192u);
}

} // namespace
