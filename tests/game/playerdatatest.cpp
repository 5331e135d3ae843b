#include "support/eventloopturn.h"

#include "game/player/playerdata.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace norva::test
{
namespace
{

using norva::game::TPlayerData;
using norva::game::TSkillValue;

TEST(PlayerData, ChangesOfOneTurnGiveOneSignal)
{
    TPlayerData Data;
    QSignalSpy Changed(&Data, &TPlayerData::playerDataChanged);

    Data.setHitPoints(150);
    Data.setMaxHitPoints(200);
    Data.setMana(40);
    Data.setMaxMana(90);
    Data.setLevel(12);
    Data.setExperience(123456);
    Data.setSpeed(220);
    Data.setCombatMode(1);
    Data.setBlessings({1, 4});
    Data.setSkill(norva::game::SkillNumber::Shielding, TSkillValue{30, 28, 29, 12.5});
    EXPECT_EQ(Changed.count(), 0) << "the signal comes on the next turn";
    finishEventLoopTurn();
    EXPECT_EQ(Changed.count(), 1);

    // The same values again are no change.
    Data.setHitPoints(150);
    Data.setMaxHitPoints(200);
    Data.setCombatMode(1);
    Data.setBlessings({4, 1});
    Data.setSkill(norva::game::SkillNumber::Shielding, TSkillValue{30, 28, 29, 12.5});
    finishEventLoopTurn();
    EXPECT_EQ(Changed.count(), 1);

    // A later turn's change gives a signal of its own.
    Data.setSkill(norva::game::SkillNumber::Shielding, TSkillValue{30, 28, 29, 13.0});
    finishEventLoopTurn();
    EXPECT_EQ(Changed.count(), 2);
}

TEST(PlayerData, WhichSettersNotify)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TPlayerData&)> Change;
        bool Notifies;
    };
    const TCase Cases[] = {
        {"clearing the known spells of an empty set", [](TPlayerData& Data) { Data.clearKnownSpells(); }, true},
        {"adding a known spell twice",
         [](TPlayerData& Data)
         {
             Data.addKnownSpell(7);
             Data.addKnownSpell(7);
         },
         true},
        {"vocation", [](TPlayerData& Data) { Data.setVocation(3); }, false},
        {"promotion", [](TPlayerData& Data) { Data.setPromoted(true); }, false},
        {"only-while-fighting flag", [](TPlayerData& Data) { Data.setTournamentPlaytimeOnlyWhileFighting(true); },
         false},
        {"the initial combat mode", [](TPlayerData& Data) { Data.setCombatMode(2); }, false},
        {"the initial chase mode", [](TPlayerData& Data) { Data.setChaseMode(true); }, false},
        {"the initial experience gain", [](TPlayerData& Data) { Data.setExperienceGain(1.0, 0, 0, 1.0, 0); }, false},
        {"one part of the experience gain", [](TPlayerData& Data) { Data.setExperienceGain(1.0, 0, 0, 1.0, 0.5); },
         true},
        {"base speed", [](TPlayerData& Data) { Data.setBaseSpeed(110); }, true},
        {"empty states", [](TPlayerData& Data) { Data.setPlayerStates({}); }, false},
        {"a guild bank balance of 0", [](TPlayerData& Data) { Data.setGuildBankGoldBalance(0); }, false},
        {"onslaught",
         [](TPlayerData& Data) {
             Data.setOnslaught({1.5, 1.0, 1.0, 0});
         },
         true},
    };
    for (const TCase& Case : Cases)
    {
        TPlayerData Data;
        QSignalSpy Changed(&Data, &TPlayerData::playerDataChanged);
        Case.Change(Data);
        finishEventLoopTurn();
        EXPECT_EQ(Changed.count(), Case.Notifies ? 1 : 0) << Case.Name;
    }
}

TEST(PlayerData, InitialValues)
{
    const TPlayerData Data;
    EXPECT_EQ(Data.getCombatMode(), 2);
    EXPECT_TRUE(Data.getChaseMode());
    EXPECT_TRUE(Data.getSecureMode());
    EXPECT_EQ(Data.getPvpMode(), 0);
    EXPECT_EQ(Data.getExperienceGain(), (norva::game::TExperienceGain{1.0, 0.0, 0.0, 1.0, 0.0}));
    EXPECT_EQ(Data.getSkill(norva::game::SkillNumber::Fishing), TSkillValue{});
    EXPECT_EQ(Data.getSkill(norva::game::SkillNumber::ManaLeechAmount), TSkillValue{});
    EXPECT_TRUE(Data.getSkillBoostText(norva::game::SkillNumber::Fishing).isEmpty());
}

