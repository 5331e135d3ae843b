// The coordinate and camera objects QML works with, the tutorial marker and target-selection
// items, and the texture atlas viewer's atlas size.
#include "qmlcomponents/mapqmltypes.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "qmlcomponents/textureatlasviewer.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "qmlcomponents/worldmapcameraqmltypes.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::qmlcomponents::TTargetSelectionQuickItem;
using norva::qmlcomponents::TTutorialMarkerQuickItem;
using norva::qmlcomponents::TWorldMapCameraQmlType;
using norva::qmlcomponents::TWorldMapCameraViewportQmlType;
using norva::qmlcomponents::TWorldMapCoordinateQmlType;
using norva::qmlcomponents::TWorldMapCuboidQmlType;
using norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType;
using norva::renderer::TWorldMapCamera;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapExtent;
using norva::worldmap::TWorldMapSubfieldCoordinate;

std::unique_ptr<TWorldMapCoordinateQmlType> field(int X, int Y, int Z)
{
    auto pCoordinate = std::make_unique<TWorldMapCoordinateQmlType>();
    pCoordinate->setCoordinate(TWorldMapCoordinate(X, Y, Z));
    return pCoordinate;
}

TWorldMapCoordinate valueOf(TWorldMapCoordinateQmlType* pCoordinate)
{
    std::unique_ptr<TWorldMapCoordinateQmlType> Owner(pCoordinate);
    return pCoordinate->getCoordinate();
}

TEST(WorldMapCoordinateQmlTypeTest, EqualsAndDistanceIgnoreFloorsAndTruncate)
{
    const auto pOrigin = field(0, 0, 7);
    EXPECT_FALSE(pOrigin->equals(nullptr));
    EXPECT_EQ(pOrigin->distanceTo(nullptr), 0);
    EXPECT_EQ(pOrigin->distanceTo(field(3, 4, 5).get()), 5);
    EXPECT_EQ(pOrigin->distanceTo(field(1, 1, 7).get()), 1);
    EXPECT_EQ(pOrigin->distanceTo(field(-6, 8, 0).get()), 10);
    EXPECT_TRUE(pOrigin->equals(field(0, 0, 7).get()));
    EXPECT_FALSE(pOrigin->equals(field(0, 0, 6).get()));

    TWorldMapSubfieldCoordinateQmlType Subfield;
    Subfield.setCoordinate(TWorldMapSubfieldCoordinate(33, 65, 7));
    TWorldMapSubfieldCoordinateQmlType Other;
    EXPECT_FALSE(Subfield.equals(nullptr));
    EXPECT_FALSE(Subfield.equals(&Other));
    Other.setSubfieldX(33);
    Other.setSubfieldY(65);
    Other.setZ(7);
    EXPECT_TRUE(Subfield.equals(&Other));
}

