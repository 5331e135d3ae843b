// Prey slots and hunting tasks, the imbuing dialog and the daily rewards.
#include "serverreaderharness.h"
#include "wirehex.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_dailyreward.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;
using namespace norva::test::wire;

namespace
{

constexpr int PreyHuntingTaskData = 187;
constexpr int PreyData = 232;
constexpr int OpenRewardWall = 226;
constexpr int DailyRewardBasic = 228;

// A monster named Rat in look type 21 with colours 1, 2, 3, 4 and no add-ons.
const std::string RatHex = str16("Rat") + "1500 01020304 00 ";

void setRat(pb::NameAndOutfit& Monster)
{
    Monster.set_name("Rat");
    Monster.mutable_outfit()->set_outfit_type_id(21);
    pb::OutfitColor* pColors = Monster.mutable_outfit()->mutable_colors();
    pColors->set_head(1);
    pColors->set_torso(2);
    pColors->set_legs(3);
    pColors->set_detail(4);
}

void setBonus(pb::GameserverMessagePreyData& Data)
{
    Data.set_bonus_type(pb::PREY_BONUS_XP_BONUS);
    Data.set_bonus_value(40);
    Data.set_bonus_grade(7);
}

} // namespace

TEST(PreyReaders, preyDataStates)
{
    // Between the state byte and the reroll time with the auto-extension byte.
    const std::string bonusHex = "02 " + u16(40) + "07 ";
    struct Case
    {
        uint8_t state;
        std::string hex;
        std::function<void(pb::GameserverMessagePreyData&)> fill;
    };
    const Case cases[] = {
        {0, "01", [](pb::GameserverMessagePreyData& data) { data.set_unlock_option(pb::PREY_ONLOCK_OPTION_STORE); }},
        {1, "", [](pb::GameserverMessagePreyData&) {}},
        {2, RatHex + bonusHex + u16(3600),
         [](pb::GameserverMessagePreyData& data)
         {
             setRat(*data.add_monsters());
             setBonus(data);
             data.set_time_left(3600);
         }},
        {3, "02 " + RatHex + str16("Bat") + "0000 0000 ",
         [](pb::GameserverMessagePreyData& data)
         {
             setRat(*data.add_monsters());
             pb::NameAndOutfit* pBat = data.add_monsters();
             pBat->set_name("Bat");
             pBat->mutable_outfit()->set_outfit_type_id(0);
         }},
        {4, bonusHex + "01 " + RatHex,
         [](pb::GameserverMessagePreyData& data)
         {
             setBonus(data);
             setRat(*data.add_monsters());
         }},
        {5, u16(2) + u16(100) + u16(65535),
         [](pb::GameserverMessagePreyData& data)
         {
             data.add_race_ids(100);
             data.add_race_ids(65535);
         }},
        {6, bonusHex + u16(0), [](pb::GameserverMessagePreyData& data) { setBonus(data); }},
        {7, "", [](pb::GameserverMessagePreyData&) {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "state " << int(c.state));
        pb::GameserverMessagePreyData data;
        data.set_slot_id(2);
        data.set_state(static_cast<pb::PREY_STATE>(c.state));
        c.fill(data);
        data.set_free_list_reroll_time(70000);
        data.set_auto_extend_type(pb::PREY_LOCK_PREY);
        expectReads(("E8 02 " + u8(c.state) + c.hex + u32(70000) + "02").c_str(), PreyData, data);
    }
}

TEST(PreyReaders, huntingTaskStatesAndBaseData)
{
    struct Case
    {
        uint8_t state;
        std::string hex;
        std::function<void(pb::GameserverMessagePreyHuntingTaskData&)> fill;
    };
    const Case cases[] = {
        {0, "00",
         [](pb::GameserverMessagePreyHuntingTaskData& task)
         { task.set_unlock_option(pb::PREY_ONLOCK_OPTION_PREMIUM_OR_STORE); }},
        {1, "", [](pb::GameserverMessagePreyHuntingTaskData&) {}},
        {2, u16(1) + u16(10) + "01",
         [](pb::GameserverMessagePreyHuntingTaskData& task)
         {
             task.add_races()->set_race_id(10);
             task.mutable_races(0)->set_big_hunt_amount_unlocked(true);
         }},
        {3, u16(0), [](pb::GameserverMessagePreyHuntingTaskData&) {}},
        // The amount to hunt comes before the amount hunted.
        {4, u16(20) + "01 " + u16(400) + u16(150) + "03",
         [](pb::GameserverMessagePreyHuntingTaskData& task)
         {
             pb::PreyHuntingTaskRaceAndUnlockState* pRace = task.add_races();
             pRace->set_race_id(20);
             pRace->set_big_hunt_amount_unlocked(false);
             task.set_big_hunt_amount_selected(true);
             task.set_amount_to_hunt(400);
             task.set_amount_hunted(150);
             task.set_reward_rating(3);
         }},
        {5, u16(21) + "00 " + u16(100) + u16(100) + "05",
         [](pb::GameserverMessagePreyHuntingTaskData& task)
         {
             pb::PreyHuntingTaskRaceAndUnlockState* pRace = task.add_races();
             pRace->set_race_id(21);
             pRace->set_big_hunt_amount_unlocked(false);
             task.set_big_hunt_amount_selected(false);
             task.set_amount_to_hunt(100);
             task.set_amount_hunted(100);
             task.set_reward_rating(5);
         }},
        {6, "", [](pb::GameserverMessagePreyHuntingTaskData&) {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "state " << int(c.state));
        pb::GameserverMessagePreyHuntingTaskData task;
        task.set_slot_id(1);
        task.set_state(static_cast<pb::PREY_HUNTING_TASK_STATE>(c.state));
        c.fill(task);
        task.set_free_list_reroll_time(9);
        expectReads(("BB 01 " + u8(c.state) + c.hex + u32(9)).c_str(), PreyHuntingTaskData, task);
    }

    pb::GameserverMessagePreyHuntingTaskBaseData base;
    pb::PreyHuntingTaskRaceAndDifficulty* pRace = base.add_races();
    pRace->set_race_id(300);
    pRace->set_difficulty(static_cast<pb::MONSTER_DIFFICULTY>(2));
    pb::PreyHuntingTaskDifficultyRewardRating* pRating = base.add_reward_ratings();
    pRating->set_difficulty(static_cast<pb::MONSTER_DIFFICULTY>(2));
    pRating->set_reward_rating(4);
    pRating->mutable_small_amount()->set_amount(100);
    pRating->mutable_small_amount()->set_reward(5);
    pRating->mutable_big_amount()->set_amount(400);
    pRating->mutable_big_amount()->set_reward(30);
    expectReads(("BA " + u16(1) + u16(300) + "02 01 02 04 " + u16(100) + u16(5) + u16(400) + u16(30)).c_str(), 186,
                base);

    pb::GameserverMessagePreyTimeLeft timeLeft;
    timeLeft.set_slot_id(1);
    timeLeft.set_time_left(7200);
    expectReads(("E7 01 " + u16(7200)).c_str(), 231, timeLeft);

    pb::GameserverMessagePreyPrices prices;
    prices.set_list_reroll_price(100000);
    prices.set_bonus_reroll_price(1);
    prices.set_select_monster_price(5);
    prices.set_hunting_task_list_reroll_price(200000);
    prices.set_hunting_task_cancel_price(300000);
    prices.set_hunting_task_race_selection_price(2);
    prices.set_hunting_task_reward_reroll_price(3);
    expectReads(("E9 " + u32(100000) + "01 05 " + u32(200000) + u32(300000) + "02 03").c_str(), 233, prices);
}

TEST(PreyReaders, imbuingDialogRefresh)
{
    const std::string imbuementHex = u32(11) + str16("Vampirism") + str16("Leech") + str16("Life") + u16(33) +
                                     u32(72000) + "01 " + "02 " + u16(9633) + str16("Fang") + u16(25) + u16(9685) +
                                     str16("Tooth") + u16(15) + u32(15000) + "64 " + u32(10000);
    const auto setImbuement = [](pb::ImbuementData& imbuement)
    {
        imbuement.set_id(11);
        imbuement.set_name("Vampirism");
        imbuement.set_description("Leech");
        imbuement.set_category("Life");
        imbuement.set_icon_id(33);
        imbuement.set_duration(72000);
        imbuement.set_premium_only(true);
        pb::ImbuementAstralSource* pFang = imbuement.add_astral_sources();
        pFang->mutable_object()->set_type_id(9633);
        pFang->set_name("Fang");
        pFang->mutable_object()->set_count(25);
        pb::ImbuementAstralSource* pTooth = imbuement.add_astral_sources();
        pTooth->mutable_object()->set_type_id(9685);
        pTooth->set_name("Tooth");
        pTooth->mutable_object()->set_count(15);
        imbuement.set_gold_cost(15000);
        imbuement.set_success_rate(100);
        imbuement.set_protection_gold_cost(10000);
    };

    // An upgradeable object with a tier; an empty slot is one byte, an occupied one carries the
    // imbuement with its time and clearing cost.
    pb::GameserverMessageImbuingDialogRefresh refresh;
    refresh.set_object_type_id(UpgradeableTypeId);
    refresh.set_upgrade_tier(1);
    refresh.add_imbuement_slots()->set_imbuement_present(false);
    pb::ImbuementSlotData* pSlot = refresh.add_imbuement_slots();
    pSlot->set_imbuement_present(true);
    setImbuement(*pSlot->mutable_imbuement());
    pSlot->set_remaining_duration(500);
    pSlot->set_clearing_gold_cost(2000);
    setImbuement(*refresh.add_available_imbuements());
    pb::AppearanceTypeAndCount* pOwned = refresh.add_owned_astral_sources();
    pOwned->set_type_id(9633);
    pOwned->set_count(3);
    expectReads(("EB " + u16(UpgradeableTypeId) + "01 " + "02 00 01 " + imbuementHex + u32(500) + u32(2000) + u16(1) +
                 imbuementHex + u32(1) + u16(9633) + u16(3))
                    .c_str(),
                235, refresh);

    // A plain object has no tier byte.
    pb::GameserverMessageImbuingDialogRefresh plain;
    plain.set_object_type_id(PlainTypeId);
    expectReads(("EB " + u16(PlainTypeId) + "00 " + u16(0) + u32(0)).c_str(), 235, plain);

    // The source count is a full 32-bit count; one that the data cannot hold fails at its end
    // instead of making room for it first.
    expectReadFails(("EB " + u16(PlainTypeId) + "00 " + u16(0) + "FFFFFFFF " + u16(1) + u16(2)).c_str(),
                    "not enough bytes (2) available at position 14");
}

TEST(PreyReaders, openRewardWallBranches)
{
    struct Case
    {
        const char* name;
        std::string middle;
        std::function<void(pb::GameserverMessageOpenRewardWall&)> fill;
    };
    const Case cases[] = {
        {"collectable, streak already collected: no text, no extra values", "00 00 ",
         [](pb::GameserverMessageOpenRewardWall& wall)
         {
             wall.set_collectable_state(pb::DAILY_REWARD_FULLY_COLLECTABLE);
             wall.set_streak_state(pb::DAILY_REWARD_STREAK_ALREADY_COLLECTED);
         }},
        {"not collectable with a reason, streak expired: jokers needed", "02 " + str16("Wait") + "01 " + u16(2),
         [](pb::GameserverMessageOpenRewardWall& wall)
         {
             wall.set_collectable_state(pb::DAILY_REWARD_NOT_COLLECTABLE);
             wall.set_collectable_message("Wait");
             wall.set_streak_state(pb::DAILY_REWARD_STREAK_EXPIRED);
             wall.set_jokers_needed(2);
         }},
        {"streak running: expiry time, then jokers needed", "00 02 " + u32(1700000000) + u16(1),
         [](pb::GameserverMessageOpenRewardWall& wall)
         {
             wall.set_collectable_state(pb::DAILY_REWARD_FULLY_COLLECTABLE);
             wall.set_streak_state(pb::DAILY_REWARD_STREAK_RUNNING);
             wall.set_streak_expiry_time(1700000000);
             wall.set_jokers_needed(1);
         }},
        {"streak frozen: nothing more", "01 " + str16("") + "03 ",
         [](pb::GameserverMessageOpenRewardWall& wall)
         {
             wall.set_collectable_state(pb::DAILY_REWARD_PARTIAL_COLLECTABLE);
             wall.set_collectable_message("");
             wall.set_streak_state(pb::DAILY_REWARD_STREAK_FROZEN);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pb::GameserverMessageOpenRewardWall wall;
        wall.set_opened_at_shrine(true);
        wall.set_next_reward_unlock_time(86400);
        wall.set_next_reward_index(3);
        c.fill(wall);
        wall.set_streak_length(12);
        expectReads(("E2 01 " + u32(86400) + "03 " + c.middle + u16(12)).c_str(), OpenRewardWall, wall);
    }
    pb::GameserverMessageDailyRewardCollectionState state;
    state.set_ready_to_pick_up(true);
    expectReads("DE 01", 222, state);
}

TEST(PreyReaders, dailyRewardsAddUpWildcardsAndBoosts)
{
    struct Case
    {
        const char* name;
        std::string premium;
        std::function<void(pb::DailyReward&)> fill;
    };
    const Case cases[] = {
        {"wildcards 3 and 4 and a boost of 60 add up", "02 03 02 03 02 04 03 " + u16(60),
         [](pb::DailyReward& reward)
         {
             reward.set_type(pb::DAILY_REWARD_FIXED_ITEMS);
             reward.set_prey_wildcards(7);
             reward.set_xp_boost(60);
         }},
        {"no entries: both sums present with 0", "02 00",
         [](pb::DailyReward& reward)
         {
             reward.set_type(pb::DAILY_REWARD_FIXED_ITEMS);
             reward.set_prey_wildcards(0);
             reward.set_xp_boost(0);
         }},
        {"an object bundle, boosts of 65535 twice, an unknown entry kind of one byte",
         "02 04 01 " + u16(PlainTypeId) + str16("Potion") + "0A 03 FFFF 03 FFFF 09",
         [](pb::DailyReward& reward)
         {
             reward.set_type(pb::DAILY_REWARD_FIXED_ITEMS);
             reward.set_prey_wildcards(0);
             reward.set_xp_boost(131070);
             pb::DailyRewardObjectInfo* pObject = reward.add_objects();
             pObject->mutable_appearance()->set_appearance_type_id(PlainTypeId);
             pObject->set_name("Potion");
             pObject->set_amount(10);
         }},
        {"an unknown reward kind is one byte", "05",
         [](pb::DailyReward& reward) { reward.set_type(static_cast<pb::DAILY_REWARD_TYPE>(5)); }},
    };
    // The free reward of each day is a pick of objects with their weights.
    const std::string freeHex = "01 02 01 " + u16(CumulativeTypeId) + str16("Coin") + u32(10);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pb::GameserverMessageDailyRewardBasic basic;
        pb::DailyRewardSet* pDay = basic.add_reward_sets();
        pb::DailyReward* pFree = pDay->mutable_free_reward();
        pFree->set_type(pb::DAILY_REWARD_PICK_ITEMS);
        pFree->set_pick_count(2);
        pb::DailyRewardObjectInfo* pCoin = pFree->add_objects();
        pCoin->mutable_appearance()->set_appearance_type_id(CumulativeTypeId);
        pCoin->set_name("Coin");
        pCoin->set_weight(10);
        c.fill(*pDay->mutable_premium_reward());
        pb::RestingAreaBonusEntry* pBonus = basic.add_resting_area_bonuses();
        pBonus->set_name("Regeneration");
        pBonus->set_required_streak_length(2);
        basic.set_max_free_streak_length(3);
        expectReads(("E4 01 " + freeHex + c.premium + "01 " + str16("Regeneration") + "02 03").c_str(),
                    DailyRewardBasic, basic);
    }

    pb::GameserverMessageDailyRewardHistory history;
    pb::DailyRewardHistoryEntry* pEntry = history.add_entries();
    pEntry->set_timestamp(1700000000);
    pEntry->set_type(pb::DAILY_REWARD_HISTORY_GAINJOKER);
    pEntry->set_description("Joker");
    pEntry->set_new_streak_length(4);
    expectReads(("E5 01 " + u32(1700000000) + "02 " + str16("Joker") + u16(4)).c_str(), 229, history);
    expectReads("E5 00", 229, pb::GameserverMessageDailyRewardHistory());
}