TEST(PlayerData, SkillsOutsideTheMapFailUntilStored)
{
    TPlayerData Data;
    for (const int Skill : {norva::game::SkillNumber::MagicLevel, 17, 22, 29})
    {
        try
        {
            Data.getSkill(Skill);
            ADD_FAILURE() << "skill " << Skill << " is not held";
        }
        catch (const std::out_of_range& Error)
        {
            EXPECT_EQ(std::string(Error.what()), "invalid map<K, T> key");
        }
    }
    const TSkillValue MagicLevel{70, 65, 66, 40.25};
    Data.setSkill(norva::game::SkillNumber::MagicLevel, MagicLevel);
    EXPECT_EQ(Data.getSkill(norva::game::SkillNumber::MagicLevel), MagicLevel);
}

TEST(PlayerData, SpeedsKeepTheOtherPart)
{
    TPlayerData Data;
    Data.setSpeeds(300, 250);
    EXPECT_EQ(Data.getSpeed(), (TSkillValue{300, 250, 250, 0.0}));
    Data.setSpeed(320);
    EXPECT_EQ(Data.getSpeed(), (TSkillValue{320, 250, 250, 0.0}));
    Data.setBaseSpeed(260);
    EXPECT_EQ(Data.getSpeed(), (TSkillValue{320, 260, 260, 0.0}));
}

TEST(PlayerData, Percentages)
{
    TPlayerData Data;
    EXPECT_EQ(Data.getHitPointsPercent(), 0) << "maximum 0";
    Data.setMaxHitPoints(300);
    Data.setHitPoints(299);
    EXPECT_EQ(Data.getHitPointsPercent(), 99) << "rounded down";
    Data.setMaxHitPoints(100);
    EXPECT_EQ(Data.getHitPointsPercent(), 100) << "capped";
    Data.setMaxMana(7);
    Data.setMana(1);
    EXPECT_EQ(Data.getManaPercent(), 14);
    Data.setMaxManaShield(400);
    Data.setManaShield(100);
    EXPECT_EQ(Data.getManaShieldPercent(), 25);
}

TEST(PlayerData, PreviousHitPointPercentageIsTakenOnEveryUpdate)
{
    TPlayerData Data;
    Data.setMaxHitPoints(100);
    Data.setHitPoints(100);
    EXPECT_EQ(Data.getPreviousHitPointsPercent(), 0);
    Data.setHitPoints(3);
    EXPECT_EQ(Data.getPreviousHitPointsPercent(), 100);
    Data.setHitPoints(3);
    EXPECT_EQ(Data.getPreviousHitPointsPercent(), 3) << "an unchanged value still moves the previous percentage";
}

TEST(PlayerData, GoldBalances)
{
    TPlayerData Data;
    EXPECT_FALSE(Data.isGuildBankGoldBalanceKnown());
    Data.setBankGoldBalance(1000000);
    Data.setInventoryGoldBalance(2500);
    Data.setGuildBankGoldBalance(0);
    EXPECT_TRUE(Data.isGuildBankGoldBalanceKnown()) << "even a balance equal to the initial one is news";
    Data.setGuildBankGoldBalance(9000000000);
    EXPECT_EQ(Data.getTotalGoldBalance(), 1002500);
    EXPECT_EQ(Data.getGuildBankGoldBalance(), 9000000000);
}

TEST(PlayerData, Blessings)
{
    TPlayerData Data;
    EXPECT_FALSE(Data.hasAdventurersBlessing());
    Data.setBlessings({2, 1, 256});
    EXPECT_TRUE(Data.hasAdventurersBlessing());
    EXPECT_EQ(Data.getBlessings(), (std::set<int>{1, 2, 256}));
}

TEST(PlayerData, FightingFollowsTheStates)
{
    TPlayerData Data;
    Data.setPlayerStates({0, 3});
    EXPECT_FALSE(Data.isFighting());
    Data.setPlayerStates({0, norva::game::PlayerStateFighting, 26});
    EXPECT_TRUE(Data.isFighting());
    EXPECT_EQ(Data.getPlayerStates(), (std::vector<int>{0, 7, 26}));
}

