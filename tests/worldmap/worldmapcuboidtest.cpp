#include "worldmap/worldmapcuboid.h"
#include "cuboidbox.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace norva::worldmap;
using norva::test::box;

namespace
{

TEST(WorldMapCuboid, constructorsKeepTheEndCornerInStepWithTheExtent)
{
    const TWorldMapCuboid empty;
    EXPECT_EQ(empty.getHighestTopLeftCoordinate(), TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(empty.getExtent(), TWorldMapExtent(0, 0, 0));

    const TWorldMapCuboid field(TWorldMapCoordinate(5, 6, 7));
    EXPECT_EQ(field.getLowestBottomRightCoordinate(), TWorldMapCoordinate(6, 7, 8));
    EXPECT_EQ(field.getExtent(), TWorldMapExtent(1, 1, 1));

    EXPECT_EQ(box(1, 2, 3, 4, 5, 6).getLowestBottomRightCoordinate(), TWorldMapCoordinate(5, 7, 9));
}

TEST(WorldMapCuboid, validity)
{
    EXPECT_TRUE(box(0, 0, 0, 1, 1, 1).isValid());
    EXPECT_FALSE(box(0, 0, 0, 1, 0, 1).isValid());
    EXPECT_FALSE(box(0, -1, 5, 2, 2, 2).isValid());
    EXPECT_TRUE(box(1, -1, 5, 2, 2, 2).isValid()) << "the corner test is lexicographic";
    EXPECT_FALSE(box(-1, 5, 5, 2, 2, 2).isValid());
}

TEST(WorldMapCuboid, intersection)
{
    // Overlap.
    EXPECT_EQ(box(0, 0, 0, 10, 10, 2).intersected(box(5, 6, 1, 10, 10, 5)), box(5, 6, 1, 5, 4, 1));
    // Touching faces keep the maximum corner with a zero extent value.
    EXPECT_EQ(box(0, 0, 0, 10, 10, 1).intersected(box(10, 0, 0, 5, 5, 1)), box(10, 0, 0, 0, 5, 1));
    // Disjoint boxes give the all-zero box.
    EXPECT_EQ(box(0, 0, 0, 10, 10, 1).intersected(box(20, 0, 0, 5, 5, 1)), TWorldMapCuboid());
    // Restricting to floors also drops negative x and y.
    EXPECT_EQ(box(-5, -5, 0, 10, 10, 16).restrictedToFloors(7, 2), box(0, 0, 7, 5, 5, 2));
}

TEST(WorldMapCuboid, centreAndProjection)
{
    EXPECT_EQ(box(10, 20, 7, 4, 1, 1).getCenter(), TWorldMapCoordinate(12, 20, 7));
    EXPECT_EQ(box(10, 20, 7, 1, 1, 1).getCenter(), TWorldMapCoordinate(10, 20, 7));
    EXPECT_EQ(box(10, 20, 7, 3, 4, 5).projectToFloor(5), box(12, 22, 5, 3, 4, 1));
}

TEST(WorldMapCuboid, scanOrderRunsRowsThenColumnsThenShearedFloors)
{
    const TWorldMapCuboid cuboid = box(100, 200, 6, 2, 3, 2);
    ASSERT_EQ(cuboid.getFieldCount(), 12);
    // Rising floors: first floor first, rows vary fastest.
    EXPECT_EQ(cuboid.getFieldAtScanIndex(0, false), TWorldMapCoordinate(100, 200, 6));
    EXPECT_EQ(cuboid.getFieldAtScanIndex(1, false), TWorldMapCoordinate(100, 201, 6));
    EXPECT_EQ(cuboid.getFieldAtScanIndex(3, false), TWorldMapCoordinate(101, 200, 6));
    EXPECT_EQ(cuboid.getFieldAtScanIndex(6, false), TWorldMapCoordinate(99, 199, 7));
    // Falling floors: the deepest floor first.
    EXPECT_EQ(cuboid.getFieldAtScanIndex(0, true), TWorldMapCoordinate(99, 199, 7));
    EXPECT_EQ(cuboid.getFieldAtScanIndex(11, true), TWorldMapCoordinate(101, 202, 6));
    EXPECT_EQ(box(0, 0, 0, 0, 5, 5).getFieldCount(), 0);
    EXPECT_EQ(box(0, 0, 0, 5, -1, 5).getFieldCount(), 0);
}

TEST(WorldMapCoordinate, orderArithmeticAndSubfields)
{
    EXPECT_LT(TWorldMapCoordinate(1, 9, 9), TWorldMapCoordinate(2, 0, 0));
    EXPECT_LT(TWorldMapCoordinate(1, 1, 9), TWorldMapCoordinate(1, 2, 0));
    EXPECT_LT(TWorldMapCoordinate(1, 1, 1), TWorldMapCoordinate(1, 1, 2));
    EXPECT_FALSE(TWorldMapCoordinate(1, 1, 1) < TWorldMapCoordinate(1, 1, 1));
    EXPECT_EQ(TWorldMapCoordinate(1, 2, 3) + TWorldMapExtent(-1, 1, 2), TWorldMapCoordinate(0, 3, 5));
    EXPECT_EQ(TWorldMapSubfieldCoordinate(TWorldMapCoordinate(2, 3, 7)), TWorldMapSubfieldCoordinate(80, 112, 7));
}

TEST(WorldMapCoordinate, sumGoesThroughTheVirtualOperatorOfTheBase)
{
    const ::shared::TExtent extent(3, -4, 1);
    const ::shared::TCoordinate& base = extent;
    const ::shared::TCoordinate sum = base + ::shared::TCoordinate(1, 1, 1);
    EXPECT_EQ(sum, ::shared::TCoordinate(4, -3, 2));
    // Kinds of the same values compare equal, and the order is shared by all of them.
    EXPECT_EQ(TWorldMapSubfieldExtent(1, 2, 3), ::shared::TExtent(1, 2, 3));
    EXPECT_LT(TWorldMapExtent(0, 5, 0), ::shared::TExtent(1, 0, 0));
    const std::unique_ptr<::shared::TCoordinate> owned = std::make_unique<TWorldMapSubfieldExtent>(7, 8, 9);
    EXPECT_EQ(owned->getZ(), 9);
}

TEST(WorldMapDirection, singleStepsBothWays)
{
    for (int value = 0; value < 8; ++value)
    {
        const auto direction = static_cast<EWorldMapDirection>(value);
        EXPECT_EQ(directionOfSingleStep(TWorldMapExtent(direction)), direction);
    }
    EXPECT_EQ(TWorldMapExtent(EWorldMapDirection::NORTHEAST), TWorldMapExtent(1, -1, 0));
    EXPECT_EQ(TWorldMapExtent(EWorldMapDirection::WEST), TWorldMapExtent(-1, 0, 0));
    EXPECT_EQ(TWorldMapExtent(static_cast<EWorldMapDirection>(8)), TWorldMapExtent(0, 0, 0));

    for (const TWorldMapExtent& extent : {TWorldMapExtent(0, 0, 0), TWorldMapExtent(1, 0, 1)})
    {
        EXPECT_THROW(directionOfSingleStep(extent), std::invalid_argument);
    }
    try
    {
        directionOfSingleStep(TWorldMapExtent(2, 0, 0));
        FAIL() << "no exception";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "2,0,0 cannot be mapped to a single step!");
    }
}

TEST(WorldMapCoordinate, streams)
{
    std::ostringstream stream;
    stream << TWorldMapExtent(-1, 2, 3);
    EXPECT_EQ(stream.str(), "-1,2,3");
    QString text;
    QDebug(&text) << TWorldMapCoordinate(4, 5, 6);
    EXPECT_EQ(text.trimmed(), QString("4 , 5 , 6"));
}

} // namespace