TEST(WorldMapCoordinateQmlTypeTest, OnlyRealChangesAreAnnounced)
{
    TWorldMapCoordinateQmlType Coordinate;
    QSignalSpy Changed(&Coordinate, &TWorldMapCoordinateQmlType::coordinateChanged);
    Coordinate.setX(0);
    Coordinate.setCoordinate(TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(Changed.count(), 0);
    Coordinate.setX(4);
    Coordinate.setX(4);
    Coordinate.setZ(7);
    EXPECT_EQ(Changed.count(), 2);

    TWorldMapSubfieldCoordinateQmlType Subfield;
    QSignalSpy SubfieldChanged(&Subfield, &TWorldMapSubfieldCoordinateQmlType::coordinateChanged);
    Subfield.setSubfieldY(0);
    Subfield.setSubfieldY(12);
    Subfield.setSubfieldY(12);
    EXPECT_EQ(SubfieldChanged.count(), 1);
}

TEST(WorldMapCoordinateQmlTypeTest, FactoriesHandObjectsToTheQmlEngine)
{
    std::unique_ptr<TWorldMapCoordinateQmlType> pField(
        norva::qmlcomponents::createWorldMapCoordinateQmlType(TWorldMapCoordinate(5, 6, 7)));
    EXPECT_EQ(pField->parent(), nullptr);
    EXPECT_EQ(QQmlEngine::objectOwnership(pField.get()), QQmlEngine::JavaScriptOwnership);
    EXPECT_EQ(pField->getCoordinate(), TWorldMapCoordinate(5, 6, 7));

    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pSubfield(
        norva::qmlcomponents::createWorldMapSubfieldCoordinateQmlType(TWorldMapSubfieldCoordinate(-3, 9, 2)));
    EXPECT_EQ(QQmlEngine::objectOwnership(pSubfield.get()), QQmlEngine::JavaScriptOwnership);
    EXPECT_EQ(pSubfield->getCoordinate(), TWorldMapSubfieldCoordinate(-3, 9, 2));
}

TEST(WorldMapCuboidQmlTypeTest, IndexRunsDownColumnsThenAcrossThenDownShearedFloors)
{
    const TWorldMapCuboidQmlType Cuboid(TWorldMapCuboid(TWorldMapCoordinate(100, 200, 6), TWorldMapExtent(3, 2, 2)));
    const struct
    {
        int Index;
        TWorldMapCoordinate Expected;
    } Cases[] = {
        {0, {100, 200, 6}}, {1, {100, 201, 6}}, {2, {101, 200, 6}}, {5, {102, 201, 6}},
        {6, {99, 199, 7}},  {11, {101, 200, 7}}, {12, {100, 200, 6}},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(valueOf(Cuboid.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(
                      Case.Index)),
                  Case.Expected)
            << "index " << Case.Index;
    }
    EXPECT_EQ(valueOf(Cuboid.getHighestTopLeftCoordinate()), TWorldMapCoordinate(100, 200, 6));
    EXPECT_EQ(valueOf(Cuboid.getLowestBottomRightCoordinate()), TWorldMapCoordinate(103, 202, 8));
    EXPECT_EQ(valueOf(Cuboid.getExtent()), TWorldMapCoordinate(3, 2, 2));
}

class CameraQmlTypeTest : public testing::Test
{
protected:
    CameraQmlTypeTest()
    {
        m_pCamera->setViewSize(320, 240);
        m_pCamera->setPosition(TWorldMapSubfieldCoordinate(1000, 2000, 7));
    }

    std::shared_ptr<TWorldMapCamera> m_pCamera = std::make_shared<TWorldMapCamera>();
    TWorldMapCameraQmlType m_Wrapper{m_pCamera};
};

TEST_F(CameraQmlTypeTest, ChangingTheFloorKeepsTheScreenPlaceAndClamps)
{
    QSignalSpy Changed(&m_Wrapper, &TWorldMapCameraQmlType::cameraViewportChanged);
    m_Wrapper.changeLayerWithIsometricProjection(5);
    EXPECT_EQ(m_pCamera->getPosition(), TWorldMapSubfieldCoordinate(1064, 2064, 5));
    EXPECT_GE(Changed.count(), 1);

    m_Wrapper.changeLayerWithIsometricProjection(20);
    EXPECT_EQ(m_pCamera->getPosition(), TWorldMapSubfieldCoordinate(1064 - 320, 2064 - 320, 15));

    Changed.clear();
    m_Wrapper.changeLayerWithIsometricProjection(15);
    EXPECT_EQ(m_pCamera->getPosition(), TWorldMapSubfieldCoordinate(744, 1744, 15));
    EXPECT_EQ(Changed.count(), 1);

    m_Wrapper.changeLayerWithIsometricProjection(-4);
    EXPECT_EQ(m_pCamera->getPosition().getZ(), 0);
}

TEST_F(CameraQmlTypeTest, CoordinateAtPointAndMovingByADistance)
{
    // The view's top-left corner shows map pixel (3231, 3231) on floor 7.
    m_pCamera->setPosition(TWorldMapSubfieldCoordinate(3231 - 224, 3231 - 224, 7));
    EXPECT_EQ(valueOf(m_Wrapper.coordinateAtPoint(QPoint(0, 0))), TWorldMapCoordinate(93, 93, 7));
    EXPECT_EQ(valueOf(m_Wrapper.coordinateAtPoint(QPoint(64, 0))), TWorldMapCoordinate(95, 93, 7));

    m_pCamera->setScaleFactor(2.0f);
    m_Wrapper.setReferencePoint(QPoint(160, 120));
    const TWorldMapSubfieldCoordinate Before = m_pCamera->mapViewPointToSubfieldCoordinate(QPoint(160, 120));
    m_Wrapper.moveDistanceRelativeToReferencePoint(QPoint(40, -20));
    const TWorldMapSubfieldCoordinate After = m_pCamera->mapViewPointToSubfieldCoordinate(QPoint(160, 120));
    EXPECT_EQ(After, TWorldMapSubfieldCoordinate(Before.getX() + 20, Before.getY() - 10, 7));
}

TEST_F(CameraQmlTypeTest, TopLeftCoordinateFollowsAndMovesTheCamera)
{
    TWorldMapSubfieldCoordinateQmlType* pTopLeft = m_Wrapper.getTopLeftSubfieldCoordinate();
    EXPECT_EQ(pTopLeft->getCoordinate(), TWorldMapSubfieldCoordinate(1000, 2000, 7));

    QSignalSpy Changed(&m_Wrapper, &TWorldMapCameraQmlType::cameraViewportChanged);
    pTopLeft->setSubfieldX(1500);
    EXPECT_EQ(m_pCamera->getPosition(), TWorldMapSubfieldCoordinate(1500, 2000, 7));
    EXPECT_GE(Changed.count(), 1);

    TWorldMapSubfieldCoordinateQmlType Written;
    Written.setCoordinate(TWorldMapSubfieldCoordinate(10, 20, 6));
    m_Wrapper.setTopLeftSubfieldCoordinate(&Written);
    m_Wrapper.setTopLeftSubfieldCoordinate(nullptr);
    EXPECT_EQ(m_pCamera->getPosition(), TWorldMapSubfieldCoordinate(10, 20, 6));
    EXPECT_EQ(m_Wrapper.getTopLeftSubfieldCoordinate()->getCoordinate(), TWorldMapSubfieldCoordinate(10, 20, 6));
}

TEST_F(CameraQmlTypeTest, DelayedCentringMovesOnTheNextEventLoopTurn)
{
    TWorldMapSubfieldCoordinateQmlType Target;
    Target.setCoordinate(TWorldMapSubfieldCoordinate(5000, 6000, 7));
    m_Wrapper.centerAtSubfieldCoordinateDelayed(&Target);
    Target.setSubfieldX(0);
    EXPECT_EQ(m_pCamera->getPosition(), TWorldMapSubfieldCoordinate(1000, 2000, 7));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pCamera->mapViewPointToSubfieldCoordinate(QPoint(160, 120)), TWorldMapSubfieldCoordinate(5000, 6000, 7));
}

