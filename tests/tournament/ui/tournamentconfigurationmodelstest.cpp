// The tournament configuration's rules, scores and rewards as the information page's models.
#include "tournament/ui/tournamentconfigurationmodels.h"
#include "support/englishtexts.h"

#include <gtest/gtest.h>

namespace tournamentconfigurationmodelstest
{
namespace
{

using norva::tournament::parseTournamentRewards;
using norva::tournament::parseTournamentScores;
using norva::tournament::TTournamentInfoConfigurationDataWrapper;
using norva::tournament::TTournamentInfoConfigurationData;

QVariant value(const QAbstractListModel& Model, int Row, const char* Role)
{
    return Model.data(Model.index(Row), Model.roleNames().key(Role));
}

TEST(TournamentConfigurationModels, MultipliersShowTwoDecimals)
{
    EXPECT_EQ(norva::tournament::tournamentMultiplierText(150), "1.50x");
    EXPECT_EQ(norva::tournament::tournamentMultiplierText(100), "1.00x");
    EXPECT_EQ(norva::tournament::tournamentMultiplierText(50), "0.50x");
    EXPECT_EQ(norva::tournament::tournamentMultiplierText(0), "0.00x");
}

TEST(TournamentConfigurationModels, RulesShowThePlaytimeLimitsOfTheirType)
{
    norva::test::TEnglishTexts Texts;
    const QString NoLimit = qtTrId("tournament_information_rule_no_limit");
    struct TCase
    {
        int playtimeType;
        bool dailyLimited;
        bool entireLimited;
    };
    for (const TCase& Case : {TCase{0, true, false}, TCase{1, false, true}, TCase{2, true, true}})
    {
        SCOPED_TRACE(Case.playtimeType);
        TTournamentInfoConfigurationData Data;
        Data.playtimeType = Case.playtimeType;
        Data.dailyPlaytimeSeconds = 7200;
        Data.entirePlaytimeSeconds = 36000;
        Data.experienceMultiplier = 150;
        Data.deathPenaltyModifier = 50;
        Data.rentPercentage = 7;
        Data.sharedExperienceActive = true;
        TTournamentInfoConfigurationDataWrapper Wrapper(Data);
        const auto& Rules = Wrapper.ruleModel();
        ASSERT_EQ(Rules.rowCount(), 12);
        EXPECT_EQ(value(Rules, 1, "setting").toString() == NoLimit, !Case.dailyLimited);
        EXPECT_EQ(value(Rules, 2, "setting").toString() == NoLimit, !Case.entireLimited);
        EXPECT_EQ(value(Rules, 4, "setting").toString(), "0.50x");
        EXPECT_EQ(value(Rules, 5, "setting").toString(), "1.50x");
        EXPECT_EQ(value(Rules, 9, "setting").toString(), "7%");
        EXPECT_EQ(value(Rules, 11, "setting").toString(), qtTrId("yes"));
        EXPECT_FALSE(value(Rules, 6, "description").toString().isEmpty());
        EXPECT_TRUE(value(Rules, 5, "description").toString().isEmpty());
    }
}

TEST(TournamentConfigurationModels, ScoresFollowTheSortedKeysWithTheirSubEntries)
{
    const auto Rows = parseTournamentScores(R"({
        "b": {"title": "Kill", "score": 5},
        "a": {"title": "Level", "score": 0, "score_prefix": "up to",
              "list": [{"title": "First", "score": 2, "score_prefix": "+"}, {"title": "Second", "score": 2.5}]},
        "B": {"title": "Boss", "score": 50, "description": "big ones"}})");
    ASSERT_EQ(Rows.size(), 5u);
    EXPECT_EQ(Rows[0].action, "Boss");
    EXPECT_EQ(Rows[0].score, "50");
    EXPECT_EQ(Rows[0].description, "big ones");
    EXPECT_EQ(Rows[1].action, "Level");
    EXPECT_EQ(Rows[1].score, "") << "a zero score shows no text, prefix or not";
    EXPECT_TRUE(Rows[2].subEntry);
    EXPECT_EQ(Rows[2].score, "+ 2");
    EXPECT_EQ(Rows[3].score, "") << "a fractional score counts as none";
    EXPECT_FALSE(Rows[4].subEntry);
    EXPECT_EQ(Rows[4].action, "Kill");
    EXPECT_TRUE(parseTournamentScores("").empty());
    EXPECT_TRUE(parseTournamentScores("{broken").empty());
}

TEST(TournamentConfigurationModels, RewardsNeedTheirFiveNumbersAndComeSortedByRank)
{
    int Probability = 0;
    const auto Rewards = parseTournamentRewards(R"({"voucherwinprobability": 12, "reward_set": [
        {"level_range_start": 11, "level_range_end": 20, "norva_coins": 1, "tournament_coins": 2, "voucher": 0,
         "trophy": 5},
        {"level_range_start": 1, "level_range_end": 10, "norva_coins": 3, "tournament_coins": 4, "voucher": 1},
        {"level_range_start": 21, "level_range_end": 30, "norva_coins": 3, "tournament_coins": 4}]})",
                                                &Probability);
    ASSERT_EQ(Rewards.size(), 2u) << "the range without vouchers is skipped";
    EXPECT_EQ(Rewards[0].rankRangeBegin, 1);
    EXPECT_EQ(Rewards[0].deedId, 0);
    EXPECT_EQ(Rewards[1].rankRangeBegin, 11);
    EXPECT_EQ(Rewards[1].trophyId, 5);
    EXPECT_EQ(Probability, 12);

    TTournamentInfoConfigurationData Data;
    TTournamentInfoConfigurationDataWrapper Empty(Data);
    EXPECT_EQ(Empty.scoreModel().rowCount(), 0);
    EXPECT_EQ(Empty.rewardModel().rowCount(), 0);
    EXPECT_EQ(Empty.getVoucherWinProbability(), 0);

    Data.rewardText = R"({"reward_set": [{"level_range_start": 1, "level_range_end": 3, "norva_coins": 9,
                          "tournament_coins": 8, "voucher": 7, "rewarditem": 300}]})";
    Data.cycleName = "Glory";
    TTournamentInfoConfigurationDataWrapper Wrapper(Data);
    const auto& Model = Wrapper.rewardModel();
    ASSERT_EQ(Model.rowCount(), 1);
    EXPECT_EQ(value(Model, 0, "rankingrangeend").toUInt(), 3u);
    EXPECT_EQ(value(Model, 0, "norvacoins").toUInt(), 9u);
    EXPECT_EQ(value(Model, 0, "rewarditemid").toInt(), 300);
    EXPECT_EQ(Wrapper.getCycleName(), "Glory");
}

} // namespace
} // namespace tournamentconfigurationmodelstest
