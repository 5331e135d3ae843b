#include "minimap/minimapvisiblearea.h"

#include "config/sidebaroptions.h"
#include "config/sidebarpanelsoptions.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace
{

using norva::minimap::TMinimapVisibleArea;
using norva::worldmap::TWorldMapCoordinate;

// The field counts, the pixel transform and the origin rounding at every zoom level.
TEST(MinimapVisibleAreaTest, FieldsAndPixelsFollowEachZoomLevel)
{
    struct TCase
    {
        int ZoomSteps; // from level 0: positive zooms in, negative zooms out
        float Scale;
        int Width;
        int Height;
    };
    // An item of 106 by 50 pixels.
    const TCase Cases[] = {
        {-1, 0.5F, 212, 100},
        {0, 1.0F, 106, 50},
        {1, 2.0F, 53, 25},
        {2, 4.0F, 27, 13}, // 26.5 and 12.5 round away from zero
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.ZoomSteps);
        TMinimapVisibleArea Area;
        Area.setItemSize(106, 50);
        for (int Step = 0; Step < Case.ZoomSteps; ++Step)
            Area.zoomIn();
        for (int Step = 0; Step > Case.ZoomSteps; --Step)
            Area.zoomOut();
        Area.centerOn(TWorldMapCoordinate(32000, 31000, 7));

        EXPECT_FLOAT_EQ(Area.getScale(), Case.Scale);
        EXPECT_EQ(Area.getExtent().getX(), Case.Width);
        EXPECT_EQ(Area.getExtent().getY(), Case.Height);
        EXPECT_EQ(Area.getOrigin(), TWorldMapCoordinate(32000 - Case.Width / 2, 31000 - Case.Height / 2, 7));
        EXPECT_EQ(Area.getCenter(), TWorldMapCoordinate(32000, 31000, 7));
        EXPECT_EQ(Area.getBottomRight(),
                  TWorldMapCoordinate(Area.getOrigin().getX() + Case.Width, Area.getOrigin().getY() + Case.Height, 7));

        // The top-left field starts at item pixel 0 and every field is Scale pixels wide.
        EXPECT_EQ(Area.mapItemPointToCoordinate(0, 0), Area.getOrigin());
        const int CentreX = qRound(0.5 * Case.Scale);
        EXPECT_EQ(Area.mapCoordinateToItemPoint(Area.getOrigin().getX(), Area.getOrigin().getY()),
                  QPoint(CentreX, CentreX));
        // The centre of a field, rounded to the nearest pixel; from two pixels per field on, that
        // pixel lies inside the field again.
        const QPoint Centre = Area.mapCoordinateToItemPoint(32000, 31000);
        EXPECT_EQ(Centre.x(), qRound((32000 - Area.getOrigin().getX() + 0.5) * Case.Scale));
        EXPECT_EQ(Centre.y(), qRound((31000 - Area.getOrigin().getY() + 0.5) * Case.Scale));
        if (Case.Scale >= 2.0F)
        {
            EXPECT_EQ(Area.mapItemPointToCoordinate(Centre.x(), Centre.y()), TWorldMapCoordinate(32000, 31000, 7));
        }
        // One item pixel left of the centre field's left edge lies in the field before it (at
        // scales below 1 a pixel spans two fields, so step two pixels there).
        const int EdgeX = static_cast<int>((32000 - Area.getOrigin().getX()) * Case.Scale);
        EXPECT_EQ(Area.mapItemPointToCoordinate(EdgeX, 0).getX(), 32000);
        EXPECT_EQ(Area.mapItemPointToCoordinate(EdgeX - 1, 0).getX(), Case.Scale < 1.0F ? 31998 : 31999);
    }
}

TEST(MinimapVisibleAreaTest, ZoomStopsAtBothEndsAndTinyItemsStillShowFields)
{
    TMinimapVisibleArea Area;
    Area.setItemSize(1, 1);
    for (int Step = 0; Step < 4; ++Step)
        Area.zoomOut();
    EXPECT_FLOAT_EQ(Area.getZoomLevel(), -1.0F);
    EXPECT_EQ(Area.getExtent().getX(), 2);
    EXPECT_EQ(Area.getExtent().getY(), 2);
    for (int Step = 0; Step < 6; ++Step)
        Area.zoomIn();
    EXPECT_FLOAT_EQ(Area.getZoomLevel(), 2.0F);
    EXPECT_FLOAT_EQ(Area.getScale(), 4.0F);
}

