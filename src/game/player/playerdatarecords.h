#pragma once

#include <cstdint>

namespace norva::game
{

// Experience points of the own character.
using TExperiencePoints = int64_t;

// How the remaining tournament playtime is counted down: the daily allowance only, the entire
// allowance only, or both.
enum ETournamentPlaytimeType : int
{
    TournamentPlaytimeTypeDailyOnly = 0,
    TournamentPlaytimeTypeEntireOnly = 1,
    TournamentPlaytimeTypeDailyAndEntire = 2,
};

// One skill (or the speed): the current value, the base value, the base value with the loyalty
// bonus and the progress to the next level in percent.
struct TSkillValue
{
    uint16_t value = 0;
    uint16_t baseValue = 0;
    uint16_t loyaltyBaseValue = 0;
    double progressPercent = 0.0;

    bool operator==(const TSkillValue& Other) const
    {
        return value == Other.value && baseValue == Other.baseValue && loyaltyBaseValue == Other.loyaltyBaseValue &&
               progressPercent == Other.progressPercent;
    }
    bool operator!=(const TSkillValue& Other) const { return !(*this == Other); }
};

// A percentage skill (onslaught, ruse, momentum), laid out like TSkillValue with fractional parts.
struct TPercentageSkillValue
{
    double value = 0.0;
    double baseValue = 0.0;
    double loyaltyBaseValue = 0.0;
    double progressPercent = 0.0;

    bool operator==(const TPercentageSkillValue& Other) const
    {
        return value == Other.value && baseValue == Other.baseValue && loyaltyBaseValue == Other.loyaltyBaseValue &&
               progressPercent == Other.progressPercent;
    }
    bool operator!=(const TPercentageSkillValue& Other) const { return !(*this == Other); }
};

// The factors that make up the experience gain, each a fraction (1.0 is 100 %).
struct TExperienceGain
{
    double baseGainRate = 1.0;
    double lowLevelBonus = 0.0;
    double storeBoost = 0.0;
    double staminaFactor = 1.0;
    double tournamentFactor = 0.0;

    bool operator==(const TExperienceGain& Other) const
    {
        return baseGainRate == Other.baseGainRate && lowLevelBonus == Other.lowLevelBonus &&
               storeBoost == Other.storeBoost && staminaFactor == Other.staminaFactor &&
               tournamentFactor == Other.tournamentFactor;
    }
    bool operator!=(const TExperienceGain& Other) const { return !(*this == Other); }
};

// The skill numbers shared by the player data's skill map and the skills widget's entry kinds.
namespace SkillNumber
{
constexpr int MagicLevel = 4;
constexpr int Shielding = 10;
constexpr int DistanceFighting = 11;
constexpr int ClubFighting = 12;
constexpr int SwordFighting = 13;
constexpr int AxeFighting = 14;
constexpr int FistFighting = 15;
constexpr int Fishing = 16;
constexpr int CriticalHitChance = 23;
constexpr int CriticalExtraDamage = 24;
constexpr int LifeLeechChance = 25;
constexpr int LifeLeechAmount = 26;
constexpr int ManaLeechChance = 27;
constexpr int ManaLeechAmount = 28;
} // namespace SkillNumber

// The protocol's player state of being in a fight.
constexpr int PlayerStateFighting = 7;

} // namespace norva::game
