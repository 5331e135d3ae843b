#include "generatedworld.h"

#include <gtest/gtest.h>

namespace
{

using norva::test::TGeneratedWorld;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapExtent;

// The viewport's window is 18 x 14 fields, from 8 west and 6 north of the player; on a floor d
// levels above the player's it lies d fields further east and south.
TEST(RenderVolumeProviderTest, TheVolumeStartsAtTheFirstFloorVisibleFromThePlayer)
{
    struct TCase
    {
        const char* Name;
        TWorldMapCoordinate Player;
        bool Roof;
        TWorldMapCuboid Expected;
    };
    const std::vector<TCase> Cases = {
        {"in the open",
         {100, 100, 7},
         false,
         TWorldMapCuboid(TWorldMapCoordinate(99, 101, 0), TWorldMapExtent(18, 14, 8))},
        {"under a roof",
         {100, 100, 7},
         true,
         TWorldMapCuboid(TWorldMapCoordinate(92, 94, 7), TWorldMapExtent(18, 14, 1))},
        {"below ground",
         {100, 100, 10},
         false,
         TWorldMapCuboid(TWorldMapCoordinate(94, 96, 8), TWorldMapExtent(18, 14, 5))},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TGeneratedWorld World;
        World.put(TGeneratedWorld::Ground, Case.Player);
        if (Case.Roof)
        {
            World.put(TGeneratedWorld::Ground,
                      TWorldMapCoordinate(Case.Player.getX(), Case.Player.getY(), Case.Player.getZ() - 1));
        }
        World.pViewport->setCenterField(Case.Player);
        World.pVolume->update();
        EXPECT_EQ(World.pVolume->getVolume(), Case.Expected);
        EXPECT_EQ(World.pVolume->getVisibleFloor(), Case.Player.getZ());
    }
}

} // namespace