TEST(CameraViewportQmlTypeTest, NullArgumentsSizeAndFloorRange)
{
    TWorldMapCameraViewportQmlType Viewport;
    EXPECT_EQ(Viewport.convertCoordinateToStretchedPixelCoordinate(nullptr), QPoint(-1, -1));
    EXPECT_EQ(Viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(nullptr), QPoint(-1, -1));

    Viewport.setSize(QSize(0, 300));
    EXPECT_EQ(Viewport.getSize(), QSize(0, 0));
    Viewport.setSize(QSize(640, 480));
    EXPECT_EQ(Viewport.getSize(), QSize(640, 480));

    Viewport.setBottomLayer(8);
    QSignalSpy Changed(&Viewport, &TWorldMapCameraViewportQmlType::viewportChanged);
    Viewport.setTopLayer(10);
    EXPECT_EQ(Viewport.getTopLayer(), 10);
    EXPECT_EQ(Viewport.getBottomLayer(), 10);
    EXPECT_GE(Changed.count(), 1);
}

TEST(CameraViewportQmlTypeTest, ConversionsRoundTripThroughTheCentre)
{
    TWorldMapCameraViewportQmlType Viewport;
    Viewport.setSize(QSize(640, 480));
    Viewport.setScaleFactor(2.0f);
    TWorldMapSubfieldCoordinateQmlType Center;
    Center.setCoordinate(TWorldMapSubfieldCoordinate(3200, 6400, 7));
    Viewport.setCenterSubfieldCoordinate(&Center);

    EXPECT_EQ(Viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(&Center), QPoint(320, 240));
    // The centre lies on the top-left corner of field (100, 200).
    const auto pField = field(100, 200, 7);
    EXPECT_EQ(Viewport.convertCoordinateToStretchedPixelCoordinate(pField.get()), QPoint(320, 240));
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pBack(
        Viewport.convertToWorldMapSubfieldCoordinate(QPoint(330, 250)));
    EXPECT_EQ(pBack->getCoordinate(), TWorldMapSubfieldCoordinate(3205, 6405, 7));

    // The point under (0, 0) moves to (100, 50).
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pCorner(Viewport.getCenterLayerTopLeftSubfieldCoordinate());
    Viewport.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(pCorner.get(), QPoint(100, 50));
    EXPECT_EQ(Viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(pCorner.get()), QPoint(100, 50));

    Viewport.translateToLayer(5);
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pNewCenter(Viewport.getCenterSubfieldCoordinate());
    EXPECT_EQ(pNewCenter->getZ(), 5);
    EXPECT_EQ(pNewCenter->getSubfieldX(), 3200 - 50 + 64);
}

TEST(MapQmlTypesTest, QmlCreatesCoordinatesButNotCameras)
{
    norva::qmlcomponents::registerMapQmlTypes();
    QQmlEngine Engine;
    QQmlComponent Component(&Engine);
    Component.setData("import QtQml 2.12\nimport com.orlwick.qmlcomponents 1.0\n"
                      "QtObject {\n"
                      "  property WorldMapCoordinate a: WorldMapCoordinate { x: 3; y: 4; z: 7 }\n"
                      "  property WorldMapCoordinate b: WorldMapCoordinate { z: 5 }\n"
                      "  property int distance: a.distanceTo(b)\n"
                      "  property var volume: viewport.volume\n"
                      "  property WorldMapCameraViewport viewport: WorldMapCameraViewport {}\n"
                      "}\n",
                      QUrl("qrc:/test/coordinates.qml"));
    std::unique_ptr<QObject> pObject(Component.create());
    ASSERT_NE(pObject, nullptr) << Component.errorString().toStdString();
    EXPECT_EQ(pObject->property("distance").toInt(), 5);
    EXPECT_NE(qvariant_cast<QObject*>(pObject->property("volume")), nullptr);

    QQmlComponent Camera(&Engine);
    Camera.setData("import QtQml 2.12\nimport com.orlwick.qmlcomponents 1.0\nWorldMapCamera {}\n",
                   QUrl("qrc:/test/camera.qml"));
    EXPECT_TRUE(Camera.isError());
    EXPECT_TRUE(Camera.errorString().contains("can not instantiate WorldMapCamera in qml"))
        << Camera.errorString().toStdString();
}

