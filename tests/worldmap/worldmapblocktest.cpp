// The boxes of fields the server describes around a position.
#include "cuboidbox.h"
#include "worldmap/worldmapareas.h"

#include <gtest/gtest.h>

using namespace norva::worldmap;
using norva::test::box;

namespace
{

TEST(WorldMapBlocks, visibleBlockPerFloor)
{
    struct Case
    {
        int z;
        TWorldMapCuboid expected;
    };
    const Case cases[] = {
        {7, box(99, 101, 0, 18, 14, 8)},  {0, box(92, 94, 0, 18, 14, 8)},   {8, box(94, 96, 6, 18, 14, 5)},
        {13, box(94, 96, 11, 18, 14, 5)}, {14, box(94, 96, 12, 18, 14, 4)}, {15, box(94, 96, 13, 18, 14, 3)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(getFullMapArea(TWorldMapCoordinate(100, 100, c.z)), c.expected);
    }
    EXPECT_EQ(getFullMapArea(TWorldMapCoordinate(100, 100, 18)).getFieldCount(), 0);
}

TEST(WorldMapBlocks, rowsAndColumnsAreTheEdgesOfTheVisibleBlock)
{
    EXPECT_EQ(getTopRowArea(TWorldMapCoordinate(100, 99, 7)), box(99, 100, 0, 18, 1, 8));
    EXPECT_EQ(getRightColumnArea(TWorldMapCoordinate(101, 100, 8)), box(112, 96, 6, 1, 14, 5));
    EXPECT_EQ(getBottomRowArea(TWorldMapCoordinate(100, 101, 7)), box(99, 115, 0, 18, 1, 8));
    EXPECT_EQ(getLeftColumnArea(TWorldMapCoordinate(99, 100, 7)), box(98, 101, 0, 1, 14, 8));
}

TEST(WorldMapBlocks, floorsThatComeIntoViewAfterAFloorChange)
{
    // Going up: to the surface, underground, and above the surface.
    EXPECT_EQ(getTopFloorArea(TWorldMapCoordinate(101, 101, 7)), box(100, 102, 0, 18, 14, 6));
    EXPECT_EQ(getTopFloorArea(TWorldMapCoordinate(101, 101, 9)), box(95, 97, 7, 18, 14, 1));
    EXPECT_EQ(getTopFloorArea(TWorldMapCoordinate(101, 101, 4)).getFieldCount(), 0);
    // Going down: just below the surface, deeper, and too deep or above ground.
    EXPECT_EQ(getBottomFloorArea(TWorldMapCoordinate(99, 99, 8)), box(91, 93, 8, 18, 14, 3));
    EXPECT_EQ(getBottomFloorArea(TWorldMapCoordinate(99, 99, 10)), box(89, 91, 12, 18, 14, 1));
    EXPECT_EQ(getBottomFloorArea(TWorldMapCoordinate(99, 99, 13)), box(89, 91, 15, 18, 14, 1));
    EXPECT_EQ(getBottomFloorArea(TWorldMapCoordinate(99, 99, 14)).getFieldCount(), 0);
    EXPECT_EQ(getBottomFloorArea(TWorldMapCoordinate(99, 99, 7)).getFieldCount(), 0);
}

} // namespace