struct TPlaytime
{
    int64_t Daily;
    int64_t Entire;
    bool Running;
};

TPlaytime playtimeOf(const TPlayerData& Data)
{
    return {Data.getDailyRemainingTournamentPlaytime(), Data.getEntireRemainingTournamentPlaytime(),
            Data.isTournamentPlaytimeCountdownRunning()};
}

void expectPlaytime(const TPlayerData& Data, const TPlaytime& Expected, const char* When)
{
    const TPlaytime Actual = playtimeOf(Data);
    EXPECT_EQ(Actual.Daily, Expected.Daily) << When;
    EXPECT_EQ(Actual.Entire, Expected.Entire) << When;
    EXPECT_EQ(Actual.Running, Expected.Running) << When;
}

TEST(PlayerData, DailyAndEntirePlaytimeCountsTheEntireOnlyWithDailyLeft)
{
    TPlayerData Data;
    Data.setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeDailyAndEntire, 2, 10);
    expectPlaytime(Data, {2, 10, true}, "after the update");
    Data.onAutomaticRemainingTournamentPlaytimeReductionTimerBeat();
    expectPlaytime(Data, {1, 9, true}, "after the first beat");
    Data.onAutomaticRemainingTournamentPlaytimeReductionTimerBeat();
    expectPlaytime(Data, {0, 9, true}, "after the second beat");
    Data.onAutomaticRemainingTournamentPlaytimeReductionTimerBeat();
    Data.onAutomaticRemainingTournamentPlaytimeReductionTimerBeat();
    expectPlaytime(Data, {0, 9, true}, "after further beats");
}

TEST(PlayerData, EntireOnlyPlaytimeRunsOutAndStops)
{
    TPlayerData Data;
    QSignalSpy Changed(&Data, &TPlayerData::playerDataChanged);
    Data.setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeEntireOnly, 0, 2);
    expectPlaytime(Data, {0, 2, true}, "after the update");
    Data.onAutomaticRemainingTournamentPlaytimeReductionTimerBeat();
    expectPlaytime(Data, {0, 1, true}, "after the first beat");
    Data.onAutomaticRemainingTournamentPlaytimeReductionTimerBeat();
    expectPlaytime(Data, {0, 0, false}, "when all is used up");
    finishEventLoopTurn();
    EXPECT_EQ(Changed.count(), 1);
}

TEST(PlayerData, DailyOnlyPlaytimeLeavesTheEntireAlone)
{
    TPlayerData Data;
    Data.setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeDailyOnly, 1, 50);
    Data.onAutomaticRemainingTournamentPlaytimeReductionTimerBeat();
    expectPlaytime(Data, {0, 50, true}, "after a beat");
}

TEST(PlayerData, PlaytimeOnlyWhileFighting)
{
    TPlayerData Data;
    Data.setTournamentPlaytimeOnlyWhileFighting(true);
    Data.setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeDailyOnly, 60, 0);
    EXPECT_FALSE(Data.isTournamentPlaytimeCountdownRunning()) << "not fighting";
    Data.setPlayerStates({norva::game::PlayerStateFighting});
    EXPECT_TRUE(Data.isTournamentPlaytimeCountdownRunning()) << "fighting";
    Data.setPlayerStates({});
    EXPECT_FALSE(Data.isTournamentPlaytimeCountdownRunning()) << "the fight is over";
    Data.setTournamentPlaytimeOnlyWhileFighting(false);
    EXPECT_TRUE(Data.isTournamentPlaytimeCountdownRunning()) << "the flag is cleared";
}

TEST(PlayerData, UnchangedPlaytimeLeavesTheCountdownAsItIs)
{
    TPlayerData Data;
    Data.setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeDailyOnly, 0, 0);
    EXPECT_FALSE(Data.isTournamentPlaytimeCountdownRunning());
    Data.setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeDailyOnly, 30, 0);
    EXPECT_TRUE(Data.isTournamentPlaytimeCountdownRunning());
    Data.setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeEntireOnly, 0, 0);
    EXPECT_FALSE(Data.isTournamentPlaytimeCountdownRunning()) << "no playtime left";
}

} // namespace
} // namespace norva::test
