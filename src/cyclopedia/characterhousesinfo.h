#pragma once

#include <cstdint>

namespace norva::cyclopedia
{

// The character's own houses as the game server counts them.
struct TCharacterHousesInfo
{
    // Seconds since 1970-01-01 UTC.
    uint32_t timestamp = 0;
    uint8_t overallCount = 0;
    // Houses and flats.
    uint8_t houseCount = 0;
    uint8_t guildHallCount = 0;
};

} // namespace norva::cyclopedia
