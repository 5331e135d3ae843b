#pragma once

#include "cyclopedia/monsterrace.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
}

// The prey system's slot numbers, states and records, as the server describes them.
namespace norva::prey
{

using TPreyId = std::uint8_t;
using TPreyHuntingTaskID = std::uint8_t;
using TMonsterRaceSet = std::unordered_set<norva::cyclopedia::TMonsterRaceID>;
using TMonsterRaceList = std::vector<norva::cyclopedia::TMonsterRaceID>;
using TRaceDifficultyMap = std::unordered_map<norva::cyclopedia::TMonsterRaceID, norva::cyclopedia::EMonsterDifficulty>;

// The number of prey slots and of hunting-task slots.
constexpr std::uint8_t PreySlotCount = 3;

// The values are the protocol's prey states.
enum EPreyState : std::int32_t
{
    PREY_STATE_LOCKED = 0,
    PREY_STATE_INACTIVE = 1,
    PREY_STATE_ACTIVE = 2,
    PREY_STATE_GRID_SELECTION = 3,
    PREY_STATE_GRID_SELECTION_CHANGE_MONSTER = 4,
    PREY_STATE_BESTIARY_SELECTION = 5,
    PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER = 6,
};

// How a locked slot can be unlocked; none means no unlock is offered.
enum EPreyUnlockOption : std::int32_t
{
    PREY_ONLOCK_OPTION_PREMIUM_OR_STORE = 0,
    PREY_ONLOCK_OPTION_STORE = 1,
    PREY_ONLOCK_OPTION_NONE = 2,
};

enum EPreyBonusType : std::int32_t
{
    PREY_BONUS_DAMAGE_BOOST = 0,
    PREY_BONUS_DAMAGE_REDUCTION = 1,
    PREY_BONUS_XP_BONUS = 2,
    PREY_BONUS_IMPROVED_LOOT = 3,
    PREY_BONUS_NONE = 4,
};

// What happens to an active prey when its time runs out.
enum EPreyAutomaticExtendType : std::int32_t
{
    PREY_NOT_EXTENDING = 0,
    PREY_AUTO_BONUS_REROLL = 1,
    PREY_LOCK_PREY = 2,
};

// The values are the protocol's hunting-task states.
enum EPreyHuntingTaskState : std::int32_t
{
    PREY_HUNTING_TASK_STATE_LOCKED = 0,
    PREY_HUNTING_TASK_STATE_EXHAUSTED = 1,
    PREY_HUNTING_TASK_STATE_SELECTION_GRID = 2,
    PREY_HUNTING_TASK_STATE_SELECTION_ALL = 3,
    PREY_HUNTING_TASK_STATE_RUNNING = 4,
    PREY_HUNTING_TASK_STATE_FINISHED = 5,
};

// One monster as a prey slot shows it. Two records are equal when their names are equal and they
// point to the same appearance instance (the object, not its content).
struct TPreyMonsterInfo
{
    QString name;
    std::shared_ptr<norva::appearances::TAppearanceInstance> outfit;

    bool operator==(const TPreyMonsterInfo& Other) const { return name == Other.name && outfit == Other.outfit; }
    bool operator!=(const TPreyMonsterInfo& Other) const { return !(*this == Other); }
};

using TPreyMonsterList = std::vector<TPreyMonsterInfo>;

// One row of the hunting-task reward table; the default row answers a look-up that matches none.
struct TPreyHuntingTaskReward
{
    norva::cyclopedia::EMonsterDifficulty difficulty = norva::cyclopedia::MonsterDifficultyUnknown;
    std::uint8_t rating = 0;
    std::uint16_t smallHuntKills = 0;
    std::uint16_t smallHuntReward = 0;
    std::uint16_t bigHuntKills = 0;
    std::uint16_t bigHuntReward = 0;

    bool operator==(const TPreyHuntingTaskReward& Other) const
    {
        return difficulty == Other.difficulty && rating == Other.rating && smallHuntKills == Other.smallHuntKills &&
               smallHuntReward == Other.smallHuntReward && bigHuntKills == Other.bigHuntKills &&
               bigHuntReward == Other.bigHuntReward;
    }
    bool operator!=(const TPreyHuntingTaskReward& Other) const { return !(*this == Other); }
};

// One race in a hunting-task slot. The rewards are copies taken when the task message arrived,
// one per rating 1 to 5.
struct TPreyHuntingTaskRaceInfo
{
    norva::cyclopedia::TMonsterRaceID raceId = 0;
    QString name;
    std::map<std::uint8_t, TPreyHuntingTaskReward> rewardsByRating;
    bool bigHuntAmountUnlocked = false;
    bool isPreySelected = false;

    bool operator==(const TPreyHuntingTaskRaceInfo& Other) const
    {
        return raceId == Other.raceId && name == Other.name && rewardsByRating == Other.rewardsByRating &&
               bigHuntAmountUnlocked == Other.bigHuntAmountUnlocked && isPreySelected == Other.isPreySelected;
    }
    bool operator!=(const TPreyHuntingTaskRaceInfo& Other) const { return !(*this == Other); }
};

} // namespace norva::prey
