#include "exaltation/exaltationstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using norva::exaltation::TBaseData;
using norva::exaltation::TExaltationStorage;
using norva::exaltation::TFusionGroup;
using norva::exaltation::TGoldCostEntry;
using norva::exaltation::TObjectEntry;
using norva::exaltation::TTransferGroup;
using Tiers = std::vector<std::uint8_t>;

TBaseData baseDataWithCosts(std::vector<TGoldCostEntry> Costs)
{
    TBaseData Data;
    Data.goldCosts = std::move(Costs);
    return Data;
}

TEST(ExaltationStorage, NewStorageHoldsTheForgeDefaults)
{
    const TExaltationStorage Storage;
    EXPECT_EQ(Storage.getDustPerSliver(), 20);
    EXPECT_EQ(Storage.getSliversPerDustConversion(), 3);
    EXPECT_EQ(Storage.getSliversPerCore(), 50);
    EXPECT_EQ(Storage.getDustLimitIncreaseBase(), 75);
    EXPECT_EQ(Storage.getCurrentDustLimit(), 100);
    EXPECT_EQ(Storage.getMaximumDustLimit(), 225);
    EXPECT_EQ(Storage.getFusionDustCost(), 100);
    EXPECT_EQ(Storage.getTransferDustCost(), 100);
    EXPECT_EQ(Storage.getFusionSuccessChance(), 50);
    EXPECT_EQ(Storage.getFusionSuccessChanceBonus(), 15);
    EXPECT_EQ(Storage.getImprovedTierLossChance(), 50);
    EXPECT_EQ(Storage.getBaseTierLossChance(), 100);
    EXPECT_EQ(Storage.getCurrentHistoryPage(), 0);
    EXPECT_EQ(Storage.getHistoryPageCount(), 1);
    EXPECT_TRUE(Storage.getUpgradeClassifications().empty());
    EXPECT_TRUE(Storage.getAllUpgradeTiers().empty());
}

TEST(ExaltationStorage, BaseDataTakesEveryValueAndSignalsEvenWhenUnchanged)
{
    TExaltationStorage Storage;
    QSignalSpy Spy(&Storage, &TExaltationStorage::baseDataChanged);
    Storage.setBaseData(TBaseData());
    EXPECT_EQ(Spy.count(), 1);

    TBaseData Data{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, {}};
    Storage.setBaseData(Data);
    EXPECT_EQ(Spy.count(), 2);
    EXPECT_EQ(Storage.getDustPerSliver(), 1);
    EXPECT_EQ(Storage.getSliversPerDustConversion(), 2);
    EXPECT_EQ(Storage.getSliversPerCore(), 3);
    EXPECT_EQ(Storage.getDustLimitIncreaseBase(), 4);
    EXPECT_EQ(Storage.getMaximumDustLimit(), 5);
    EXPECT_EQ(Storage.getFusionDustCost(), 6);
    EXPECT_EQ(Storage.getTransferDustCost(), 7);
    EXPECT_EQ(Storage.getFusionSuccessChance(), 8);
    EXPECT_EQ(Storage.getFusionSuccessChanceBonus(), 9);
    EXPECT_EQ(Storage.getImprovedTierLossChance(), 10);
    // The current limit is not part of the base data.
    EXPECT_EQ(Storage.getCurrentDustLimit(), 100);
}

TEST(ExaltationStorage, GoldCostsMergeIntoTheTableAndAreNeverDropped)
{
    TExaltationStorage Storage;
    Storage.setBaseData(baseDataWithCosts({{1000, 0, 1}, {2000, 1, 1}, {3000, 2, 1}, {7, 0, 4}}));
    Storage.setBaseData(baseDataWithCosts({{1500, 0, 1}}));

    EXPECT_EQ(Storage.getFusionGoldCost(1, 0), 1500u);
    EXPECT_EQ(Storage.getFusionGoldCost(1, 1), 2000u);
    EXPECT_EQ(Storage.getFusionGoldCost(1, 2), 3000u);
    EXPECT_EQ(Storage.getFusionGoldCost(4, 0), 7u);
    // A transfer of tier 3 costs what the fusion of tier 2 costs.
    EXPECT_EQ(Storage.getTransferGoldCost(1, 3), 3000u);
    EXPECT_EQ(Storage.getTransferGoldCost(1, 1), 1500u);
}

