#pragma once

#include <cstdint>

namespace norva::cyclopedia
{

// How many houses a character may hold.
struct THousesLimits
{
    uint8_t overallLimit = 0;
    uint8_t houseLimit = 0;
    uint8_t guildHallLimit = 0;
};

} // namespace norva::cyclopedia
