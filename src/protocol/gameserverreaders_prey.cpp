// Prey slots and hunting tasks, the imbuing dialog and the daily rewards.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_dailyreward.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

enum EHuntingTaskState : uint8_t
{
    HuntingTaskLocked = 0,
    HuntingTaskExhausted = 1,
    HuntingTaskSelectionGrid = 2,
    HuntingTaskSelectionAll = 3,
    HuntingTaskRunning = 4,
    HuntingTaskFinished = 5,
};

enum EPreyState : uint8_t
{
    PreyLocked = 0,
    PreyInactive = 1,
    PreyActive = 2,
    PreyGridSelection = 3,
    PreyGridSelectionChangeMonster = 4,
    PreyBestiarySelection = 5,
    PreyBestiarySelectionChangeMonster = 6,
};

enum EStreakState : uint8_t
{
    StreakExpired = 1,
    StreakRunning = 2,
};

enum EDailyRewardKind : uint8_t
{
    RewardPickObjects = 1,
    RewardFixedObjects = 2,
};

enum EDailyRewardEntryKind : uint8_t
{
    EntryObject = 1,
    EntryPreyWildcards = 2,
    EntryXpBoost = 3,
};

} // namespace

void TProtobufServerMessageTranslator::readPreyHuntingTaskBaseData(
    pb::GameserverMessagePreyHuntingTaskBaseData& Message)
{
    const uint16_t raceCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < raceCount; ++index)
    {
        pb::PreyHuntingTaskRaceAndDifficulty* pRace = Message.add_races();
        pRace->set_race_id(m_pStreamReader->readUInt16());
        pRace->set_difficulty(static_cast<pb::MONSTER_DIFFICULTY>(m_pStreamReader->readUInt8()));
    }
    const uint8_t ratingCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < ratingCount; ++index)
    {
        pb::PreyHuntingTaskDifficultyRewardRating* pRating = Message.add_reward_ratings();
        pRating->set_difficulty(static_cast<pb::MONSTER_DIFFICULTY>(m_pStreamReader->readUInt8()));
        pRating->set_reward_rating(m_pStreamReader->readUInt8());
        pRating->mutable_small_amount()->set_amount(m_pStreamReader->readUInt16());
        pRating->mutable_small_amount()->set_reward(m_pStreamReader->readUInt16());
        pRating->mutable_big_amount()->set_amount(m_pStreamReader->readUInt16());
        pRating->mutable_big_amount()->set_reward(m_pStreamReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readPreyHuntingTaskData(pb::GameserverMessagePreyHuntingTaskData& Message)
{
    Message.set_slot_id(m_pStreamReader->readUInt8());
    const uint8_t state = m_pStreamReader->readUInt8();
    Message.set_state(static_cast<pb::PREY_HUNTING_TASK_STATE>(state));
    switch (state)
    {
    case HuntingTaskLocked:
        Message.set_unlock_option(static_cast<pb::PREY_ONLOCK_OPTION>(m_pStreamReader->readUInt8()));
        break;
    case HuntingTaskSelectionGrid:
    case HuntingTaskSelectionAll:
    {
        const uint16_t count = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < count; ++index)
        {
            pb::PreyHuntingTaskRaceAndUnlockState* pRace = Message.add_races();
            pRace->set_race_id(m_pStreamReader->readUInt16());
            pRace->set_big_hunt_amount_unlocked(m_pStreamReader->readBool());
        }
        break;
    }
    case HuntingTaskRunning:
    case HuntingTaskFinished:
    {
        pb::PreyHuntingTaskRaceAndUnlockState* pRace = Message.add_races();
        pRace->set_race_id(m_pStreamReader->readUInt16());
        pRace->set_big_hunt_amount_unlocked(false);
        Message.set_big_hunt_amount_selected(m_pStreamReader->readBool());
        // The goal comes before the progress on the wire.
        Message.set_amount_to_hunt(m_pStreamReader->readUInt16());
        Message.set_amount_hunted(m_pStreamReader->readUInt16());
        Message.set_reward_rating(m_pStreamReader->readUInt8());
        break;
    }
    default:
        break;
    }
    Message.set_free_list_reroll_time(m_pStreamReader->readUInt32());
}

void TProtobufServerMessageTranslator::readPreyTimeLeft(pb::GameserverMessagePreyTimeLeft& Message)
{
    Message.set_slot_id(m_pStreamReader->readUInt8());
    Message.set_time_left(m_pStreamReader->readUInt16());
}

void TProtobufServerMessageTranslator::readPreyData(pb::GameserverMessagePreyData& Message)
{
    Message.set_slot_id(m_pStreamReader->readUInt8());
    const uint8_t state = m_pStreamReader->readUInt8();
    Message.set_state(static_cast<pb::PREY_STATE>(state));
    switch (state)
    {
    case PreyLocked:
        Message.set_unlock_option(static_cast<pb::PREY_ONLOCK_OPTION>(m_pStreamReader->readUInt8()));
        break;
    case PreyActive:
        readNameAndOutfit(*Message.add_monsters());
        Message.set_bonus_type(static_cast<pb::PREY_BONUS>(m_pStreamReader->readUInt8()));
        Message.set_bonus_value(m_pStreamReader->readUInt16());
        Message.set_bonus_grade(m_pStreamReader->readUInt8());
        Message.set_time_left(m_pStreamReader->readUInt16());
        break;
    case PreyGridSelectionChangeMonster:
    case PreyBestiarySelectionChangeMonster:
        Message.set_bonus_type(static_cast<pb::PREY_BONUS>(m_pStreamReader->readUInt8()));
        Message.set_bonus_value(m_pStreamReader->readUInt16());
        Message.set_bonus_grade(m_pStreamReader->readUInt8());
        break;
    default:
        break;
    }
    switch (state)
    {
    case PreyGridSelection:
    case PreyGridSelectionChangeMonster:
    {
        const uint8_t count = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < count; ++index)
        {
            readNameAndOutfit(*Message.add_monsters());
        }
        break;
    }
    case PreyBestiarySelection:
    case PreyBestiarySelectionChangeMonster:
    {
        const uint16_t count = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < count; ++index)
        {
            Message.add_race_ids(m_pStreamReader->readUInt16());
        }
        break;
    }
    default:
        break;
    }
    Message.set_free_list_reroll_time(m_pStreamReader->readUInt32());
    Message.set_auto_extend_type(static_cast<pb::PREY_AUTO_EXTEND_TYPE>(m_pStreamReader->readUInt8()));
}

