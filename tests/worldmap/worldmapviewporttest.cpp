#include "worldmap/worldmapviewport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapExtent;
using norva::worldmap::TWorldMapSubfieldCoordinate;
using norva::worldmap::TWorldMapViewport;

TEST(WorldMapViewport, StartsConsistentAndCentringOnItsOwnCentreAnnouncesNothing)
{
    TWorldMapViewport Viewport;
    QSignalSpy Changed(&Viewport, &TWorldMapViewport::worldMapVolumeChanged);
    EXPECT_EQ(Viewport.getWorldMapVolume(), TWorldMapCuboid({0, 0, 0}, {18, 14, 8}));
    EXPECT_EQ(Viewport.getCenterField(), TWorldMapCoordinate(8, 6, 4));
    Viewport.setCenter({256, 192, 4});
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Viewport.getWorldMapVolume(), TWorldMapCuboid({0, 0, 0}, {18, 14, 8}));
}

TEST(WorldMapViewport, TheVolumeFollowsTheCentreWithTheFloorsAboveOrAroundIt)
{
    const struct
    {
        int Floor;
        int FirstFloor;
        int Depth;
    } Cases[] = {
        {7, 0, 8}, {0, 0, 8}, {8, 8, 3}, {9, 8, 4}, {10, 8, 5}, {13, 11, 5}, {15, 13, 3},
    };
    for (const auto& Case : Cases)
    {
        TWorldMapViewport Viewport;
        QSignalSpy Changed(&Viewport, &TWorldMapViewport::worldMapVolumeChanged);
        Viewport.setCenterField({100, 100, Case.Floor});
        EXPECT_EQ(Viewport.getWorldMapVolume(), TWorldMapCuboid({92, 94, Case.FirstFloor}, {18, 14, Case.Depth}))
            << "floor " << Case.Floor;
        EXPECT_EQ(Changed.count(), 1) << "floor " << Case.Floor;
        EXPECT_EQ(Viewport.getFloor(), Case.Floor);
    }
}

TEST(WorldMapViewport, OnlyAnotherFieldOrFloorRangeIsAnnounced)
{
    TWorldMapViewport Viewport;
    Viewport.setCenterField({100, 100, 7});
    QSignalSpy Changed(&Viewport, &TWorldMapViewport::worldMapVolumeChanged);

    // Within the same field: the centre moves, the volume stays.
    Viewport.setCenter({100 * 32 + 31, 100 * 32 + 5, 7});
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Viewport.getCenterSubfield(), TWorldMapSubfieldCoordinate(3231, 3205, 7));
    // Another floor above ground keeps floors 0 to 7.
    Viewport.setCenterField({100, 100, 5});
    EXPECT_EQ(Changed.count(), 0);
    Viewport.setCenterField({101, 100, 5});
    EXPECT_EQ(Changed.count(), 1);
    Viewport.setCenterField({101, 100, 9});
    EXPECT_EQ(Changed.count(), 2);
}

TEST(WorldMapViewport, TheViewSizeSetsWidthAndHeightWithTheMargins)
{
    TWorldMapViewport Viewport;
    QSignalSpy Changed(&Viewport, &TWorldMapViewport::worldMapVolumeChanged);
    Viewport.setViewSize(480, 352);
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Viewport.getWorldMapVolume().getExtent(), TWorldMapExtent(18, 14, 8));
    Viewport.setViewSize(481, 352);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Viewport.getWorldMapVolume().getExtent(), TWorldMapExtent(19, 14, 8));
    // The first corner waits for the next centring.
    EXPECT_EQ(Viewport.getWorldMapVolume().getHighestTopLeftCoordinate(), TWorldMapCoordinate(0, 0, 0));
    Viewport.setCenterField({100, 100, 7});
    // 16 visible columns: 8 of them and the left margin lie left of the centre.
    EXPECT_EQ(Viewport.getWorldMapVolume().getHighestTopLeftCoordinate(), TWorldMapCoordinate(91, 94, 0));
    Viewport.setViewSize(0, 0);
    EXPECT_EQ(Viewport.getWorldMapVolume().getExtent(), TWorldMapExtent(3, 3, 8));
}

TEST(WorldMapViewport, MarginsLayTheVolumeOutAnewSilently)
{
    TWorldMapViewport Viewport;
    Viewport.setCenterField({100, 100, 10});
    QSignalSpy Changed(&Viewport, &TWorldMapViewport::worldMapVolumeChanged);
    Viewport.setHorizontalMargins(0, 0);
    EXPECT_EQ(Viewport.getWorldMapVolume(), TWorldMapCuboid({93, 94, 8}, {15, 14, 8}));
    Viewport.setVerticalMargins(3, 1);
    EXPECT_EQ(Viewport.getWorldMapVolume(), TWorldMapCuboid({93, 92, 8}, {15, 15, 8}));
    EXPECT_EQ(Changed.count(), 0);
}

TEST(WorldMapViewport, VisibleAreaAndTopLeftPixels)
{
    TWorldMapViewport Viewport;
    Viewport.setCenter({100 * 32 + 10, 100 * 32 + 20, 7});
    EXPECT_EQ(Viewport.getVisibleArea(), TWorldMapCuboid({93, 95, 7}, {15, 11, 1}));
    // The volume starts at (92, 94, 0); the visible part one field in, with the pixel offset.
    EXPECT_EQ(Viewport.getVisibleTopLeftSubfield(), TWorldMapSubfieldCoordinate(93 * 32 + 10, 95 * 32 + 20, 0));
    EXPECT_EQ(Viewport.getTopLeftSubfield(), TWorldMapSubfieldCoordinate(3210 - 7 * 32, 3220 - 5 * 32, 7));
}

} // namespace
