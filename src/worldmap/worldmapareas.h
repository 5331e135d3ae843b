#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"

namespace norva::worldmap
{

// The boxes of fields that the server's map messages describe around a position (the position
// after the message's move). The full area is 18 x 14 fields: on the position's own floor it
// spans x - 8 to x + 9 and y - 6 to y + 7, every other floor sheared by one field per floor of
// difference. On the surface it holds the floors 0 to 7, underground the floors from two above
// the position down to two below it (fewer near the deepest floor 15). The first corner carries
// the shear of the area's first floor.
TWorldMapCuboid getFullMapArea(const TWorldMapCoordinate& Position);
// The edges of the full area that a step brings into view.
TWorldMapCuboid getLeftColumnArea(const TWorldMapCoordinate& Position);
TWorldMapCuboid getRightColumnArea(const TWorldMapCoordinate& Position);
TWorldMapCuboid getTopRowArea(const TWorldMapCoordinate& Position);
TWorldMapCuboid getBottomRowArea(const TWorldMapCoordinate& Position);
// The floors that come into view after going one floor up: the floors 0 to 5 back at the
// surface, the new top floor underground, nothing above the surface.
TWorldMapCuboid getTopFloorArea(const TWorldMapCoordinate& Position);
// The floors that come into view after going one floor down: the floors 8 to 10 just below the
// surface, the new deepest floor further down while it exists, nothing elsewhere.
TWorldMapCuboid getBottomFloorArea(const TWorldMapCoordinate& Position);

} // namespace norva::worldmap
