#include "cyclopedia/itempricestorage.h"

#include "../game/npctradetestdata.h"
#include "game/premiumtimestorage.h"
#include "shared/clockservice.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using norva::cyclopedia::TItemPriceStorage;

enum : std::uint16_t
{
    Gold = 1,
    Platinum = 2,
    Crystal = 3,
    Sword = 10,
    Shield = 11,
    Rope = 12,
    Potion = 13,
    Unknown = 999,
};

struct TPriceFixture
{
    TPriceFixture()
    {
        pStorage = std::make_shared<TItemPriceStorage>(
            makeTradeAppearancesManager(
                {
                    {Gold, {{"Banker", 3, 2}}},
                    {Platinum, {}},
                    {Crystal, {{"Banker", 12000, 0}}},
                    // The highest gold price counts; a trade in another currency does not.
                    {Sword, {{"Smith", 400, 150}, {"Trader", 350, 180}, {"Collector", 9000, 9000, "Medal"}}},
                    {Shield, {{"Smith", 0, 0}}},
                    {Rope, {{"Shop", 50, 8}}},
                    {Potion, {{"Shop", 0, 0, "Medal"}}},
                },
                {Gold, Platinum, Crystal}),
            pPremiumTimeStorage);
    }

    void setPremium(bool Premium) { pPremiumTimeStorage->setPremiumTime(Premium, 0); }

    std::shared_ptr<::shared::TClockService> pClock = std::make_shared<::shared::TClockService>();
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage =
        std::make_shared<norva::game::TPremiumTimeStorage>(pClock);
    std::shared_ptr<TItemPriceStorage> pStorage;
};

TEST(ItemPriceStorage, TraderPricesFromTheAppearancesWithFixedCoinValues)
{
    TPriceFixture Fixture;
    TItemPriceStorage& Storage = *Fixture.pStorage;
    struct TCase
    {
        std::uint16_t Type;
        quint32 Buy;
        quint32 Sale;
    };
    const TCase Cases[] = {
        {Gold, 1, 3},   {Platinum, 100, 0}, {Crystal, 10000, 12000}, {Sword, 180, 400},
        {Shield, 0, 0}, {Potion, 0, 0},     {Unknown, 0, 0},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(Storage.getNpcBuyPrice(Case.Type), Case.Buy) << Case.Type;
        EXPECT_EQ(Storage.getNpcSalePrice(Case.Type), Case.Sale) << Case.Type;
    }
}

TEST(ItemPriceStorage, LootAndWasteValuesFallBackToTheOtherSource)
{
    TPriceFixture Fixture;
    TItemPriceStorage& Storage = *Fixture.pStorage;
    Storage.setMarketPrices({{Sword, 700}, {Shield, 90}});
    struct TCase
    {
        const char* Name;
        std::uint16_t Type;
        int Source;
        qint64 Loot;
        qint64 Waste;
    };
    const TCase Cases[] = {
        {"trader price first", Sword, 0, 180, 400}, {"no trader price: market", Shield, 0, 90, 90},
        {"market price first", Sword, 1, 700, 700}, {"no market price: trader", Rope, 1, 8, 50},
        {"no price at all", Potion, 1, 0, 0},       {"unknown source", Sword, 5, 0, 0},
    };
    for (const TCase& Case : Cases)
    {
        Storage.setPrimaryLootValueSource(Case.Type, Case.Source);
        EXPECT_EQ(Storage.getLootValue(Case.Type), Case.Loot) << Case.Name;
        EXPECT_EQ(Storage.getWasteValue(Case.Type), Case.Waste) << Case.Name;
    }
}