void TProtobufServerMessageTranslator::readNameAndOutfit(pb::NameAndOutfit& Creature)
{
    Creature.set_name(readString());
    readOutfit(*Creature.mutable_outfit(), true, true, true);
}

void TProtobufServerMessageTranslator::readPreyPrices(pb::GameserverMessagePreyPrices& Message)
{
    Message.set_list_reroll_price(m_pStreamReader->readUInt32());
    Message.set_bonus_reroll_price(m_pStreamReader->readUInt8());
    Message.set_select_monster_price(m_pStreamReader->readUInt8());
    Message.set_hunting_task_list_reroll_price(m_pStreamReader->readUInt32());
    Message.set_hunting_task_cancel_price(m_pStreamReader->readUInt32());
    Message.set_hunting_task_race_selection_price(m_pStreamReader->readUInt8());
    Message.set_hunting_task_reward_reroll_price(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readImbuingDialogRefresh(pb::GameserverMessageImbuingDialogRefresh& Message)
{
    const uint16_t typeId = m_pStreamReader->readUInt16();
    Message.set_object_type_id(typeId);
    if (m_SpecialAppearances.isUpgradeable(typeId))
    {
        Message.set_upgrade_tier(m_pStreamReader->readUInt8());
    }
    const uint8_t slotCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < slotCount; ++index)
    {
        pb::ImbuementSlotData* pSlot = Message.add_imbuement_slots();
        const bool occupied = m_pStreamReader->readBool();
        pSlot->set_imbuement_present(occupied);
        if (occupied)
        {
            readImbuementData(*pSlot->mutable_imbuement());
            pSlot->set_remaining_duration(m_pStreamReader->readUInt32());
            pSlot->set_clearing_gold_cost(m_pStreamReader->readUInt32());
        }
    }
    const uint16_t imbuementCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < imbuementCount; ++index)
    {
        readImbuementData(*Message.add_available_imbuements());
    }
    // A full 32-bit count: each source is appended as it is read, never reserved ahead, so a count
    // beyond the data ends with the stream reader's error after at most the data's worth.
    const uint32_t sourceCount = m_pStreamReader->readUInt32();
    for (uint32_t index = 0; index < sourceCount; ++index)
    {
        pb::AppearanceTypeAndCount* pSource = Message.add_owned_astral_sources();
        pSource->set_type_id(m_pStreamReader->readUInt16());
        pSource->set_count(m_pStreamReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readImbuementData(pb::ImbuementData& Imbuement)
{
    Imbuement.set_id(m_pStreamReader->readUInt32());
    Imbuement.set_name(readString());
    Imbuement.set_description(readString());
    Imbuement.set_category(readString());
    Imbuement.set_icon_id(m_pStreamReader->readUInt16());
    Imbuement.set_duration(m_pStreamReader->readUInt32());
    Imbuement.set_premium_only(m_pStreamReader->readBool());
    const uint8_t sourceCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < sourceCount; ++index)
    {
        pb::ImbuementAstralSource* pSource = Imbuement.add_astral_sources();
        // The name sits between the type id and the amount.
        pSource->mutable_object()->set_type_id(m_pStreamReader->readUInt16());
        pSource->set_name(readString());
        pSource->mutable_object()->set_count(m_pStreamReader->readUInt16());
    }
    Imbuement.set_gold_cost(m_pStreamReader->readUInt32());
    Imbuement.set_success_rate(m_pStreamReader->readUInt8());
    Imbuement.set_protection_gold_cost(m_pStreamReader->readUInt32());
}

void TProtobufServerMessageTranslator::readDailyRewardCollectionState(
    pb::GameserverMessageDailyRewardCollectionState& Message)
{
    Message.set_ready_to_pick_up(m_pStreamReader->readBool());
}

void TProtobufServerMessageTranslator::readOpenRewardWall(pb::GameserverMessageOpenRewardWall& Message)
{
    Message.set_opened_at_shrine(m_pStreamReader->readBool());
    Message.set_next_reward_unlock_time(m_pStreamReader->readUInt32());
    Message.set_next_reward_index(m_pStreamReader->readUInt8());
    const uint8_t collectable = m_pStreamReader->readUInt8();
    Message.set_collectable_state(static_cast<pb::DAILY_REWARD_COLLECTABLE>(collectable));
    if (collectable != 0)
    {
        Message.set_collectable_message(readString());
    }
    const uint8_t streak = m_pStreamReader->readUInt8();
    Message.set_streak_state(static_cast<pb::DAILY_REWARD_STREAK>(streak));
    if (streak == StreakExpired)
    {
        Message.set_jokers_needed(m_pStreamReader->readUInt16());
    }
    else if (streak == StreakRunning)
    {
        Message.set_streak_expiry_time(m_pStreamReader->readUInt32());
        Message.set_jokers_needed(m_pStreamReader->readUInt16());
    }
    Message.set_streak_length(m_pStreamReader->readUInt16());
}

void TProtobufServerMessageTranslator::readDailyRewardBasic(pb::GameserverMessageDailyRewardBasic& Message)
{
    const uint8_t dayCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < dayCount; ++index)
    {
        pb::DailyRewardSet* pDay = Message.add_reward_sets();
        readDailyReward(*pDay->mutable_free_reward());
        readDailyReward(*pDay->mutable_premium_reward());
    }
    const uint8_t bonusCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < bonusCount; ++index)
    {
        pb::RestingAreaBonusEntry* pBonus = Message.add_resting_area_bonuses();
        pBonus->set_name(readString());
        pBonus->set_required_streak_length(m_pStreamReader->readUInt8());
    }
    Message.set_max_free_streak_length(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readDailyRewardObjectInfo(pb::DailyRewardObjectInfo& Object)
{
    Object.mutable_appearance()->set_appearance_type_id(m_pStreamReader->readUInt16());
    Object.set_name(readString());
    Object.set_weight(m_pStreamReader->readUInt32());
}

void TProtobufServerMessageTranslator::readDailyRewardBundleObjectInfo(pb::DailyRewardObjectInfo& Object)
{
    Object.mutable_appearance()->set_appearance_type_id(m_pStreamReader->readUInt16());
    Object.set_name(readString());
    Object.set_amount(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readDailyReward(pb::DailyReward& Reward)
{
    const uint8_t kind = m_pStreamReader->readUInt8();
    Reward.set_type(static_cast<pb::DAILY_REWARD_TYPE>(kind));
    if (kind == RewardPickObjects)
    {
        Reward.set_pick_count(m_pStreamReader->readUInt8());
        const uint8_t count = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < count; ++index)
        {
            readDailyRewardObjectInfo(*Reward.add_objects());
        }
    }
    else if (kind == RewardFixedObjects)
    {
        // Wildcards and XP boosts may come in several entries; they add up, from 0 also when
        // there are none.
        Reward.set_prey_wildcards(0);
        Reward.set_xp_boost(0);
        const uint8_t count = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < count; ++index)
        {
            switch (m_pStreamReader->readUInt8())
            {
            case EntryObject:
                readDailyRewardBundleObjectInfo(*Reward.add_objects());
                break;
            case EntryPreyWildcards:
                Reward.set_prey_wildcards(Reward.prey_wildcards() + m_pStreamReader->readUInt8());
                break;
            case EntryXpBoost:
                Reward.set_xp_boost(Reward.xp_boost() + m_pStreamReader->readUInt16());
                break;
            default:
                break;
            }
        }
    }
}

void TProtobufServerMessageTranslator::readDailyRewardHistory(pb::GameserverMessageDailyRewardHistory& Message)
{
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        readDailyRewardHistoryEntry(*Message.add_entries());
    }
}

void TProtobufServerMessageTranslator::readDailyRewardHistoryEntry(pb::DailyRewardHistoryEntry& Entry)
{
    Entry.set_timestamp(m_pStreamReader->readUInt32());
    Entry.set_type(static_cast<pb::DAILY_REWARD_HISTORY>(m_pStreamReader->readUInt8()));
    Entry.set_description(readString());
    Entry.set_new_streak_length(m_pStreamReader->readUInt16());
}

} // namespace norva::protocol
