#pragma once

#include "worldmap/worldmapcuboid.h"

namespace norva::test
{

// The cuboid of W by H by D fields whose first field is (X, Y, Z).
inline norva::worldmap::TWorldMapCuboid box(int X, int Y, int Z, int W, int H, int D)
{
    return norva::worldmap::TWorldMapCuboid(norva::worldmap::TWorldMapCoordinate(X, Y, Z),
                                            norva::worldmap::TWorldMapExtent(W, H, D));
}

} // namespace norva::test
