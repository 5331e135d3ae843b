#include "cyclopedia/gainwastestorage.h"

#include "container/objectappearanceinstanceinfostorage.h"
#include "cyclopedia/analyserrecords.h"
#include "lootanalysertestfixture.h"
#include "support/englishtexts.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QVector2D>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace norva::test
{
namespace
{

using norva::cyclopedia::TGainWasteItemRecord;
using norva::cyclopedia::TGainWasteStorage;

TEST(LootAnalyserRecords, ANewGainWasteRecordHoldsFifteenEmptyMinutesThenItsCount)
{
    const TLootWorld World;
    const TGainWasteItemRecord Pile(QStringLiteral("draught"), World.object(LootPotion, 7));
    EXPECT_EQ(Pile.history.size(), 16u);
    EXPECT_EQ(Pile.history.back(), 7u);
    EXPECT_EQ(Pile.totalCount, 7u);
    EXPECT_EQ(Pile.objectType, LootPotion);
    EXPECT_EQ(Pile.unitValue, 0);
    EXPECT_EQ(norva::cyclopedia::recentCountSum(Pile), 7u);

    TGainWasteItemRecord Sword(QString(), World.object(LootSword));
    EXPECT_EQ(Sword.totalCount, 1u) << "an object that is no pile counts 1";
    Sword.pushCount(4);
    EXPECT_EQ(norva::cyclopedia::recentCountSum(Sword), 5u);
}

TEST(LootAnalyserRecords, TheCountRingKeepsTheNewestSeventyFiveMinutes)
{
    const TLootWorld World;
    TGainWasteItemRecord Record(QString(), World.object(LootSword));
    for (std::uint32_t Minute = 1; Minute <= 100; ++Minute)
    {
        Record.pushCount(Minute);
    }
    ASSERT_EQ(Record.history.size(), 75u);
    EXPECT_EQ(Record.history.front(), 26u);
    EXPECT_EQ(Record.history.back(), 100u);
    // The 60 newest: 41 to 100.
    EXPECT_EQ(norva::cyclopedia::recentCountSum(Record), (41u + 100u) * 60u / 2u);
}

TEST(LootAnalyserRecords, ALootedRecordExpiresAMinuteAfterTheKill)
{
    const TLootWorld World;
    const QUuid Kill = QUuid::createUuid();
    const norva::cyclopedia::TLootedItemRecord Pile(1800000000, QStringLiteral("Rat"), Kill,
                                                    World.object(LootPotion, 3), 5000, nullptr);
    EXPECT_EQ(Pile.killId, Kill);
    EXPECT_EQ(Pile.objectType, LootPotion);
    EXPECT_EQ(Pile.count, 3u);
    EXPECT_EQ(Pile.expiryTime, 65000);
    EXPECT_EQ(Pile.dropTime, 1800000000);
    EXPECT_EQ(norva::cyclopedia::TLootedItemRecord(0, {}, Kill, World.object(LootSword), 0, nullptr).count, 1u);
}

TEST(LootAnalyserRecords, DisplayNamesPreferTheMarketNameThenCoinsThenOwnName)
{
    const TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    const TLootWorld World;
    const struct
    {
        std::uint16_t Type;
        const char* Name;
    } Cases[] = {
        {LootPotion, "mana draught"},  {LootGold, "gold coin"},   {LootPlatinum, "platinum coin"},
        {LootCrystal, "crystal coin"}, {LootSword, "iron sword"}, {LootNameless, "Unknown"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(norva::cyclopedia::trackedItemDisplayName(World.object(Case.Type)), QString::fromUtf8(Case.Name))
            << Case.Type;
    }
}

struct GainWasteStorage : ::testing::Test
{
    TLootWorld World;
    std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage> pInfos =
        std::make_shared<norva::container::TObjectAppearanceInstanceInfoStorage>();
    TGainWasteStorage Storage{World.pPrices, pInfos};

    TGainWasteItemRecord looted(std::uint16_t Type, std::uint8_t Count = 0, const char* Name = "loot")
    {
        return TGainWasteItemRecord(QString::fromUtf8(Name), World.object(Type, Count));
    }

    static std::vector<float> yValues(const QVariantList& Points)
    {
        std::vector<float> Values;
        for (const QVariant& Point : Points)
        {
            Values.push_back(Point.value<QVector2D>().y());
        }
        return Values;
    }
};

TEST_F(GainWasteStorage, OneLootWorthAHundredGivesSevenHundredFiftyPerHour)
{
    QSignalSpy Metrics(&Storage, &TGainWasteStorage::lootedItemsMetricsChanged);
    QSignalSpy Items(&Storage, &TGainWasteStorage::lootedItemsChanged);
    Storage.updateForNextFrame(0);
    Metrics.clear();
    Items.clear();

    Storage.addLootedItem(looted(LootSword));
    EXPECT_EQ(Metrics.count(), 1);
    EXPECT_EQ(Items.count(), 1);
    EXPECT_EQ(Storage.getLootedMetrics().totalValue, 100u);
    // 1 × 60 × 100 in the current minute, weighted 15/120.
    EXPECT_DOUBLE_EQ(Storage.getLootedMetrics().valuePerHour, 750.0);
    EXPECT_EQ(Storage.getWastedMetrics().totalValue, 0u);

    Storage.addLootedItem(looted(LootSword));
    EXPECT_EQ(Storage.getLootedMetrics().totalValue, 200u);
    EXPECT_DOUBLE_EQ(Storage.getLootedMetrics().valuePerHour, 1500.0);
    const auto Recent = Storage.getItemsWithRecentCounts(true);
    ASSERT_EQ(Recent.size(), 1u);
    EXPECT_EQ(Recent[0].count, 2u);
    EXPECT_EQ(Recent[0].unitValue, 100);
    EXPECT_EQ(Recent[0].name, QStringLiteral("loot"));
}

TEST_F(GainWasteStorage, AMinuteStartsAtTheFirstFrameAtOrAfterItsBoundary)
{
    Storage.updateForNextFrame(1000);
    Storage.addLootedItem(looted(LootSword));
    QSignalSpy Metrics(&Storage, &TGainWasteStorage::lootedItemsMetricsChanged);

    Storage.updateForNextFrame(60999);
    EXPECT_EQ(Metrics.count(), 0) << "nothing to publish before the boundary";
    Storage.updateForNextFrame(61000);
    EXPECT_EQ(Metrics.count(), 1);
    // The figures of the ended minute are published before the new one starts.
    EXPECT_DOUBLE_EQ(Storage.getLootedMetrics().valuePerHour, 750.0);

    // The same loot in the new minute: the older minute weighs 14/120, the new one 15/120.
    Storage.addLootedItem(looted(LootSword));
    EXPECT_DOUBLE_EQ(Storage.getLootedMetrics().valuePerHour, 6000.0 * 29.0 / 120.0);
    EXPECT_EQ(Storage.getLootedMetrics().totalValue, 200u);
}

TEST_F(GainWasteStorage, ALootLeavesTheRecentCountWhenItsSixtiethMinuteAfterBegins)
{
    Storage.updateForNextFrame(0);
    Storage.addLootedItem(looted(LootSword));
    ::shared::TMilliseconds Now = 0;
    for (int Minute = 1; Minute < 60; ++Minute)
    {
        Now += 60000;
        Storage.updateForNextFrame(Now);
    }
    EXPECT_EQ(Storage.getItemsWithRecentCounts(true).size(), 1u) << "59 minutes later it still counts";
    Storage.updateForNextFrame(Now + 60000);
    EXPECT_TRUE(Storage.getItemsWithRecentCounts(true).empty());
    EXPECT_EQ(Storage.getLootedMetrics().totalValue, 100u);
    EXPECT_EQ(Storage.getLootedItemsWithTotalCounts().size(), 1u);
}

TEST_F(GainWasteStorage, TheGraphHasSixtyPointsAlignedOnTheNewestMinute)
{
    double AxisMaximum = 1.0;
    const QVariantList Empty = Storage.computeGraphValues(true, AxisMaximum);
    ASSERT_EQ(Empty.size(), 60);
    EXPECT_EQ(yValues(Empty), std::vector<float>(60, 0.0f));
    EXPECT_EQ(Empty.front().value<QVector2D>().x(), -59.0f);
    EXPECT_EQ(Empty.back().value<QVector2D>().x(), 0.0f);
    EXPECT_EQ(AxisMaximum, 1.0);

    Storage.updateForNextFrame(0);
    Storage.addLootedItem(looted(LootSword));
    Storage.updateForNextFrame(60000);
    std::vector<float> Expected(60, 0.0f);
    // The loot's minute is now the one before the newest.
    Expected[58] = 750.0f;
    Expected[59] = 700.0f;
    EXPECT_EQ(yValues(Storage.computeGraphValues(true, AxisMaximum)), Expected);
    EXPECT_GE(AxisMaximum, 750.0);
    EXPECT_EQ(yValues(Storage.computeGraphValues(false, AxisMaximum)), std::vector<float>(60, 0.0f));
}

TEST_F(GainWasteStorage, AWastedObjectWithoutKnownNameIsAskedForOnceAndNamedWhenKnown)
{
    QSignalSpy Requests(&Storage, &TGainWasteStorage::requestGetObjectInfo);
    QSignalSpy WastedItems(&Storage, &TGainWasteStorage::wastedItemsChanged);
    Storage.addWastedItem(looted(LootPotion, 1, ""));
    Storage.addWastedItem(looted(LootPotion, 1, ""));
    ASSERT_EQ(Requests.count(), 1);
    const auto Kind = Requests.at(0).at(0).value<norva::appearances::TObjectAppearanceInstanceTypeID>();
    EXPECT_EQ(Kind.typeId, LootPotion);
    EXPECT_EQ(Storage.getWastedMetrics().totalValue, 100u) << "two used at 50 each";

    WastedItems.clear();
    pInfos->setObjectName(Kind, QStringLiteral("mana draught"));
    pInfos->onAsyncEmitObjectInfosChanged();
    EXPECT_EQ(WastedItems.count(), 1);
    EXPECT_EQ(Storage.getItemsWithRecentCounts(false).at(0).name, QStringLiteral("mana draught"));

    // A known name is taken at once.
    Storage.resetWastedItems();
    Requests.clear();
    Storage.addWastedItem(looted(LootPotion, 1, ""));
    EXPECT_EQ(Requests.count(), 0);
    EXPECT_EQ(Storage.getItemsWithRecentCounts(false).at(0).name, QStringLiteral("mana draught"));
}

TEST_F(GainWasteStorage, ALootedNameIsToldToTheObjectInformation)
{
    Storage.addLootedItem(looted(LootSword, 0, "a sword of old"));
    EXPECT_EQ(pInfos->getObjectName(
                  norva::appearances::TObjectAppearanceInstanceTypeID::fromAppearanceInstance(World.object(LootSword))),
              QStringLiteral("a sword of old"));
}

TEST_F(GainWasteStorage, PriceChangesReachExistingEntriesAtTheNextFrame)
{
    Storage.updateForNextFrame(0);
    Storage.addLootedItem(looted(LootSword));
    World.pPrices->setMarketPriceKey(QStringLiteral("world"));
    World.pPrices->setMarketPrices({{LootSword, 400}});
    ASSERT_TRUE(World.pPrices->setPrimaryLootValueSource(LootSword,
                                                         norva::cyclopedia::TItemPriceStorage::LootValueSourceMarket));
    EXPECT_EQ(Storage.getLootedMetrics().totalValue, 100u) << "not before the frame";
    QSignalSpy Metrics(&Storage, &TGainWasteStorage::lootedItemsMetricsChanged);
    Storage.updateForNextFrame(1);
    EXPECT_EQ(Metrics.count(), 1);
    EXPECT_EQ(Storage.getLootedMetrics().totalValue, 400u);
    Storage.updateForNextFrame(2);
    EXPECT_EQ(Metrics.count(), 1) << "published once";
}

TEST_F(GainWasteStorage, ResetEmptiesOneListAndItsFigures)
{
    Storage.addLootedItem(looted(LootSword));
    Storage.addWastedItem(looted(LootPotion, 2));
    QSignalSpy Items(&Storage, &TGainWasteStorage::lootedItemsChanged);
    Storage.resetLootedItems();
    EXPECT_EQ(Items.count(), 1);
    EXPECT_TRUE(Storage.getLootedItemsWithTotalCounts().empty());
    EXPECT_EQ(Storage.getLootedMetrics().totalValue, 0u);
    EXPECT_EQ(Storage.getLootedMetrics().valuePerHour, 0.0);
    EXPECT_EQ(Storage.getWastedMetrics().totalValue, 100u);
}

TEST_F(GainWasteStorage, TheBlockReadsMissingVisibilitiesAsOffAndClampsTargets)
{
    EXPECT_EQ(Storage.getJsonKey(), QStringLiteral("gainandwaste"));
    EXPECT_TRUE(Storage.isGainGaugeVisible() && Storage.isGainGraphVisible() && Storage.isWasteGaugeVisible() &&
                Storage.isWasteGraphVisible());

    Storage.fromJson(QJsonObject{{"gainGaugeTarget", -5}, {"wasteGaugeTarget", 1e12}});
    EXPECT_FALSE(Storage.isGainGaugeVisible() || Storage.isGainGraphVisible() || Storage.isWasteGaugeVisible() ||
                 Storage.isWasteGraphVisible());
    EXPECT_EQ(Storage.getGainGaugeTarget(), 0.0);
    EXPECT_EQ(Storage.getWasteGaugeTarget(), 2147483647.0);

    const QJsonObject Saved{{"gainGaugeVisible", true},  {"gainGraphVisible", false}, {"wasteGaugeVisible", true},
                            {"wasteGraphVisible", true}, {"gainGaugeTarget", 1500.5}, {"wasteGaugeTarget", 20.0}};
    Storage.fromJson(Saved);
    EXPECT_EQ(Storage.toJson(), Saved);
}

TEST_F(GainWasteStorage, OptionSettersAnnounceOnlyChanges)
{
    QSignalSpy Changed(&Storage, &TGainWasteStorage::configurationChangedFromUserInput);
    Storage.setGainGaugeVisible(true);
    Storage.setWasteGaugeTarget(0.0);
    EXPECT_EQ(Changed.count(), 0);
    Storage.setGainGraphVisible(false);
    Storage.setGainGaugeTarget(300.0);
    EXPECT_EQ(Changed.count(), 2);
    Storage.setWasteGaugeTarget(-1.0);
    EXPECT_EQ(Storage.getWasteGaugeTarget(), 0.0);
    EXPECT_EQ(Changed.count(), 2);
}

} // namespace
} // namespace norva::test
