#pragma once

#include <cstdint>

namespace norva::cyclopedia
{

// A creature race that lives in a sub-area, and how commonly (0, 1 or 2).
struct TSubAreaMonster
{
    uint16_t raceId = 0;
    int occurrence = 0;

    bool operator==(const TSubAreaMonster& Other) const
    {
        return raceId == Other.raceId && occurrence == Other.occurrence;
    }
};

} // namespace norva::cyclopedia
