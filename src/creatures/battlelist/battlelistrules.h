#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace norva::creatures
{

class TCreature;
struct TBattleListDrawCommand;

// The filter keys of a battle list as its options store them; the battle list controller offers
// them to QML under these numbers.
namespace BattleListFilterKey
{
inline constexpr qint32 HidePlayers = 0;
inline constexpr qint32 HideKnights = 1;
inline constexpr qint32 HidePaladins = 2;
inline constexpr qint32 HideDruids = 3;
inline constexpr qint32 HideSorcerers = 4;
inline constexpr qint32 HideNPCs = 5;
inline constexpr qint32 HideMonsters = 6;
inline constexpr qint32 HideNonSkulledPlayers = 7;
inline constexpr qint32 HidePartyMembers = 8;
inline constexpr qint32 HidePlayerSummons = 9;
inline constexpr qint32 HideMembersOfOwnGuild = 10;
inline constexpr qint32 AfterLast = 11;
} // namespace BattleListFilterKey

// The sort keys of a battle list; a list keeps [chosen key, ByAgeAscending].
namespace BattleListSortKey
{
inline constexpr qint32 ByAgeAscending = 0;
inline constexpr qint32 ByAgeDescending = 1;
inline constexpr qint32 ByDistanceAscending = 2;
inline constexpr qint32 ByDistanceDescending = 3;
inline constexpr qint32 ByHitpointsAscending = 4;
inline constexpr qint32 ByHitpointsDescending = 5;
inline constexpr qint32 ByNameAscending = 6;
inline constexpr qint32 ByNameDescending = 7;
inline constexpr qint32 Count = 8;
} // namespace BattleListSortKey

// The creature types as the server numbers them.
namespace CreatureType
{
inline constexpr std::uint8_t Player = 0;
inline constexpr std::uint8_t Monster = 1;
inline constexpr std::uint8_t NonPlayerCharacter = 2;
inline constexpr std::uint8_t Summon = 3;
} // namespace CreatureType

// Whether one of the active filter keys hides the creature: the keys are looked at in their
// stored order and the first that holds decides; unknown keys are skipped.
bool isHiddenByBattleListFilters(const TCreature& Creature, const std::vector<qint32>& FilterKeys);

// What a battle list orders its entries by.
struct TBattleListSortValues
{
    std::uint32_t creatureId = 0;
    QString name;
    float healthFraction = 0.0f;
    std::uint32_t becomesVisibleOrder = 0;
    std::uint32_t distance = 0;
};

TBattleListSortValues sortValuesOf(const TBattleListDrawCommand& Entry);

// Whether Left comes before Right: the first sort key under which they differ decides, and when
// every key ties the smaller creature id comes first. Unknown keys never decide.
bool isBattleListEntryBefore(const TBattleListSortValues& Left, const TBattleListSortValues& Right,
                             const std::vector<qint32>& SortKeys);

} // namespace norva::creatures
