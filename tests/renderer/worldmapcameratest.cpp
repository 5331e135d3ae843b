#include "renderer/worldmapcamera.h"
#include "renderer/worldmapcameraviewport.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{

using norva::renderer::TWorldMapCamera;
using norva::renderer::TWorldMapCameraViewport;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapExtent;
using norva::worldmap::TWorldMapSubfieldCoordinate;

TEST(WorldMapCameraTest, ANewCameraIsTheIdentityAtTheOriginAndCoversNoField)
{
    const auto pCamera = std::make_shared<TWorldMapCamera>();
    QSignalSpy Changed(pCamera.get(), &TWorldMapCamera::cameraViewportChanged);
    QSignalSpy Initialized(pCamera.get(), &TWorldMapCamera::geometryIntialized);
    EXPECT_EQ(pCamera->parent(), nullptr);
    EXPECT_FLOAT_EQ(pCamera->getScaleFactor(), 1.0f);
    EXPECT_EQ(pCamera->getPosition(), TWorldMapSubfieldCoordinate(0, 0, 0));
    EXPECT_EQ(pCamera->getReferencePoint(), QPoint(0, 0));
    EXPECT_EQ(pCamera->getReferenceCoordinate(), TWorldMapSubfieldCoordinate(0, 0, 0));
    EXPECT_EQ(pCamera->getViewWidth(), -1);
    EXPECT_EQ(pCamera->getViewHeight(), -1);
    EXPECT_FALSE(pCamera->isGeometryInitialized());
    EXPECT_TRUE(pCamera->getScaledViewMatrix().isIdentity());
    EXPECT_TRUE(pCamera->getUnscaledViewMatrix().isIdentity());
    EXPECT_EQ(pCamera->mapViewPointToSubfieldCoordinate(QPoint(37, 5)), TWorldMapSubfieldCoordinate(37, 5, 0));
    EXPECT_EQ(pCamera->getVisibleArea().getExtent(), TWorldMapExtent(0, 0, 1));

    // The matrices it starts with are those of the origin at scale 1: nothing changes.
    pCamera->updateMatrices();
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Initialized.count(), 0);
}

TEST(WorldMapCameraTest, ViewPointsMapToTheNearestMapPixel)
{
    TWorldMapCamera Camera;
    Camera.setScaleFactor(3.0f);
    // 2 / 3 of a map pixel rounds up, 1 / 3 down.
    EXPECT_EQ(Camera.mapViewPointToSubfieldCoordinate(QPoint(2, 1)), TWorldMapSubfieldCoordinate(1, 0, 0));
    Camera.setPosition(TWorldMapSubfieldCoordinate(320, 640, 7));
    EXPECT_EQ(Camera.mapViewPointToSubfieldCoordinate(QPoint(2, 4)), TWorldMapSubfieldCoordinate(321, 641, 7));
}

TEST(WorldMapCameraTest, PositionPutsItsMapPixelInTheTopLeftCorner)
{
    TWorldMapCamera Camera;
    QSignalSpy Changed(&Camera, &TWorldMapCamera::cameraViewportChanged);
    Camera.setPosition(TWorldMapSubfieldCoordinate(320, 160, 7));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Camera.getScaledViewMatrix().map(QPointF(320 + 224, 160 + 224)), QPointF(0, 0));
    EXPECT_EQ(Camera.getUnscaledViewMatrix().map(QPointF(320 + 224, 160 + 224)), QPointF(0, 0));
    EXPECT_EQ(Camera.mapViewPointToSubfieldCoordinate(QPoint(10, 40)), TWorldMapSubfieldCoordinate(330, 200, 7));

    Camera.setPosition(TWorldMapSubfieldCoordinate(320, 160, 7));
    EXPECT_EQ(Changed.count(), 1) << "an unchanged position announces nothing";

    Camera.setViewSize(480, 352);
    const TWorldMapCuboid Area = Camera.getVisibleArea();
    EXPECT_EQ(Area, TWorldMapCuboid(TWorldMapCoordinate(10, 5, 7), TWorldMapExtent(15, 11, 1)));
    EXPECT_EQ(Camera.mapAreaToViewRect(Area), QRect(0, 0, 480, 352));
    EXPECT_EQ(Camera.getVisibleAreaOnGroundFloor(), Area) << "already on the ground floor";

    Camera.setPosition(TWorldMapSubfieldCoordinate(320, 160, 5));
    EXPECT_EQ(Camera.getVisibleAreaOnGroundFloor(),
              TWorldMapCuboid(TWorldMapCoordinate(8, 3, 7), TWorldMapExtent(15, 11, 1)));
}

TEST(WorldMapCameraTest, ZoomKeepsTheMapPointUnderTheReferencePoint)
{
    TWorldMapCamera Camera;
    Camera.setPosition(TWorldMapSubfieldCoordinate(1000, 2000, 7));
    const QPoint Reference(237, 151);
    Camera.setReferencePoint(Reference);
    const TWorldMapSubfieldCoordinate Under = Camera.getReferenceCoordinate();
    EXPECT_EQ(Under, TWorldMapSubfieldCoordinate(1237, 2151, 7));

    for (const float Scale : {2.0f, 1.5f, 0.75f, 3.0f})
    {
        Camera.setScaleFactor(Scale);
        const TWorldMapSubfieldCoordinate Now = Camera.mapViewPointToSubfieldCoordinate(Reference);
        EXPECT_LE(std::abs(Now.getX() - Under.getX()), 1) << Scale;
        EXPECT_LE(std::abs(Now.getY() - Under.getY()), 1) << Scale;
        const QPointF Mapped = Camera.getScaledViewMatrix().map(QPointF(Under.getX() + 224, Under.getY() + 224));
        EXPECT_NEAR(Mapped.x(), Reference.x(), Scale + 0.01) << Scale;
    }
    // The unscaled matrix ignores the zoom.
    EXPECT_EQ(Camera.getUnscaledViewMatrix().map(
                  QPointF(Camera.getPosition().getX() + 224, Camera.getPosition().getY() + 224)),
              QPointF(0, 0));
}