TEST(ExaltationStorage, MissingGoldCostsReadZero)
{
    TExaltationStorage Storage;
    Storage.setBaseData(baseDataWithCosts({{1000, 0, 1}, {2000, 1, 1}}));
    EXPECT_EQ(Storage.getFusionGoldCost(2, 0), 0u);
    EXPECT_EQ(Storage.getFusionGoldCost(1, 2), 0u);
    // Tier 0 has nothing below it: the tier wraps to 255, which has no cost.
    EXPECT_EQ(Storage.getTransferGoldCost(1, 0), 0u);
    EXPECT_EQ(Storage.getTransferGoldCost(3, 1), 0u);
}

TEST(ExaltationStorage, TiersAddTheOneAboveTheHighestCost)
{
    TExaltationStorage Storage;
    std::vector<TGoldCostEntry> Costs;
    for (std::uint8_t Tier = 0; Tier <= 9; ++Tier)
        Costs.push_back({100u * (Tier + 1u), Tier, 3});
    Costs.push_back({50, 0, 1});
    Costs.push_back({60, 2, 1});
    Costs.push_back({70, 1, 1});
    Storage.setBaseData(baseDataWithCosts(Costs));

    EXPECT_EQ(Storage.getUpgradeClassifications(), (Tiers{1, 3}));
    EXPECT_EQ(Storage.getUpgradeTiers(1), (Tiers{0, 1, 2, 3}));
    EXPECT_EQ(Storage.getUpgradeTiers(3), (Tiers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(Storage.getUpgradeTiers(2).empty());
    EXPECT_EQ(Storage.getAllUpgradeTiers(), (Tiers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(ExaltationStorage, AllTiersAreTheSortedUnionOfEveryClassification)
{
    TExaltationStorage Storage;
    Storage.setBaseData(baseDataWithCosts({{1, 4, 2}, {1, 5, 2}, {1, 0, 1}}));
    EXPECT_EQ(Storage.getUpgradeTiers(2), (Tiers{4, 5, 6}));
    EXPECT_EQ(Storage.getAllUpgradeTiers(), (Tiers{0, 1, 4, 5, 6}));
}

TEST(ExaltationStorage, GroupsSignalOnlyWhenTheyDiffer)
{
    TExaltationStorage Storage;
    QSignalSpy FusionSpy(&Storage, &TExaltationStorage::fusionGroupsChanged);
    QSignalSpy TransferSpy(&Storage, &TExaltationStorage::transferGroupsChanged);

    const std::vector<TFusionGroup> Fusion{{{3000, 1, 2}, {3001, 1, 1}}, {{3100, 0, 5}}};
    Storage.setFusionGroups(Fusion);
    Storage.setFusionGroups(Fusion);
    EXPECT_EQ(FusionSpy.count(), 1);
    auto OneCountDiffers = Fusion;
    OneCountDiffers[0][1].count = 2;
    Storage.setFusionGroups(OneCountDiffers);
    EXPECT_EQ(FusionSpy.count(), 2);
    EXPECT_EQ(Storage.getFusionGroups(), OneCountDiffers);

    const std::vector<TTransferGroup> Transfer{{{{3000, 2, 1}}, {{3005, 0, 1}, {3006, 0, 3}}}};
    Storage.setTransferGroups(Transfer);
    Storage.setTransferGroups(Transfer);
    EXPECT_EQ(TransferSpy.count(), 1);
    auto OtherTarget = Transfer;
    OtherTarget[0].targets[1].typeId = 3007;
    Storage.setTransferGroups(OtherTarget);
    EXPECT_EQ(TransferSpy.count(), 2);
    EXPECT_EQ(Storage.getTransferGroups(), OtherTarget);
}

TEST(ExaltationStorage, HistorySignalsOnAnyDifference)
{
    TExaltationStorage Storage;
    QSignalSpy Spy(&Storage, &TExaltationStorage::historyChanged);
    const std::vector<TExaltationStorage::THistoryEntry> Entries{
        {1700000000, QStringLiteral("Fusion"), QStringLiteral("a sword"), true},
        {1700000100, QStringLiteral("Transfer"), QStringLiteral("an axe"), false}};

    // The same values a new storage holds: nothing to tell.
    Storage.setHistory(0, 1, {});
    EXPECT_EQ(Spy.count(), 0);
    Storage.setHistory(0, 3, Entries);
    Storage.setHistory(0, 3, Entries);
    EXPECT_EQ(Spy.count(), 1);
    Storage.setHistory(1, 3, Entries);
    EXPECT_EQ(Spy.count(), 2);
    auto NotHighlighted = Entries;
    NotHighlighted[0].highlighted = false;
    Storage.setHistory(1, 3, NotHighlighted);
    EXPECT_EQ(Spy.count(), 3);
    EXPECT_EQ(Storage.getCurrentHistoryPage(), 1);
    EXPECT_EQ(Storage.getHistoryPageCount(), 3);
    EXPECT_EQ(Storage.getHistoryEntries(), NotHighlighted);
}

TEST(ExaltationStorage, ResetDialogDataEmptiesGroupsAndHistoryQuietlyAndKeepsTheRest)
{
    TExaltationStorage Storage;
    QSignalSpy HistorySpy(&Storage, &TExaltationStorage::historyChanged);
    QSignalSpy FusionSpy(&Storage, &TExaltationStorage::fusionGroupsChanged);
    QSignalSpy TransferSpy(&Storage, &TExaltationStorage::transferGroupsChanged);

    // Nothing stored: no signal at all.
    Storage.resetDialogData();
    EXPECT_EQ(FusionSpy.count() + TransferSpy.count() + HistorySpy.count(), 0);

    Storage.setBaseData(baseDataWithCosts({{1000, 0, 1}}));
    Storage.setCurrentDustLimit(120);
    Storage.setDustBalance(9);
    Storage.setFusionGroups({{{3000, 1, 2}}});
    Storage.setTransferGroups({{{{3000, 2, 1}}, {{3005, 0, 1}}}});
    Storage.setHistory(2, 4, {{1, QStringLiteral("Fusion"), QStringLiteral("x"), false}});
    FusionSpy.clear();
    TransferSpy.clear();
    HistorySpy.clear();

    Storage.resetDialogData();
    EXPECT_EQ(FusionSpy.count(), 1);
    EXPECT_EQ(TransferSpy.count(), 1);
    EXPECT_EQ(HistorySpy.count(), 0);
    EXPECT_TRUE(Storage.getFusionGroups().empty());
    EXPECT_TRUE(Storage.getTransferGroups().empty());
    EXPECT_EQ(Storage.getCurrentHistoryPage(), 0);
    EXPECT_EQ(Storage.getHistoryPageCount(), 1);
    EXPECT_TRUE(Storage.getHistoryEntries().empty());
    EXPECT_EQ(Storage.getFusionGoldCost(1, 0), 1000u);
    EXPECT_EQ(Storage.getCurrentDustLimit(), 120);
    EXPECT_EQ(Storage.getDustBalance(), 9);

    // The same page the server sent before the reset is news again.
    Storage.setHistory(2, 4, {{1, QStringLiteral("Fusion"), QStringLiteral("x"), false}});
    EXPECT_EQ(HistorySpy.count(), 1);
}

TEST(ExaltationStorage, BalancesAndDustLimitSignalOnlyOnChange)
{
    TExaltationStorage Storage;
    QSignalSpy Balance(&Storage, &TExaltationStorage::exaltedCurrencyBalanceChanged);
    QSignalSpy Limit(&Storage, &TExaltationStorage::currentDustLimitChanged);

    Storage.setDustBalance(5);
    Storage.setDustBalance(5);
    EXPECT_EQ(Balance.count(), 1);
    Storage.setSliverCount(0);
    EXPECT_EQ(Balance.count(), 1);
    Storage.setSliverCount(4464);
    Storage.setCoreCount(3);
    Storage.setCoreCount(3);
    EXPECT_EQ(Balance.count(), 3);
    EXPECT_EQ(Storage.getDustBalance(), 5);
    EXPECT_EQ(Storage.getSliverCount(), 4464);
    EXPECT_EQ(Storage.getCoreCount(), 3);

    Storage.setCurrentDustLimit(100);
    EXPECT_EQ(Limit.count(), 0);
    Storage.setCurrentDustLimit(101);
    EXPECT_EQ(Limit.count(), 1);
    EXPECT_EQ(Storage.getCurrentDustLimit(), 101);
}

} // namespace
} // namespace norva::test
