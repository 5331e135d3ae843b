#include "creatures/battlelist/battlelistrules.h"

#include "creatures/battlelist/battlelistdrawcommand.h"
#include "creatures/creature.h"

namespace norva::creatures
{

namespace
{

bool keyHides(const TCreature& Creature, qint32 Key)
{
    const std::uint8_t Type = Creature.getCreatureType();
    const bool Player = Type == CreatureType::Player;
    switch (Key)
    {
    case BattleListFilterKey::HidePlayers:
        return Player;
    case BattleListFilterKey::HideKnights:
        return Player && Creature.getVocation() == 1;
    case BattleListFilterKey::HidePaladins:
        return Player && Creature.getVocation() == 2;
    case BattleListFilterKey::HideDruids:
        return Player && Creature.getVocation() == 4;
    case BattleListFilterKey::HideSorcerers:
        return Player && Creature.getVocation() == 3;
    case BattleListFilterKey::HideNPCs:
        return Type == CreatureType::NonPlayerCharacter;
    case BattleListFilterKey::HideMonsters:
        return Type == CreatureType::Monster;
    case BattleListFilterKey::HideNonSkulledPlayers:
        return Player && Creature.getPlayerKillerFlag() == 0;
    case BattleListFilterKey::HidePartyMembers:
        return Creature.isInParty();
    case BattleListFilterKey::HidePlayerSummons:
        return Type == CreatureType::Summon;
    case BattleListFilterKey::HideMembersOfOwnGuild:
        return Creature.getGuildFlag() == 1 || Creature.getGuildFlag() == 4;
    default:
        return false;
    }
}

template <typename T>
int compareAscending(const T& Left, const T& Right)
{
    if (Left < Right)
    {
        return -1;
    }
    return Right < Left ? 1 : 0;
}

// Negative when Left comes first under Key, positive when Right does, 0 for a tie.
int compareByKey(const TBattleListSortValues& Left, const TBattleListSortValues& Right, qint32 Key)
{
    switch (Key)
    {
    case BattleListSortKey::ByAgeAscending:
        return compareAscending(Left.becomesVisibleOrder, Right.becomesVisibleOrder);
    case BattleListSortKey::ByAgeDescending:
        return -compareAscending(Left.becomesVisibleOrder, Right.becomesVisibleOrder);
    case BattleListSortKey::ByDistanceAscending:
        return compareAscending(Left.distance, Right.distance);
    case BattleListSortKey::ByDistanceDescending:
        return -compareAscending(Left.distance, Right.distance);
    case BattleListSortKey::ByHitpointsAscending:
        return compareAscending(Left.healthFraction, Right.healthFraction);
    case BattleListSortKey::ByHitpointsDescending:
        return -compareAscending(Left.healthFraction, Right.healthFraction);
    case BattleListSortKey::ByNameAscending:
        return compareAscending(Left.name, Right.name);
    case BattleListSortKey::ByNameDescending:
        return -compareAscending(Left.name, Right.name);
    default:
        return 0;
    }
}

} // namespace

bool isHiddenByBattleListFilters(const TCreature& Creature, const std::vector<qint32>& FilterKeys)
{
    for (const qint32 Key : FilterKeys)
    {
        if (keyHides(Creature, Key))
        {
            return true;
        }
    }
    return false;
}

TBattleListSortValues sortValuesOf(const TBattleListDrawCommand& Entry)
{
    return {Entry.creatureId, Entry.name, Entry.healthFraction, Entry.becomesVisibleOrder, Entry.distance};
}

bool isBattleListEntryBefore(const TBattleListSortValues& Left, const TBattleListSortValues& Right,
                             const std::vector<qint32>& SortKeys)
{
    for (const qint32 Key : SortKeys)
    {
        const int Order = compareByKey(Left, Right, Key);
        if (Order != 0)
        {
            return Order < 0;
        }
    }
    return Left.creatureId < Right.creatureId;
}

} // namespace norva::creatures
