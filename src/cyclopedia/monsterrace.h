#pragma once

#include "cyclopedia/monsterbonuseffect.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::cyclopedia
{

using TMonsterRaceID = std::uint16_t;
// A classification is known by its name, which is also what opens it on the server.
using TMonsterClassificationID = QString;

// How far the player has unlocked a race; each state adds a part of the race's record.
enum EMonsterUnlockState : std::int32_t
{
    MonsterUnlockStateUnknown = 0,
    MonsterUnlockStateBasic = 1,
    MonsterUnlockStateFirstDetails = 2,
    MonsterUnlockStateSecondDetails = 3,
    MonsterUnlockStateComplete = 4,
};

enum EMonsterDifficulty : std::int32_t
{
    MonsterDifficultyHarmless = 0,
    MonsterDifficultyTrivial = 1,
    MonsterDifficultyEasy = 2,
    MonsterDifficultyMedium = 3,
    MonsterDifficultyHard = 4,
    MonsterDifficultyChallenging = 5,
    // Client only: a race whose difficulty the server has not named.
    MonsterDifficultyUnknown = 6,
};

enum EMonsterOccurrence : std::int32_t
{
    MonsterOccurrenceCommon = 0,
    MonsterOccurrenceUncommon = 1,
    MonsterOccurrenceRare = 2,
    MonsterOccurrenceVeryRare = 3,
};

enum EMonsterLootRarity : std::int32_t
{
    MonsterLootRarityCommon = 0,
    MonsterLootRarityUncommon = 1,
    MonsterLootRaritySemiRare = 2,
    MonsterLootRarityRare = 3,
    MonsterLootRarityVeryRare = 4,
};

enum EMonsterLootDropCount : std::int32_t
{
    MonsterLootDropCountUnknown = 0,
    MonsterLootDropCountOne = 1,
    MonsterLootDropCountSeveral = 2,
};

enum EMonsterAttackType : std::int32_t
{
    // The race does not attack.
    MonsterAttackTypeNone = 0,
    MonsterAttackTypeMelee = 1,
    MonsterAttackTypeRanged = 2,
};

// One classification of the bestiary's overview.
struct TMonsterClassification
{
    TMonsterClassificationID classificationId;
    std::uint32_t totalMonsters = 0;
    std::uint32_t knownMonsters = 0;

    bool operator==(const TMonsterClassification& Other) const
    {
        return classificationId == Other.classificationId && totalMonsters == Other.totalMonsters &&
               knownMonsters == Other.knownMonsters;
    }
    bool operator!=(const TMonsterClassification& Other) const { return !(*this == Other); }
};

// One object a race can drop.
struct TMonsterLoot
{
    // 0 for an object the player may not know yet.
    std::uint16_t appearanceTypeId = 0;
    QString name;
    EMonsterLootDropCount dropCount = MonsterLootDropCountUnknown;
    EMonsterLootRarity rarity = MonsterLootRarityCommon;
    bool isSpecialEventOnly = false;
    // Null for type id 0.
    std::shared_ptr<norva::appearances::TAppearanceInstance> appearanceInstance;
};

struct TMonsterRaceLootInformation
{
    EMonsterDifficulty difficulty = MonsterDifficultyTrivial;
    EMonsterOccurrence occurrence = MonsterOccurrenceCommon;
    std::vector<TMonsterLoot> loot;
};

struct TMonsterRaceCombatInformation
{
    // Bonus points the player receives when the race is completed.
    std::uint16_t bonusPointsOnUnlock = 0;
    EMonsterAttackType attackType = MonsterAttackTypeNone;
    bool castsSpells = false;
    std::uint32_t hitpoints = 0;
    std::uint32_t experience = 0;
    std::uint16_t speed = 0;
    std::uint16_t armor = 0;
};

struct TMonsterSensitivity
{
    // A client damage type: 0 physical, 1 fire, 2 earth, 3 energy, 4 ice, 5 holy, 6 death, ...
    std::int32_t element = 0;
    // Percentage of that damage the race takes: 100 neutral, 0 immune, negative heals it.
    std::int16_t value = 0;
};

struct TMonsterRaceSensitivityInformation
{
    std::vector<TMonsterSensitivity> sensitivities;
    QStringList locations;
};

struct TMonsterRaceBonusEffectInformation
{
    bool isBonusEffectAssigned = false;
    // Meaningful only while nothing is assigned: the server lets the player assign an effect.
    bool canAssignBonusEffect = false;
    // A copy of the assigned effect when the record was made; a default record otherwise.
    TMonsterBonusEffect bonusEffect;
};

// What the player knows of one monster race; the parts after the appearance are present from
// the unlock states 1, 2, 3 and 4 on. A value type: a copy shares the appearance instances.
struct TMonsterRace
{
    TMonsterRaceID raceId = 0;
    // Only in the details of a single race.
    TMonsterClassificationID classificationId;
    QString name;
    EMonsterUnlockState unlockState = MonsterUnlockStateUnknown;
    std::uint32_t totalKills = 0;
    std::uint16_t details1Kills = 0;
    std::uint16_t details2Kills = 0;
    std::uint16_t details3Kills = 0;
    // Null when the static data does not know the race.
    std::shared_ptr<norva::appearances::TAppearanceInstance> appearanceInstance;
    std::optional<TMonsterRaceLootInformation> lootInformation;
    std::optional<TMonsterRaceCombatInformation> combatInformation;
    std::optional<TMonsterRaceSensitivityInformation> sensitivityInformation;
    std::optional<TMonsterRaceBonusEffectInformation> bonusEffectInformation;
};

} // namespace norva::cyclopedia

Q_DECLARE_METATYPE(norva::cyclopedia::TMonsterRace)
