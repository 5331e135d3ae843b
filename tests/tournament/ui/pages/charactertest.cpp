// A tournament character as the character page shows it: its reward item rows with their padding
// to the view's minimum, and its texts.
#include "shared/timeformatting.h"
#include "support/englishtexts.h"
#include "tournament/ui/pages/itemrewardsmodel.h"
#include "tournament/ui/pages/tournamentcharacterinfoqml.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{

using norva::tournament::TItemRewardsModel;
using norva::tournament::TTournamentClaimedItem;
using norva::tournament::TTournamentUnclaimedItem;

// The rows as (item id, appearance type id, amount), read through the model's roles.
std::vector<std::tuple<int, int, int>> rewardRows(const TItemRewardsModel& Model)
{
    std::vector<std::tuple<int, int, int>> Rows;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        const QModelIndex Index = Model.index(Row);
        Rows.emplace_back(Model.data(Index, TItemRewardsModel::ItemIdRole).toInt(),
                          Model.data(Index, TItemRewardsModel::AppearanceTypeIdRole).toInt(),
                          Model.data(Index, TItemRewardsModel::AmountRole).toInt());
    }
    return Rows;
}

TEST(TournamentItemRewards, UnclaimedThenClaimedThenEmptyRowsUpToTheMinimum)
{
    TItemRewardsModel Model;
    EXPECT_EQ(Model.roleNames().value(257), "itemid");
    EXPECT_EQ(Model.roleNames().value(258), "appearancetypeid");
    EXPECT_EQ(Model.roleNames().value(259), "amount");

    Model.setRewardItems({{4, 3031}, {9, 3043}}, {{3035, 25}});
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    QSignalSpy MinimumChanged(&Model, &TItemRewardsModel::minimumItemCountChanged);
    Model.setMinimumItemCount(6);

    using R = std::tuple<int, int, int>;
    EXPECT_EQ(rewardRows(Model),
              (std::vector<R>{{4, 3031, 0}, {9, 3043, 0}, {0, 3035, 25}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(MinimumChanged.count(), 1);
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Inserted[0][1].toInt(), 3);
    EXPECT_EQ(Inserted[0][2].toInt(), 5);
    ASSERT_EQ(Changed.count(), 1) << "the rows present before and after";
    EXPECT_EQ(Changed[0][1].toModelIndex().row(), 2);
    EXPECT_EQ(Model.data(Model.index(0), 300), QVariant());

    // A minimum below the item rows removes none of them.
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    Model.setMinimumItemCount(1);
    EXPECT_EQ(rewardRows(Model), (std::vector<R>{{4, 3031, 0}, {9, 3043, 0}, {0, 3035, 25}}));
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(Removed[0][1].toInt(), 3);
    EXPECT_EQ(Removed[0][2].toInt(), 5);

    // The same minimum again changes nothing.
    Model.setMinimumItemCount(1);
    EXPECT_EQ(MinimumChanged.count(), 2);
}

class TournamentCharacterTexts : public testing::Test
{
protected:
    norva::test::TEnglishTexts m_Texts;
};

TEST_F(TournamentCharacterTexts, HighestRankAndPlaytime)
{
    norva::tournament::TTournamentInfoCharacterData Data;
    Data.characterId = 77;
    Data.name = QStringLiteral("Ada");
    Data.totalPlaytimeSeconds = 3600;
    Data.totalTournamentCoins = 1;
    Data.totalNorvaCoins = 2;
    Data.totalVouchers = 3;
    Data.unclaimedItems = {{1, 100}};

    const norva::tournament::TTournamentCharacterInfoQml NoRank(Data, false);
    EXPECT_EQ(NoRank.getHighestRank(), qtTrId("tournament_information_character_no_highest_rank"));
    EXPECT_EQ(NoRank.getTotalPlaytime(), ::shared::formatDurationShort(3600));
    EXPECT_EQ(NoRank.getTotalRewards()->property("tournamentcoins").toUInt(), 1u);
    EXPECT_EQ(NoRank.getTotalRewards()->property("norvacoins").toUInt(), 2u);
    EXPECT_EQ(NoRank.getTotalRewards()->property("vouchers").toUInt(), 3u);
    EXPECT_EQ(NoRank.itemRewards()->rowCount(), 1);
    EXPECT_FALSE(NoRank.isRestrictedCharacter());

    Data.highestRank = 12;
    Data.highestRankTime = 1700000000;
    // A server text that looks like a placeholder stays as it is.
    Data.highestRankText = QStringLiteral("Cup %1");
    Data.totalPlaytimeSeconds = 3601;
    const norva::tournament::TTournamentCharacterInfoQml Ranked(Data, true);
    EXPECT_EQ(Ranked.getHighestRank(),
              qtTrId("tournament_information_character_highest_rank")
                  .arg(QStringLiteral("12"), ::shared::formatDate(1700000000), QStringLiteral("Cup %1")));
    EXPECT_TRUE(Ranked.getHighestRank().contains(QStringLiteral("Cup %1")));
    EXPECT_EQ(Ranked.getTotalPlaytime(), ::shared::formatDurationShort(3601));
    EXPECT_TRUE(Ranked.isRestrictedCharacter());
}

} // namespace