TEST(ItemPriceStorage, OwnPricesCountOnlyWithPremium)
{
    TPriceFixture Fixture;
    TItemPriceStorage& Storage = *Fixture.pStorage;
    QSignalSpy Changed(&Storage, &TItemPriceStorage::configurationChangedFromUserInput);
    EXPECT_TRUE(Storage.setCustomSalePrice(Sword, 5000));
    EXPECT_FALSE(Storage.setCustomSalePrice(Sword, 5000));
    EXPECT_FALSE(Storage.setCustomSalePrice(Rope, 0));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Storage.getCustomSalePrice(Sword), 5000u);

    EXPECT_EQ(Storage.getLootValue(Sword), 180);
    Fixture.setPremium(true);
    EXPECT_EQ(Storage.getLootValue(Sword), 5000);
    // The waste value never takes the player's price.
    EXPECT_EQ(Storage.getWasteValue(Sword), 400);
    Fixture.setPremium(false);
    EXPECT_EQ(Storage.getLootValue(Sword), 180);

    // Made while the account is premium already, it reads the flag on the next premium change.
    Fixture.setPremium(true);
    TItemPriceStorage Later(std::make_shared<norva::appearances::TAppearancesManager>(), Fixture.pPremiumTimeStorage);
    Later.setMarketPrices({});
    Later.setCustomSalePrice(Sword, 77);
    EXPECT_EQ(Later.getLootValue(Sword), 0);
    Fixture.setPremium(true);
    EXPECT_EQ(Later.getLootValue(Sword), 77);
    // Without a premium time storage nothing is premium; without appearances no trader pays.
    TItemPriceStorage WithoutPremium(nullptr, nullptr);
    WithoutPremium.setMarketPrices({});
    WithoutPremium.setCustomSalePrice(Sword, 77);
    EXPECT_EQ(WithoutPremium.getLootValue(Sword), 0);
    EXPECT_EQ(WithoutPremium.getNpcBuyPrice(Sword), 0u);
}

TEST(ItemPriceStorage, TiersColoursAndMarkup)
{
    TPriceFixture Fixture;
    Fixture.setPremium(true);
    TItemPriceStorage& Storage = *Fixture.pStorage;
    Storage.setMarketPrices({});
    const std::pair<quint32, int> Cases[] = {{1, 1},     {999, 1},    {1000, 2},    {9999, 2},
                                             {10000, 3}, {999999, 4}, {1000000, 5}, {4294967295u, 5}};
    for (const auto& [Price, Tier] : Cases)
    {
        Storage.setCustomSalePrice(Shield, Price);
        EXPECT_EQ(Storage.getLootValueTier(Shield), Tier) << Price;
    }
    EXPECT_EQ(Storage.getLootValueTier(Potion), 0);
    EXPECT_EQ(Storage.getLootValueColoredText(Potion, "Potion"), "{#f0f0f0|Potion}");
    Storage.setCustomSalePrice(Shield, 5000);
    EXPECT_EQ(Storage.getLootValueColoredText(Shield, "Shield"), "{#00f000|Shield}");
    EXPECT_EQ(Storage.getLootValueTierColor(3), QColor(32, 160, 255));
    EXPECT_EQ(Storage.getLootValueTierColor(6), QColor(Qt::black));
    EXPECT_EQ(Storage.getLootValueTierColor(-1), QColor(Qt::black));
}

TEST(ItemPriceStorage, MarketPricesAreAskedForOncePerKeyAndKeptPerKey)
{
    TPriceFixture Fixture;
    TItemPriceStorage& Storage = *Fixture.pStorage;
    QSignalSpy Requested(&Storage, &TItemPriceStorage::requestMarketStatistics);
    QSignalSpy Available(&Storage, &TItemPriceStorage::marketPricesAvailable);

    Storage.setMarketPriceKey("world-a");
    EXPECT_EQ(Storage.getMarketPrice(Sword), 0);
    EXPECT_EQ(Storage.getMarketPrice(Shield), 0);
    Storage.requestMarketStatisticsIfMissing();
    EXPECT_EQ(Requested.count(), 1);

    Storage.setMarketPrices({{Sword, 700}});
    Storage.setMarketPrices({{Sword, 1}, {Shield, 2}});
    EXPECT_EQ(Available.count(), 2);
    EXPECT_TRUE(Storage.hasMarketPrices());
    EXPECT_EQ(Storage.getMarketPrice(Sword), 700);
    EXPECT_EQ(Storage.getMarketPrice(Shield), 0);

    // Another market asks again; coming back finds the first table at once.
    Storage.setMarketPriceKey("world-b");
    EXPECT_FALSE(Storage.hasMarketPrices());
    EXPECT_EQ(Storage.getMarketPrice(Sword), 0);
    EXPECT_EQ(Requested.count(), 2);
    Storage.setMarketPriceKey("world-a");
    EXPECT_EQ(Available.count(), 3);
    Storage.setMarketPriceKey("world-a");
    EXPECT_EQ(Available.count(), 3);
    Storage.setMarketPriceKey("world-b");
    Storage.requestMarketStatisticsIfMissing();
    EXPECT_EQ(Requested.count(), 3);
}

