// The market's offer rows and object texts: the dubious-price rule on the statistics of the object
// last looked at, the largest amount a row lets the player take, names with tier, states, and the
// property and statistics lines.
#include "markettestsupport.h"
#include "support/englishtexts.h"

#include "market/marketstorage.h"
#include "market/ui/displaymarketoffer.h"

#include <gtest/gtest.h>

#include <memory>

namespace displaymarketoffertest
{
namespace
{

using norva::market::MarketBuyOffer;
using norva::market::MarketSellOffer;
using norva::market::TDisplayMarketOffer;
using norva::market::TMarketDayStatistics;
using norva::market::TMarketItemStatistics;
using norva::market::TMarketOfferRowSources;
using norva::test::market::offer;

// Statistics of Days trading days, Transactions in all, every trade at Price.
TMarketItemStatistics tradedAt(std::uint64_t Price, std::uint32_t Transactions, int Days)
{
    std::vector<TMarketDayStatistics> DayList;
    for (int Day = 0; Day < Days; ++Day)
    {
        const std::uint32_t Count = Transactions / Days + (Day < int(Transactions % Days) ? 1 : 0);
        DayList.push_back({Count, Count * Price, Price, Price});
    }
    return TMarketItemStatistics::fromDays(DayList);
}

TEST(MarketDubiousPrice, needsEnoughTradesOnEnoughDaysAndMarksPricesAQuarterAwayFromTheAverage)
{
    struct TCase
    {
        const char* name;
        TMarketItemStatistics statistics;
        std::int32_t kind;
        std::uint64_t price;
        bool dubious;
    };
    const TMarketItemStatistics Usual = tradedAt(1000, 10, 5); // average 1,000, a quarter is 250
    TMarketItemStatistics QuietDays = Usual;
    QuietDays.days.push_back({0, 0, 0, 0});
    const std::vector<TCase> Cases = {
        {"nine trades say nothing", tradedAt(1000, 9, 5), MarketSellOffer, 5000, false},
        {"ten trades on four days say nothing", tradedAt(1000, 10, 4), MarketSellOffer, 5000, false},
        {"days without trades do not count",
         TMarketItemStatistics::fromDays(
             {{10, 10000, 1000, 1000}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}),
         MarketSellOffer, 5000, false},
        {"an average of 0 says nothing", tradedAt(0, 10, 5), MarketSellOffer, 5000, false},
        {"sell at exactly 1.25 x average", Usual, MarketSellOffer, 1250, true},
        {"sell one gold below it", Usual, MarketSellOffer, 1249, false},
        {"sell far above, with a quiet day among the days", QuietDays, MarketSellOffer, 9000, true},
        {"buy at exactly 0.75 x average", Usual, MarketBuyOffer, 750, true},
        {"buy one gold above it", Usual, MarketBuyOffer, 751, false},
        {"buy far above is fine", Usual, MarketBuyOffer, 5000, false},
        {"sell far below is fine", Usual, MarketSellOffer, 1, false},
        // 1,003 / 4 is 250 by integer shift: the sell bound is 1,253, the buy bound 753.
        {"integer quarter, sell", tradedAt(1003, 10, 5), MarketSellOffer, 1253, true},
        {"integer quarter, sell below", tradedAt(1003, 10, 5), MarketSellOffer, 1252, false},
        {"integer quarter, buy", tradedAt(1003, 10, 5), MarketBuyOffer, 753, true},
        {"integer quarter, buy above", tradedAt(1003, 10, 5), MarketBuyOffer, 754, false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        EXPECT_EQ(norva::market::isDubiousMarketPrice(Case.kind, Case.price, Case.statistics), Case.dubious);
    }
}

class MarketOfferRows : public testing::Test
{
protected:
    MarketOfferRows()
    {
        m_Sources.objectName = [](std::uint16_t TypeId)
        { return TypeId == 3031 ? QStringLiteral("gold <b>coin</b>") : QStringLiteral("sword"); };
        m_Sources.totalGold = [this] { return m_Gold; };
        m_Sources.pMarketStorage = m_pStorage;
        m_pStorage->setObjectCounts({{{3031, 0}, 500}, {{7000, 2}, 20}, {{7000, 0}, 90}});
    }
    ~MarketOfferRows() override { qDeleteAll(m_Rows); }

    const TDisplayMarketOffer& build(const norva::market::TMarketOffer& Offer)
    {
        const QVariantList List = norva::market::buildDisplayMarketOffers({Offer}, m_Sources, m_Rows);
        EXPECT_EQ(List.size(), 1);
        EXPECT_EQ(List.value(0).value<QObject*>(), m_Rows.back());
        return *m_Rows.back();
    }

    norva::test::TEnglishTexts m_Texts;
    std::int64_t m_Gold = 1000;
    std::shared_ptr<norva::market::TMarketStorage> m_pStorage =
        std::make_shared<norva::market::TMarketStorage>(nullptr, nullptr);
    TMarketOfferRowSources m_Sources;
    std::vector<TDisplayMarketOffer*> m_Rows;
};

TEST_F(MarketOfferRows, theLargestAcceptAmountIsBoundByGoldForSellOffersAndByTheDepotForBuyOffers)
{
    // Buying from a sell offer: 1,000 gold pay for 3 pieces at 300; a price of 0 lets take none.
    EXPECT_EQ(build(offer(1, 1, MarketSellOffer, 50, 300)).getMaximumAcceptAmount(), 3);
    EXPECT_EQ(build(offer(1, 2, MarketSellOffer, 2, 300)).getMaximumAcceptAmount(), 2);
    EXPECT_EQ(build(offer(1, 3, MarketSellOffer, 50, 0)).getMaximumAcceptAmount(), 0);
    m_Gold = -5;
    EXPECT_EQ(build(offer(1, 4, MarketSellOffer, 50, 1)).getMaximumAcceptAmount(), 0);

    // Selling into a buy offer: the depot holds 20 of the object at tier 2 and 90 without tier.
    EXPECT_EQ(build(offer(2, 1, MarketBuyOffer, 50, 10, 7000, 2)).getMaximumAcceptAmount(), 20);
    EXPECT_EQ(build(offer(2, 2, MarketBuyOffer, 50, 10, 7000)).getMaximumAcceptAmount(), 50);
    EXPECT_EQ(build(offer(2, 3, MarketBuyOffer, 50, 10, 7001)).getMaximumAcceptAmount(), 0);
}

TEST_F(MarketOfferRows, rowsCarryTheirNamesStatesAndPriceTexts)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    auto Sold = offer(1700000000, 7, MarketSellOffer, 1234, 2500, 7000, 2);
    Sold.state = norva::market::MarketOfferExecuted;
    Sold.bidder = QStringLiteral("Some One");
    const TDisplayMarketOffer& Row = build(Sold);
    EXPECT_EQ(Row.getTerminationTimestamp(), 1700000000);
    EXPECT_EQ(Row.getTerminationTimestampUniqueIdentifier(), 7);
    EXPECT_EQ(Row.getBidder(), QStringLiteral("Some One"));
    EXPECT_EQ(Row.getItemName(), QStringLiteral("sword"));
    EXPECT_EQ(Row.getItemNameWithTier(), QStringLiteral("sword (Tier 2)"));
    EXPECT_EQ(Row.getAuctionStatus(), QStringLiteral("sold"));
    EXPECT_EQ(
        Row.getEndsAtTime(),
        QDateTime::fromSecsSinceEpoch(1700000000, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")));
    EXPECT_TRUE(Row.getAmountText().startsWith(QStringLiteral("1,234")));
    EXPECT_TRUE(Row.getTotalPriceText().startsWith(QStringLiteral("3,085,000")));
    EXPECT_TRUE(Row.getPiecePriceText().startsWith(QStringLiteral("2,500")));
    EXPECT_TRUE(Row.formatTotalValue(2).startsWith(QStringLiteral("5,000")));

    const TDisplayMarketOffer& Plain = build(offer(1, 1, MarketBuyOffer, 1, 1, 3031));
    EXPECT_EQ(Plain.getItemNameWithTier(), QStringLiteral("gold <b>coin</b>"));

    const std::vector<std::tuple<std::int32_t, std::int32_t, QString>> States = {
        {norva::market::MarketOfferActive, MarketBuyOffer, QStringLiteral("active")},
        {norva::market::MarketOfferCancelled, MarketBuyOffer, QStringLiteral("cancelled")},
        {norva::market::MarketOfferExpired, MarketSellOffer, QStringLiteral("expired")},
        {norva::market::MarketOfferExecuted, MarketBuyOffer, QStringLiteral("bought")},
        {norva::market::MarketOfferExecuted, MarketSellOffer, QStringLiteral("sold")},
        {9, MarketSellOffer, QStringLiteral("unknown")},
    };
    for (const auto& [State, Kind, Text] : States)
    {
        EXPECT_EQ(norva::market::marketOfferStatusText(State, Kind), Text) << State << " " << Kind;
    }
}

TEST_F(MarketOfferRows, everyRowReadsTheDubiousRuleFromTheDetailsLastLookedAt)
{
    norva::market::TMarketItemDetails Details;
    Details.objectTypeId = 3031;
    Details.sellStatistics = tradedAt(1000, 10, 5);
    m_pStorage->setItemDetails(Details);
    // Another object's offer is judged by the same statistics.
    EXPECT_TRUE(build(offer(1, 1, MarketSellOffer, 1, 1250, 7000)).isDubious());
    EXPECT_FALSE(build(offer(1, 2, MarketSellOffer, 1, 1249, 3031)).isDubious());
    EXPECT_TRUE(build(offer(1, 3, MarketBuyOffer, 1, 750, 3031)).isDubious());
}

TEST_F(MarketOfferRows, withoutAPlayerNoRowIsMade)
{
    m_Sources.totalGold = nullptr;
    const QVariantList List =
        norva::market::buildDisplayMarketOffers({offer(1, 1, MarketSellOffer, 1, 1)}, m_Sources, m_Rows);
    EXPECT_TRUE(List.isEmpty());
    EXPECT_TRUE(m_Rows.empty());
}

TEST(MarketObjectTexts, propertyLinesSkipEmptyTextsEscapeTheServersTextsAndEndTheDescriptionWithAFullStop)
{
    norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    norva::market::TMarketItemDetails Details;
    Details.descriptions[norva::market::MarketDescriptionArmor] = QStringLiteral("12");
    Details.descriptions[norva::market::MarketDescriptionDescription] = QStringLiteral("a <i>shiny</i> & old blade");
    Details.descriptions[norva::market::MarketDescriptionTier] = QStringLiteral("%1 3");
    EXPECT_EQ(norva::market::buildMarketItemDetailLines(Details),
              (QStringList{QStringLiteral("<b>Armor:</b> 12"),
                           QStringLiteral("<b>Description:</b> a &lt;i&gt;shiny&lt;/i&gt; &amp; old blade."),
                           QStringLiteral("<b>Tier:</b> %1 3")}));
    EXPECT_TRUE(norva::market::buildMarketItemDetailLines({}).isEmpty());
}

TEST(MarketObjectTexts, statisticsShowBothSidesUnderTheirCaptionsAndZeroWithoutDays)
{
    norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    norva::market::TMarketItemDetails Details;
    Details.sellStatistics =
        TMarketItemStatistics::fromDays({{3, 3000000, 900000, 1200000}, {1, 1000000, 1000000, 1000000}});
    EXPECT_EQ(norva::market::buildMarketItemStatisticsText(Details), QStringLiteral("Buy Offers\n"
                                                                                    "  Number of transactions: 0\n"
                                                                                    "  Highest price: 0\n"
                                                                                    "  Average price: 0\n"
                                                                                    "  Lowest price: 0\n"
                                                                                    "Sell Offers\n"
                                                                                    "  Number of transactions: 4\n"
                                                                                    "  Highest price: 1,200,000\n"
                                                                                    "  Average price: 1,000,000\n"
                                                                                    "  Lowest price: 900,000"));
}

} // namespace
} // namespace displaymarketoffertest
