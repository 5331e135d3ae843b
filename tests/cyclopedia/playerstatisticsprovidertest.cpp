#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"
#include "protobuf/protocol/characterinforecords.pb.h"
#include "support/englishtexts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace norva::test
{
namespace
{

namespace pbps = norva::protobuf::protocol;
using norva::cyclopedia::TCombatPlayerStatisticsProvider;
using norva::cyclopedia::TGeneralPlayerStatisticsProvider;

void setSkillInfo(pbps::SkillInfo* pInfo, uint32_t Value, uint32_t Base, uint32_t Loyalty, float Progress)
{
    pInfo->set_value(Value);
    pInfo->set_base_value(Base);
    pInfo->set_loyalty_value(Loyalty);
    pInfo->set_progress_percent(Progress);
}

void addCharacterSkill(pbps::CharacterInfoGeneralStatistics& Message, int Type, uint32_t Value)
{
    pbps::CharacterInfoSkill* pSkill = Message.add_skills();
    pSkill->set_skill_type(static_cast<pbps::CHARACTERINFO_SKILLTYPE>(Type));
    setSkillInfo(pSkill->mutable_skill(), Value, Value - 1, Value + 1, 12.5f);
}

TEST(GeneralPlayerStatisticsProvider, SkillsByRowKindAndTheGeneralValues)
{
    pbps::CharacterInfoGeneralStatistics Message;
    // Each protocol skill id carries its own value; ids 23 to 28 must not reach the combat rows.
    const int ProtocolIds[] = {1, 6, 7, 8, 9, 10, 11, 13, 23, 24, 25, 26, 27, 28};
    for (const int Id : ProtocolIds)
    {
        addCharacterSkill(Message, Id, static_cast<uint32_t>(100 + Id));
    }
    addCharacterSkill(Message, 8, 999);
    // An entry without a skill type: no row kind may pick it up.
    setSkillInfo(Message.add_skills()->mutable_skill(), 777, 777, 777, 0.0f);
    Message.set_level(0x10000 + 8);
    Message.set_experience(5'000'000'000ULL);
    Message.set_hit_points(150);
    Message.set_max_mana(90);
    setSkillInfo(Message.mutable_capacity(), 40000, 39000, 0, 0.0f);
    Message.set_free_capacity(1234);
    setSkillInfo(Message.mutable_speed(), 220, 210, 0, 40.0f);
    Message.set_food_seconds(600);
    Message.set_store_xp_boost_seconds(90);
    Message.set_can_buy_xp_boost(true);
    const TGeneralPlayerStatisticsProvider Provider(Message);

    struct TCase
    {
        int Kind;
        uint16_t Value;
    };
    // Magic level, shielding, distance, club, sword, axe, fist, fishing; the first sword entry
    // wins; combat kinds and kinds without a skill give zeros.
    const TCase Cases[] = {{4, 101}, {10, 106}, {11, 107}, {12, 109}, {13, 108}, {14, 110}, {15, 111}, {16, 113},
                           {23, 0},  {24, 0},   {28, 0},   {1, 0},    {5, 0},    {32, 0},   {40, 0}};
    for (const TCase& Case : Cases)
    {
        const norva::game::TSkillValue Skill = Provider.getSkill(Case.Kind);
        EXPECT_EQ(Skill.value, Case.Value) << Case.Kind;
        if (Case.Value != 0)
        {
            EXPECT_EQ(Skill.baseValue, Case.Value - 1) << Case.Kind;
            EXPECT_EQ(Skill.loyaltyBaseValue, Case.Value + 1) << Case.Kind;
            EXPECT_DOUBLE_EQ(Skill.progressPercent, 12.5) << Case.Kind;
        }
    }
    EXPECT_EQ(Provider.getLevel(), 8);
    EXPECT_EQ(Provider.getExperience(), 5'000'000'000LL);
    EXPECT_EQ(Provider.getHitPoints(), 150);
    EXPECT_EQ(Provider.getMaxMana(), 90);
    EXPECT_EQ(Provider.getTotalCapacity(), 40000u);
    EXPECT_EQ(Provider.getBaseCapacity(), 39000u);
    EXPECT_EQ(Provider.getFreeCapacity(), 1234u);
    const norva::game::TSkillValue Speed = Provider.getSpeed();
    EXPECT_EQ(Speed.value, 220);
    EXPECT_EQ(Speed.baseValue, 210);
    EXPECT_EQ(Speed.loyaltyBaseValue, 210);
    EXPECT_EQ(Provider.getFoodTime(), 600);
    EXPECT_EQ(Provider.getStoreXpBoostTime(), 90);
    EXPECT_TRUE(Provider.getCurrentDataFlag19());
    EXPECT_EQ(Provider.getOnslaught(), norva::game::TPercentageSkillValue{});
}

TEST(GeneralPlayerStatisticsProvider, ExperienceGainFactorsAndIgnoredPlaytime)
{
    pbps::CharacterInfoGeneralStatistics Message;
    Message.set_base_xp_gain_rate(150);
    Message.set_tournament_xp_factor(-25);
    Message.set_low_level_xp_bonus(50);
    Message.set_store_xp_boost(60);
    Message.set_stamina_xp_multiplier(120);
    TGeneralPlayerStatisticsProvider Provider(Message);
    const norva::game::TExperienceGain& Gain = Provider.getExperienceGain();
    EXPECT_DOUBLE_EQ(Gain.baseGainRate, 1.5);
    EXPECT_DOUBLE_EQ(Gain.lowLevelBonus, 0.5);
    EXPECT_DOUBLE_EQ(Gain.storeBoost, 0.6);
    EXPECT_DOUBLE_EQ(Gain.staminaFactor, 1.2);
    EXPECT_DOUBLE_EQ(Gain.tournamentFactor, -0.25);

    Provider.setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeDailyAndEntire, 600, 900);
    EXPECT_EQ(Provider.getDailyRemainingTournamentPlaytime(), 0);
    EXPECT_EQ(Provider.getEntireRemainingTournamentPlaytime(), 0);
}

TEST(GeneralPlayerStatisticsProvider, MagicBoostTextShowsTheSignFromOneUp)
{
    norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    pbps::CharacterInfoGeneralStatistics Message;
    const TGeneralPlayerStatisticsProvider Without(Message);
    EXPECT_TRUE(Without.getSkillBoostText(4).isEmpty());

    pbps::CharacterInfoMagicSkillBoost* pFire = Message.add_magic_skill_boosts();
    pFire->set_damage_type(pbps::TYPE_FIRE);
    pFire->set_boost(1);
    pbps::CharacterInfoMagicSkillBoost* pIce = Message.add_magic_skill_boosts();
    pIce->set_damage_type(pbps::TYPE_ICE);
    pIce->set_boost(0);
    pbps::CharacterInfoMagicSkillBoost* pHoly = Message.add_magic_skill_boosts();
    pHoly->set_damage_type(pbps::TYPE_HOLY);
    pHoly->set_boost(-2);
    const TGeneralPlayerStatisticsProvider Provider(Message);
    const QString Expected = qtTrId("special_magic_skillboost_caption") + "\nFire: +1\nIce: 0\nHoly: -2";
    EXPECT_EQ(Provider.getSkillBoostText(4), Expected);
    EXPECT_TRUE(Provider.getSkillBoostText(10).isEmpty());

    pbps::CharacterInfoMagicSkillBoost* pUnknown = Message.add_magic_skill_boosts();
    pUnknown->set_damage_type(static_cast<pbps::DAMAGE_TYPE>(11));
    const TGeneralPlayerStatisticsProvider Unknown(Message);
    EXPECT_THROW(Unknown.getSkillBoostText(4), std::runtime_error);
}

TEST(CombatPlayerStatisticsProvider, CombatKindsReadTheirFieldsAndEveryOtherKindIsZero)
{
    pbps::CharacterInfoCombatStatistics Message;
    pbps::SkillInfo* const SkillFields[] = {
        Message.mutable_critical_hit_chance(), Message.mutable_critical_extra_damage(),
        Message.mutable_life_leech_chance(),   Message.mutable_life_leech_amount(),
        Message.mutable_mana_leech_chance(),   Message.mutable_mana_leech_amount(),
    };
    for (int Index = 0; Index < 6; ++Index)
    {
        setSkillInfo(SkillFields[Index], 10 + Index, 5 + Index, 7 + Index, 0.0f);
    }
    Message.set_cleave_percent(32);
    Message.set_magic_shield_capacity_flat(70000);
    Message.set_magic_shield_capacity_percent(34);
    Message.set_perfect_shot_damage_range_1(35);
    Message.set_perfect_shot_damage_range_2(36);
    // Range 3 left out.
    Message.set_perfect_shot_damage_range_4(38);
    Message.set_perfect_shot_damage_range_5(39);
    Message.set_damage_reflection(40);
    Message.mutable_onslaught()->set_value(1.5f);
    Message.mutable_onslaught()->set_base_value(0.5f);
    Message.add_concoctions()->set_type_id(0x10000 + 3);
    Message.mutable_concoctions(0)->set_seconds_remaining(60);
    TCombatPlayerStatisticsProvider Provider(Message);

    struct TCase
    {
        int Kind;
        uint32_t Bonus;
        uint16_t SkillValue;
    };
    const TCase Cases[] = {
        {23, 0, 10},        {24, 0, 11},  {25, 0, 12},  {26, 0, 13},  {27, 0, 14}, {28, 0, 15},  {32, 32, 32},
        {33, 70000, 65535}, {34, 34, 34}, {35, 35, 35}, {36, 36, 36}, {37, 0, 0},  {38, 38, 38}, {39, 39, 39},
        {40, 40, 40},       {1, 0, 0},    {4, 0, 0},    {22, 0, 0},   {29, 0, 0},  {31, 0, 0},   {41, 0, 0},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(Provider.getCombatBonus(Case.Kind), Case.Bonus) << Case.Kind;
        EXPECT_EQ(Provider.getSkill(Case.Kind).value, Case.SkillValue) << Case.Kind;
    }
    EXPECT_EQ(Provider.getSkill(23).baseValue, 5);
    EXPECT_EQ(Provider.getSkill(28).loyaltyBaseValue, 12);

    const norva::game::TPercentageSkillValue Onslaught = Provider.getOnslaught();
    EXPECT_DOUBLE_EQ(Onslaught.value, 1.5);
    EXPECT_DOUBLE_EQ(Onslaught.baseValue, 0.5);
    EXPECT_DOUBLE_EQ(Onslaught.loyaltyBaseValue, 0.5);
    EXPECT_EQ(Provider.getRuse(), norva::game::TPercentageSkillValue{});
    EXPECT_EQ(Provider.getConcoctions(), (std::vector<TCombatPlayerStatisticsProvider::TConcoction>{{3, 60}}));
    EXPECT_EQ(Provider.getExperienceGain(), (norva::game::TExperienceGain{1.0, 0.0, 0.0, 1.0, 0.0}));
    EXPECT_EQ(Provider.getLevel(), 0);
    EXPECT_TRUE(Provider.getSkillBoostText(4).isEmpty());
    Provider.setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeEntireOnly, 60, 60);
    EXPECT_EQ(Provider.getEntireRemainingTournamentPlaytime(), 0);
}

} // namespace
} // namespace norva::test