TEST(TutorialMarkerQuickItemTest, MarkerIdAnnouncesRealChanges)
{
    TTutorialMarkerQuickItem Marker;
    QSignalSpy Changed(&Marker, &TTutorialMarkerQuickItem::markerIDChanged);
    Marker.setMarkerID(0);
    Marker.setMarkerID(12);
    Marker.setMarkerID(12);
    EXPECT_EQ(Marker.getMarkerID(), 12);
    EXPECT_EQ(Changed.count(), 1);
}

TEST(TutorialMarkerQuickItemTest, CollectsVisibleMarkersInStackingOrder)
{
    // The root is a marker itself; a panel holds a nested marker; two markers share an id.
    TTutorialMarkerQuickItem Root;
    auto* pPanel = new QQuickItem(&Root);
    pPanel->setZ(1);
    auto* pInPanel = new TTutorialMarkerQuickItem(pPanel);
    pInPanel->setMarkerID(3);
    auto* pFirst = new TTutorialMarkerQuickItem(&Root);
    pFirst->setMarkerID(7);
    auto* pSecond = new TTutorialMarkerQuickItem(&Root);
    pSecond->setMarkerID(7);
    auto* pNested = new TTutorialMarkerQuickItem(pSecond);

    using TMarkers = std::vector<TTutorialMarkerQuickItem*>;
    EXPECT_EQ(norva::qmlcomponents::findAllTutorialMarkers(&Root), (TMarkers{pInPanel, pNested, pSecond, pFirst}));

    pPanel->setVisible(false);
    EXPECT_EQ(norva::qmlcomponents::findAllTutorialMarkers(&Root), (TMarkers{pNested, pSecond, pFirst}));
    pPanel->setVisible(true);
    EXPECT_EQ(norva::qmlcomponents::findAllTutorialMarkers(&Root).front(), pInPanel);
    EXPECT_TRUE(norva::qmlcomponents::findAllTutorialMarkers(nullptr).empty());
}

TEST(TargetSelectionQuickItemTest, ReportsTheReleasePointInItemCoordinatesTruncated)
{
    QQuickItem Root;
    auto* pFrame = new QQuickItem(&Root);
    pFrame->setPosition(QPointF(60, 30));
    auto* pTarget = new TTargetSelectionQuickItem(pFrame);
    pTarget->setPosition(QPointF(40, 20));
    pTarget->setSize(QSizeF(200, 100));
    QSignalSpy Selected(pTarget, &TTargetSelectionQuickItem::targetSelected);

    pTarget->selectTargetAtScenePosition(QPointF(100.7, 50.2));
    pTarget->selectTargetAtScenePosition(QPointF(150.9, 99.99));
    ASSERT_EQ(Selected.count(), 2);
    EXPECT_EQ(Selected.at(0), (QList<QVariant>{0, 0}));
    EXPECT_EQ(Selected.at(1), (QList<QVariant>{50, 49}));
}

TEST(TextureAtlasViewerTest, AtlasSizeComesFromTheEnvironment)
{
    const struct
    {
        const char* Value;
        int Expected;
    } Cases[] = {{"2048", 2048}, {"1024", 1024}, {"big", 512}, {"0x800", 512}, {"", 512}, {nullptr, 512}};
    norva::qmlcomponents::TTextureAtlasViewer Viewer;
    for (const auto& Case : Cases)
    {
        if (Case.Value == nullptr)
        {
            qunsetenv("QSG_ATLAS_WIDTH");
        }
        else
        {
            qputenv("QSG_ATLAS_WIDTH", Case.Value);
        }
        qputenv("QSG_ATLAS_HEIGHT", "300");
        EXPECT_EQ(Viewer.getAtlasWidth(), Case.Expected) << (Case.Value ? Case.Value : "(unset)");
        EXPECT_EQ(Viewer.getAtlasHeight(), 300);
    }
    qunsetenv("QSG_ATLAS_WIDTH");
    qunsetenv("QSG_ATLAS_HEIGHT");
    EXPECT_EQ(Viewer.getAtlasHeight(), 512);
}

} // namespace
