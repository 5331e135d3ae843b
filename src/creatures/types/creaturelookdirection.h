#pragma once

#include <cstdint>

namespace norva::creatures
{

// Where a creature faces; also the outfits' pattern column.
enum ECreatureLookDirection : std::uint8_t
{
    NORTH = 0,
    EAST = 1,
    SOUTH = 2,
    WEST = 3,
};

} // namespace norva::creatures