TEST(WorldMapCameraTest, GeometryIsAnnouncedOnceAndDelayedCentringWaitsForTheEventLoop)
{
    TWorldMapCamera Camera;
    QSignalSpy Initialized(&Camera, &TWorldMapCamera::geometryIntialized);
    Camera.setViewSize(200, 100);
    Camera.setViewSize(300, 100);
    EXPECT_EQ(Initialized.count(), 1);
    EXPECT_TRUE(Camera.isGeometryInitialized());

    Camera.centerSubfieldCoordinateDelayed(TWorldMapSubfieldCoordinate(500, 600, 7));
    EXPECT_EQ(Camera.getPosition(), TWorldMapSubfieldCoordinate(0, 0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(Camera.mapViewPointToSubfieldCoordinate(QPoint(150, 50)), TWorldMapSubfieldCoordinate(500, 600, 7));
}

TEST(WorldMapCameraViewportTest, FloorRangeIsClampedAndHoldsTheCentre)
{
    TWorldMapCameraViewport Viewport;
    QSignalSpy Changed(&Viewport, &TWorldMapCameraViewport::viewportChanged);
    Viewport.setLayerRange(9, 3);
    EXPECT_EQ(Viewport.getTopFloor(), 9);
    EXPECT_EQ(Viewport.getBottomFloor(), 9);
    EXPECT_EQ(Viewport.getCenter().getZ(), 9) << "the centre's floor follows the range";
    Viewport.setLayerRange(-4, 20);
    EXPECT_EQ(Viewport.getTopFloor(), 0);
    EXPECT_EQ(Viewport.getBottomFloor(), 15);
    Viewport.setLayerRange(5, 7);

    const int Before = Changed.count();
    Viewport.setCenter(TWorldMapSubfieldCoordinate(100, 100, 12));
    EXPECT_EQ(Viewport.getCenter(), TWorldMapSubfieldCoordinate(100, 100, 7));
    EXPECT_EQ(Changed.count(), Before + 1);
    Viewport.setCenter(TWorldMapSubfieldCoordinate(100, 100, 9));
    EXPECT_EQ(Changed.count(), Before + 1) << "clamped to the same centre: nothing changed";
}

TEST(WorldMapCameraViewportTest, ExtentCountsAFieldCutByTheViewEdgeButNotOneEndingOnIt)
{
    struct TCase
    {
        const char* Name;
        int Width;
        int Height;
        TWorldMapSubfieldCoordinate Center;
        TWorldMapCuboid Expected;
    };
    const std::vector<TCase> Cases = {
        // Map pixels 1174..1274 x 1192..1256 on floor 7: fields 29.x to 32.8, 30.x to 32.25.
        {"edges inside fields",
         100,
         64,
         {1000, 1000, 7},
         TWorldMapCuboid(TWorldMapCoordinate(29, 30, 7), TWorldMapExtent(4, 3, 1))},
        // Map pixels 1216..1280 x 1216..1280: exactly fields 31 and 32.
        {"edges on field borders",
         64,
         64,
         {1024, 1024, 7},
         TWorldMapCuboid(TWorldMapCoordinate(31, 31, 7), TWorldMapExtent(2, 2, 1))},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TWorldMapCameraViewport Viewport;
        Viewport.setLayerRange(7, 7);
        Viewport.setSize(Case.Width, Case.Height);
        Viewport.setCenter(Case.Center);
        EXPECT_EQ(Viewport.getVolume(), Case.Expected);
        EXPECT_EQ(Viewport.getVisibleExtent(), Case.Expected.getExtent());
    }

    TWorldMapCameraViewport Wide;
    Wide.setLayerRange(5, 7);
    Wide.setSize(64, 64);
    Wide.setCenter(TWorldMapSubfieldCoordinate(1024, 1024, 7));
    Wide.setAdditionalColumns(1, 2);
    Wide.setAdditionalRows(3, 4);
    // Fields are counted on the top floor 5: map pixels 1216..1280 less 160 are fields 33 to 35.
    EXPECT_EQ(Wide.getVolume(), TWorldMapCuboid(TWorldMapCoordinate(33 - 1, 33 - 3, 5), TWorldMapExtent(5, 9, 3)));

    TWorldMapCameraViewport Empty;
    EXPECT_EQ(Empty.getVolume(), TWorldMapCuboid()) << "no size, no volume";
}

TEST(WorldMapCameraViewportTest, ZoomAtPointKeepsTheMapPointUnderIt)
{
    TWorldMapCameraViewport Viewport;
    Viewport.setLayerRange(7, 7);
    Viewport.setSize(640, 480);
    Viewport.setCenter(TWorldMapSubfieldCoordinate(3200, 3200, 7));
    const QPoint Point(500, 100);
    const QPointF MapBefore = Viewport.getViewMatrix().inverted().map(QPointF(Point));
    for (const float Scale : {2.0f, 0.5f, 1.25f})
    {
        Viewport.zoomAtPoint(Scale, Point);
        EXPECT_FLOAT_EQ(Viewport.getScaleFactor(), Scale);
        const QPointF ViewNow = Viewport.getViewMatrix().map(MapBefore);
        EXPECT_NEAR(ViewNow.x(), Point.x(), Scale + 0.01) << Scale;
        EXPECT_NEAR(ViewNow.y(), Point.y(), Scale + 0.01) << Scale;
    }
}

} // namespace
