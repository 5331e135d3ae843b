#pragma once

#include "creatures/creatureothericon.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace norva::creatures
{

// The state icons shown beside a creature: on the map above its head and in the battle list. A
// flag value v above 0 shows image number v - 1 of the flag's strip; 0 shows none. Two records
// are equal when the flags are and the other icons match one by one, counts included, in order.
struct TCreatureIcons
{
    // 0 not a summon, 1 a summon of the player, 2 a summon of another creature.
    std::uint8_t summonFlag = 0;
    std::uint8_t npcSpeechFlag = 0;
    std::uint8_t guildFlag = 0;
    std::uint8_t partyFlag = 0;
    std::uint8_t playerKillerFlag = 0;
    std::vector<TCreatureOtherIcon> otherIcons;

    bool operator==(const TCreatureIcons& Other) const
    {
        return summonFlag == Other.summonFlag && npcSpeechFlag == Other.npcSpeechFlag && guildFlag == Other.guildFlag &&
               partyFlag == Other.partyFlag && playerKillerFlag == Other.playerKillerFlag &&
               otherIcons.size() == Other.otherIcons.size() &&
               std::equal(otherIcons.begin(), otherIcons.end(), Other.otherIcons.begin(),
                          [](const TCreatureOtherIcon& A, const TCreatureOtherIcon& B)
                          { return A == B && A.value == B.value; });
    }
    bool operator!=(const TCreatureIcons& Other) const { return !(*this == Other); }
};

} // namespace norva::creatures
