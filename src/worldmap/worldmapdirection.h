#pragma once

namespace norva::worldmap
{

// The client's own step directions, clockwise from north; the protocol numbers steps differently.
enum class EWorldMapDirection
{
    NORTH = 0,
    NORTHEAST = 1,
    EAST = 2,
    SOUTHEAST = 3,
    SOUTH = 4,
    SOUTHWEST = 5,
    WEST = 6,
    NORTHWEST = 7,
};

} // namespace norva::worldmap