TEST(MinimapVisibleAreaTest, FloorsAndMovesStayInsideTheWorld)
{
    TMinimapVisibleArea Area;
    Area.setItemSize(100, 80);
    Area.centerOn(TWorldMapCoordinate(50, 40, 7));
    ASSERT_EQ(Area.getOrigin(), TWorldMapCoordinate(0, 0, 7));

    Area.moveX(-3);
    Area.moveY(-1);
    EXPECT_EQ(Area.getOrigin(), TWorldMapCoordinate(0, 0, 7));
    Area.moveX(70000);
    Area.moveY(70000);
    EXPECT_EQ(Area.getOrigin(), TWorldMapCoordinate(65535 - 100, 65535 - 80, 7));
    Area.moveX(-35);
    EXPECT_EQ(Area.getOrigin().getX(), 65535 - 135);

    // Each floor keeps the fields and the pixel transform; only the floor changes.
    const QMatrix4x4 Matrix = Area.getMatrix();
    for (int Floor = 0; Floor <= 15; ++Floor)
    {
        Area.setFloor(Floor);
        EXPECT_EQ(Area.getFloor(), Floor);
        EXPECT_EQ(Area.mapItemPointToCoordinate(0, 0).getZ(), Floor);
        EXPECT_EQ(Area.getMatrix(), Matrix);
    }
    Area.changeFloor(+1);
    EXPECT_EQ(Area.getFloor(), 15);
    Area.setFloor(0);
    Area.changeFloor(-1);
    EXPECT_EQ(Area.getFloor(), 0);
    Area.setFloor(-4);
    EXPECT_EQ(Area.getFloor(), 0);
    Area.setFloor(99);
    EXPECT_EQ(Area.getFloor(), 15);
}

TEST(MinimapVisibleAreaTest, MarkerMarginAndTileOverlap)
{
    TMinimapVisibleArea Area;
    Area.setItemSize(20, 10);
    Area.centerOn(TWorldMapCoordinate(1010, 2005, 7)); // origin (1000, 2000), 20 by 10 fields
    ASSERT_EQ(Area.getOrigin(), TWorldMapCoordinate(1000, 2000, 7));

    struct TCase
    {
        TWorldMapCoordinate Field;
        bool Contained;
    };
    const TCase Cases[] = {
        {{995, 2000, 7}, true},   {{994, 2000, 7}, false},  {{1025, 2000, 7}, true}, {{1026, 2000, 7}, false},
        {{1000, 1995, 7}, true},  {{1000, 1994, 7}, false}, {{1000, 2015, 7}, true}, {{1000, 2016, 7}, false},
        {{1010, 2005, 6}, false}, {{1010, 2005, 8}, false},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(Area.containsWithMargin(Case.Field), Case.Contained)
            << Case.Field.getX() << "," << Case.Field.getY() << "," << Case.Field.getZ();
    }

    EXPECT_TRUE(Area.intersectsTile(TWorldMapCoordinate(768, 1792, 7)));   // reaches x 1023, y 2047
    EXPECT_TRUE(Area.intersectsTile(TWorldMapCoordinate(1012, 2009, 7)));  // starts inside the last row
    EXPECT_FALSE(Area.intersectsTile(TWorldMapCoordinate(744, 2000, 7)));  // ends at x 999
    EXPECT_FALSE(Area.intersectsTile(TWorldMapCoordinate(1020, 2000, 7))); // starts right of the view
    EXPECT_FALSE(Area.intersectsTile(TWorldMapCoordinate(1000, 2010, 7))); // starts below the view
    EXPECT_FALSE(Area.intersectsTile(TWorldMapCoordinate(768, 1792, 6)));
}

TEST(MinimapVisibleAreaTest, ZoomLevelComesFromAndGoesBackToTheSidebarOptions)
{
    const auto pOptions = std::make_shared<norva::config::TSidebarOptions>();
    norva::config::TSidebarPanelsOptions Stored = pOptions->getSidebarPanelsOptions();
    Stored.minimapZoomLevel = 1.0F;
    Stored.minimizeInventory = true;
    pOptions->setSidebarPanelsOptions(Stored);

    TMinimapVisibleArea Area;
    Area.setItemSize(100, 100);
    Area.zoomIn(); // without options nothing is written
    EXPECT_FLOAT_EQ(pOptions->getSidebarPanelsOptions().minimapZoomLevel, 1.0F);

    Area.setSidebarOptions(pOptions);
    EXPECT_FLOAT_EQ(Area.getZoomLevel(), 1.0F);
    EXPECT_EQ(Area.getExtent().getX(), 50);

    Area.zoomIn();
    Area.zoomIn();
    EXPECT_FLOAT_EQ(pOptions->getSidebarPanelsOptions().minimapZoomLevel, 2.0F);
    EXPECT_TRUE(pOptions->getSidebarPanelsOptions().minimizeInventory);

    // A change made elsewhere (another window, a loaded file) reaches the view.
    Stored = pOptions->getSidebarPanelsOptions();
    Stored.minimapZoomLevel = -1.0F;
    pOptions->setSidebarPanelsOptions(Stored);
    EXPECT_EQ(Area.getExtent().getX(), 200);

    Area.setSidebarOptions(nullptr);
    Area.zoomIn();
    EXPECT_FLOAT_EQ(pOptions->getSidebarPanelsOptions().minimapZoomLevel, -1.0F);
}

} // namespace