TEST(ItemPriceStorage, CharacterBlockRoundTripAndMalformedEntries)
{
    TPriceFixture Fixture;
    TItemPriceStorage& Storage = *Fixture.pStorage;
    EXPECT_EQ(Storage.getJsonKey(), "itemprices");
    QSignalSpy Changed(&Storage, &TItemPriceStorage::configurationChangedFromUserInput);
    EXPECT_TRUE(Storage.setPrimaryLootValueSource(Sword, 1));
    EXPECT_FALSE(Storage.setPrimaryLootValueSource(Sword, 1));
    Storage.setPrimaryLootValueSource(Rope, 0);
    Storage.setPrimaryLootValueSource(Shield, 4);
    Storage.setCustomSalePrice(Rope, 4000000000u);
    Storage.setCustomSalePrice(Shield, 25);
    Storage.setCustomSalePrice(Shield, 0);
    EXPECT_EQ(Changed.count(), 6);

    const QJsonObject Written = Storage.toJson();
    EXPECT_EQ(Written, QJsonDocument::fromJson(R"({
        "primaryLootValueSources": {"10": "market", "11": ")" +
                                               qtTrId("dummy_unknown").toUtf8() + R"("},
        "customSalePrices": {"12": -294967296}
    })")
                           .object());

    TItemPriceStorage Read(std::make_shared<norva::appearances::TAppearancesManager>(), nullptr);
    Read.setPrimaryLootValueSource(Potion, 1);
    Read.fromJson(Written);
    EXPECT_EQ(Read.getPrimaryLootValueSource(Sword), 1);
    EXPECT_EQ(Read.getPrimaryLootValueSource(Shield), 0);
    EXPECT_EQ(Read.getPrimaryLootValueSource(Potion), 0);
    EXPECT_EQ(Read.getCustomSalePrice(Rope), 4000000000u);

    Read.fromJson(QJsonDocument::fromJson(R"({
        "primaryLootValueSources": {"10": "MARKET", "11": "npc", "0": "market", "x7": "market", "70000": "market",
                                    "12": 1, "13": "Market"},
        "customSalePrices": {"10": 0, "11": -1, "12": "300", "0": 5, "13": 2.5, "14": 12}
    })")
                      .object());
    EXPECT_EQ(Read.getPrimaryLootValueSource(Sword), 1);
    EXPECT_EQ(Read.getPrimaryLootValueSource(Shield), 0);
    EXPECT_EQ(Read.getPrimaryLootValueSource(Rope), 0);
    EXPECT_EQ(Read.getPrimaryLootValueSource(Potion), 1);
    EXPECT_EQ(Read.getPrimaryLootValueSource(70000 & 0xffff), 0);
    EXPECT_EQ(Read.getCustomSalePrice(Sword), 0u);
    EXPECT_EQ(Read.getCustomSalePrice(Shield), 4294967295u);
    EXPECT_EQ(Read.getCustomSalePrice(Rope), 0u);
    EXPECT_EQ(Read.getCustomSalePrice(Potion), 0u);
    EXPECT_EQ(Read.getCustomSalePrice(14), 12u);
    EXPECT_EQ(Read.toJson().value("customSalePrices").toObject(),
              QJsonDocument::fromJson(R"({"11": -1, "14": 12})").object());

    // A block without either object clears both.
    Read.fromJson(QJsonObject());
    EXPECT_EQ(Read.toJson(),
              QJsonDocument::fromJson(R"({"primaryLootValueSources": {}, "customSalePrices": {}})").object());
}

} // namespace
} // namespace norva::test
