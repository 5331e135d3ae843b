#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapdirection.h"

#include <cstdint>
#include <vector>

namespace norva::minimap
{
class TMinimapTileStorage;
}

namespace norva::input
{

enum class EPathFinderResult : int32_t
{
    // Nothing to walk.
    NoMovement = 0,
    // The path leads to the destination, or to the field before an impassable destination.
    Complete = 1,
    // The path was cut off; the destination lies further.
    Partial = 2,
    DestinationAbove = -1,
    DestinationBelow = -2,
    DestinationOutOfRange = -3,
    NoWay = -4,
};

// The steps from the player's field towards a destination on the same floor, at most ten of them
// and none further than 8 columns or 6 rows from the player, planned on the waypoint costs the
// minimap keeps for the fields the player has seen (255 cannot be entered, 254 not seen yet) and
// around the fields it marks as blocked. A backward A* search from the destination over a grid
// of 223 x 223 nodes centred on the player; a diagonal step costs three times a straight one.
// Path is resized and filled; its first step leaves the player's field. The containers'
// TMyException leaves the function.
EPathFinderResult findPath(int32_t FromX, int32_t FromY, int32_t FromFloor, int32_t DestinationX,
                           int32_t DestinationY, int32_t DestinationFloor, bool AllowImpassableDestination,
                           std::vector<norva::worldmap::EWorldMapDirection>& Path, bool AllowDiagonalStep,
                           norva::minimap::TMinimapTileStorage& Provider);

// Both on the same floor and at most 110 fields apart in x and in y.
bool isWithinPathFindingRange(const norva::worldmap::TWorldMapCoordinate& A,
                              const norva::worldmap::TWorldMapCoordinate& B);

} // namespace norva::input
