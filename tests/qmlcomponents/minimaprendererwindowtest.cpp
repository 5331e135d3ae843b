// The minimap renderer item in a real window, drawing the tiles of a minimap tile storage that
// the test fills with its own fields.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/renderer/minimaprenderinfostorage.h"
#include "protobuf/assets/map.pb.h"
#include "qmlcomponents/mapqmltypes.h"
#include "qmlcomponents/minimap/minimaprendererqmltypes.h"
#include "qmlcomponents/minimap/minimaprendererquickitem.h"
#include "renderer/commands/opacityscenegraphdrawcommand.h"
#include "renderer/framepulse.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"
#include "support/display.h"
#include "support/englishtexts.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::minimap::TMinimapTile;
using norva::minimap::TMinimapTileID;
using norva::minimap::TMinimapTileStorage;
using norva::qmlcomponents::TMinimapRendererQuickItem;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapSubfieldCoordinate;

// Tiles come only from the storage: nothing is on disk.
class TNoDiskIO : public norva::minimap::TMinimapDiskIO
{
public:
    TNoDiskIO()
        : TMinimapDiskIO(nullptr)
    {
    }
    void startLoadingTile(TMinimapTileID) override {}
    void startSavingTile(std::shared_ptr<TMinimapTile>) override {}
    void startLoadingMarkers() override {}
    void startSavingMarkers(std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent>) override {}
    void waitForPendingOperations() override {}
};

const QColor Grass(0, 204, 0);
const QColor Sand(255, 204, 102);

bool nearAt(const QImage& Image, int X, int Y, const QColor& Expected)
{
    const QColor Actual = Image.pixelColor(X, Y);
    const bool Near = std::abs(Actual.red() - Expected.red()) <= 8 &&
                      std::abs(Actual.green() - Expected.green()) <= 8 &&
                      std::abs(Actual.blue() - Expected.blue()) <= 8;
    if (!Near)
    {
        ADD_FAILURE() << "pixel (" << X << ", " << Y << ") is " << Actual.name().toStdString() << ", expected "
                      << Expected.name().toStdString();
    }
    return Near;
}

class MinimapRendererWindowTest : public testing::Test
{
protected:
    MinimapRendererWindowTest()
    {
        norva::test::requireDisplay();
        norva::qmlcomponents::registerMapQmlTypes();
        norva::qmlcomponents::registerMinimapRendererQmlTypes();

        // Fields 1000..1009 of floor 7 are grass, 1010..1019 sand, rows 1000..1014; one field of
        // floor 8 below would show only if lower floors were drawn.
        m_pTiles->setCurrentFloor(7);
        for (int X = 1000; X < 1020; ++X)
        {
            for (int Y = 1000; Y < 1015; ++Y)
            {
                m_pTiles->setFieldData(TWorldMapCoordinate(X, Y, 7), X < 1010 ? Grass : Sand, 100, false, false);
            }
        }
        m_pTileManager = std::make_shared<norva::minimap::TMinimapTileManager>(std::make_shared<TNoDiskIO>(), m_pTiles);
        auto pResolver = std::make_shared<norva::sprites::TSpriteResolver>(
            std::make_shared<norva::sprites::TSpritesheetManager>(
                std::make_shared<norva::sprites::TSpritesheetDecompressorSynchronous>(),
                std::make_shared<norva::sprites::TSpritesheetCache>(2)),
            m_pTileManager);
        m_pTextures = std::make_unique<norva::renderer::TSpriteTextureProvider>(&m_View, pResolver);
        m_View.engine()->rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pTextures.get());
        m_View.setColor(Qt::white);
        m_View.resize(160, 120);
    }

    TMinimapRendererQuickItem* createItem(const QByteArray& Qml)
    {
        QQmlComponent Component(m_View.engine());
        Component.setData("import QtQuick 2.12\nimport com.orlwick.qmlcomponents 1.0\n" + Qml,
                          QUrl("qrc:/test/minimap.qml"));
        auto* pItem = qobject_cast<TMinimapRendererQuickItem*>(Component.create());
        EXPECT_NE(pItem, nullptr) << Component.errorString().toStdString();
        if (pItem != nullptr)
        {
            pItem->setParent(m_View.contentItem());
            pItem->setParentItem(m_View.contentItem());
        }
        return pItem;
    }

    QImage showAndGrab()
    {
        norva::test::TFrameCounter Frames(m_View);
        m_View.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_View));
        // A few frames: the first tree is built once the item has its window and size.
        for (int Frame = 0; Frame < 3; ++Frame)
        {
            m_View.update();
            EXPECT_TRUE(Frames.waitForMore()) << "no frame rendered";
        }
        return m_View.grabWindow();
    }

    std::shared_ptr<TMinimapTileStorage> m_pTiles = std::make_shared<TMinimapTileStorage>();
    std::shared_ptr<norva::minimap::TMinimapTileManager> m_pTileManager;
    QQuickView m_View;
    std::unique_ptr<norva::renderer::TSpriteTextureProvider> m_pTextures;
};

TEST_F(MinimapRendererWindowTest, DrawsTheStoredTilesThroughTheCamera)
{
    TMinimapRendererQuickItem* pItem =
        createItem("MinimapRenderer { width: 160; height: 120; tileType: MinimapRenderer.LocalMinimap }");
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->getTileType(), TMinimapRendererQuickItem::LocalMinimap);
    pItem->getRenderInfoStorage()->setMinimapTileStorage(m_pTiles);

    // A quarter scale: one field is 8 view pixels; the view starts at field (998, 998).
    pItem->getCamera()->setScaleFactor(0.25f);
    pItem->getRenderInfoStorage()->getCamera()->setPosition(TWorldMapSubfieldCoordinate(998 * 32, 998 * 32, 7));

    const QImage Frame = showAndGrab();
    ASSERT_FALSE(Frame.isNull());
    EXPECT_EQ(pItem->getRenderInfoStorage()->getCamera()->getViewWidth(), 160);
    // Unexplored fields and the background are black.
    nearAt(Frame, 4, 4, Qt::black);
    nearAt(Frame, 2 * 8 + 40, 2 * 8 + 40, Grass);
    nearAt(Frame, 2 * 8 + 120, 2 * 8 + 40, Sand);
    nearAt(Frame, 2 * 8 + 79, 2 * 8 + 100, Grass);
    nearAt(Frame, 2 * 8 + 81, 2 * 8 + 100, Sand);
    nearAt(Frame, 4, 60, Qt::black);

    // Moving the camera through its QML wrapper, from the point it was told to hold, shows other
    // fields on the next frame.
    pItem->getCamera()->setProperty("referencePoint", QPoint(80, 60));
    QMetaObject::invokeMethod(pItem->getCamera(), "moveDistanceRelativeToReferencePoint", Q_ARG(QPoint, QPoint(40, 0)));
    const QImage Moved = showAndGrab();
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Frame.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/minimap.png");
        Moved.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/minimap-moved.png");
    }
    nearAt(Moved, 2 * 8 + 39, 2 * 8 + 100, Grass);
    nearAt(Moved, 2 * 8 + 41, 2 * 8 + 100, Sand);
}

TEST_F(MinimapRendererWindowTest, OtherTileTypesDrawTheirBackgroundAndResizeReachesTheCamera)
{
    TMinimapRendererQuickItem* pItem =
        createItem("MinimapRenderer { width: 100; height: 80; tileType: MinimapRenderer.Minimap }");
    ASSERT_NE(pItem, nullptr);
    QSignalSpy Initialised(pItem->getRenderInfoStorage()->getCamera().get(),
                           &norva::renderer::TWorldMapCamera::geometryIntialized);
    pItem->setSize(QSizeF(120, 90));
    pItem->setSize(QSizeF(150, 100));
    EXPECT_EQ(Initialised.count(), 0) << "the first size came from QML";
    EXPECT_EQ(pItem->getRenderInfoStorage()->getCamera()->getViewWidth(), 150);
    EXPECT_EQ(pItem->getRenderInfoStorage()->getCamera()->getViewHeight(), 100);

    const QImage Frame = showAndGrab();
    nearAt(Frame, 50, 50, QColor(51, 102, 153));
    nearAt(Frame, 155, 110, Qt::white);
}

// A storage that names one area and one sub-area over the fields around (1000, 1000, 7).
class TCaptionStorage : public norva::minimap::TMinimapRenderInfoStorage
{
public:
    std::vector<norva::worldmap::TGenericWorldMapAreaData> collectAreaCaptionEntries() override
    {
        norva::worldmap::TAreaWorldMapAreaData Area;
        Area.areaId = 11;
        Area.name = QStringLiteral("Northwood");
        Area.color = QColor(255, 0, 0);
        Area.imminentRaidLevel = 2;
        norva::worldmap::TSubAreaWorldMapAreaData SubArea;
        SubArea.subAreaId = 12;
        SubArea.name = QStringLiteral("Old Mill");
        SubArea.donationFlag = true;
        const norva::worldmap::TWorldMapArea Fields(TWorldMapCoordinate(1000, 1000, 7),
                                                    norva::worldmap::TWorldMapExtent(40, 20, 1));
        return {{Fields, Area}, {Fields, SubArea}};
    }
};

class TCaptionedMinimapItem : public TMinimapRendererQuickItem
{
public:
    explicit TCaptionedMinimapItem(std::shared_ptr<TCaptionStorage> pStorage)
        : TMinimapRendererQuickItem(std::move(pStorage), nullptr)
    {
    }
};

TEST_F(MinimapRendererWindowTest, AreaCaptionsFollowTheZoomAndReportClicks)
{
    const norva::test::TEnglishTexts Texts;
    auto* pItem = new TCaptionedMinimapItem(std::make_shared<TCaptionStorage>());
    QQmlEngine::setContextForObject(pItem, m_View.engine()->rootContext());
    pItem->setParent(m_View.contentItem());
    pItem->setParentItem(m_View.contentItem());
    pItem->setSize(QSizeF(160, 120));
    pItem->setTileType(TMinimapRendererQuickItem::LocalMinimap);
    const auto pCamera = pItem->getRenderInfoStorage()->getCamera();
    QSignalSpy Clicked(pItem, &TMinimapRendererQuickItem::areaClicked);

    // Opacity of the area's and the sub-area's caption by scale; -1 for no caption.
    const struct
    {
        float Scale;
        double Area;
        double SubArea;
    } Cases[] = {
        {0.03125f, 1.0, -1.0}, {0.02f, 1.0, -1.0}, {0.0625f, -1.0, 1.0}, {0.1f, -1.0, 1.0}, {0.046875f, 0.5, 0.5}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Scale);
        pCamera->setScaleFactor(Case.Scale);
        // The area's first field at view point (8, 8).
        pCamera->setPosition(
            TWorldMapSubfieldCoordinate(1000 * 32 - qRound(8 / Case.Scale), 1000 * 32 - qRound(8 / Case.Scale), 7));
        showAndGrab();
        const auto& Captions = pItem->getAreaCaptions();
        const auto opacityOf = [&Captions](std::uint16_t Id)
        {
            const auto Found = Captions.find(Id);
            return Found == Captions.end() ? -1.0 : double(Found->second->getOpacity());
        };
        EXPECT_NEAR(opacityOf(11), Case.Area, 0.01);
        EXPECT_NEAR(opacityOf(12), Case.SubArea, 0.01);
    }

    // Zoomed out: the area's caption item lies over the area and reports a click on it.
    pCamera->setScaleFactor(0.03125f);
    pCamera->setPosition(TWorldMapSubfieldCoordinate(1000 * 32 - 8 * 32, 1000 * 32 - 8 * 32, 7));
    showAndGrab();
    ASSERT_EQ(pItem->getAreaCaptions().size(), 1u);
    const std::shared_ptr<norva::qmlcomponents::TAreaCaptionController> pCaption = pItem->getAreaCaptions().at(11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pCaption->getItem() != nullptr; }, 20000)) << "caption never created";
    QQuickItem* pCaptionItem = pCaption->getItem();
    EXPECT_EQ(pCaptionItem->parentItem(), pItem);
    EXPECT_EQ(pCaptionItem->property("controller").value<QObject*>(), pCaption.get());
    EXPECT_EQ(pCaptionItem->position(), QPointF(8, 8));
    EXPECT_EQ(pCaptionItem->size(), QSizeF(40, 20));
    EXPECT_EQ(pCaption->getCaption(), QStringLiteral("Northwood"));
    EXPECT_EQ(pCaption->getCaptionColor(), QStringLiteral("#ff0000"));
    EXPECT_EQ(pCaption->getNumberOfImminentRaids(), 2);
    // Below the name the caption says how many raids are about to come.
    const auto* pRaids = pCaptionItem->findChild<QQuickItem*>(QStringLiteral("areaCaptionRaids"));
    ASSERT_NE(pRaids, nullptr);
    EXPECT_TRUE(pRaids->isVisible());
    EXPECT_EQ(pRaids->property("text").toString(), QStringLiteral("Imminent raids: 2"));
    const auto* pName = pCaptionItem->findChild<QQuickItem*>(QStringLiteral("areaCaptionText"));
    ASSERT_NE(pName, nullptr);
    EXPECT_GE(pRaids->y(), pName->y() + pName->height());

    // The name is wider than its area; near either edge of the view it stays whole inside it.
    for (const int AreaLeft : {8, -30, 140})
    {
        SCOPED_TRACE(AreaLeft);
        pCamera->setPosition(TWorldMapSubfieldCoordinate(1000 * 32 - qRound(AreaLeft / 0.03125f),
                                                         1000 * 32 - qRound(8 / 0.03125f), 7));
        showAndGrab();
        ASSERT_EQ(pCaptionItem->x(), AreaLeft);
        ASSERT_GT(pName->width(), pCaptionItem->width());
        const QPointF NameLeft = pName->mapToItem(pItem, QPointF(0, 0));
        EXPECT_GE(NameLeft.x(), 0);
        EXPECT_LE(NameLeft.x() + pName->width(), pItem->width());
    }
    pCamera->setPosition(TWorldMapSubfieldCoordinate(1000 * 32 - 8 * 32, 1000 * 32 - 8 * 32, 7));
    showAndGrab();

    QTest::mouseClick(&m_View, Qt::LeftButton, Qt::NoModifier, QPoint(28, 18));
    ASSERT_EQ(Clicked.count(), 1);
    const auto Data = Clicked.at(0).at(0).value<norva::cyclopedia::TAreaData>();
    EXPECT_TRUE(Data.isArea);
    EXPECT_EQ(Data.areaId, 11);
    EXPECT_EQ(Data.name, QStringLiteral("Northwood"));

    // Switching captions off removes them at the next polish; on again makes new ones.
    pItem->setShowAreaCaptions(false);
    showAndGrab();
    EXPECT_TRUE(pItem->getAreaCaptions().empty());
    pItem->setShowAreaCaptions(true);
    showAndGrab();
    ASSERT_EQ(pItem->getAreaCaptions().size(), 1u);
    EXPECT_NE(pItem->getAreaCaptions().at(11), pCaption);
}

// Two areas of two fields each, three fields apart around (1000, 1000, 7): zoomed out, their
// names are far wider than the gap between them.
class TNeighbourAreasStorage : public norva::minimap::TMinimapRenderInfoStorage
{
public:
    std::vector<norva::worldmap::TGenericWorldMapAreaData> collectAreaCaptionEntries() override
    {
        std::vector<norva::worldmap::TGenericWorldMapAreaData> Entries;
        const std::pair<int, const char*> Areas[] = {{21, "Mill Meadow"}, {22, "Mill Yard"}};
        for (const auto& [Id, Name] : Areas)
        {
            norva::worldmap::TAreaWorldMapAreaData Area;
            Area.areaId = std::uint16_t(Id);
            Area.name = QString::fromLatin1(Name);
            Area.color = QColor(255, 255, 255);
            Entries.push_back({norva::worldmap::TWorldMapArea(TWorldMapCoordinate(1000 + (Id - 21) * 3, 1000, 7),
                                                              norva::worldmap::TWorldMapExtent(2, 2, 1)),
                               Area});
        }
        return Entries;
    }
};

class TNeighbourAreasMinimapItem : public TMinimapRendererQuickItem
{
public:
    TNeighbourAreasMinimapItem()
        : TMinimapRendererQuickItem(std::make_shared<TNeighbourAreasStorage>(), nullptr)
    {
    }
};

TEST_F(MinimapRendererWindowTest, NeighbouringAreaNamesStayApartAndInsideTheView)
{
    auto* pItem = new TNeighbourAreasMinimapItem();
    QQmlEngine::setContextForObject(pItem, m_View.engine()->rootContext());
    pItem->setParent(m_View.contentItem());
    pItem->setParentItem(m_View.contentItem());
    pItem->setSize(QSizeF(160, 120));
    pItem->setTileType(TMinimapRendererQuickItem::LocalMinimap);
    const auto pCamera = pItem->getRenderInfoStorage()->getCamera();
    pCamera->setScaleFactor(0.03125f);
    QSignalSpy Clicked(pItem, &TMinimapRendererQuickItem::areaClicked);

    // The areas' top edge in the view: room below them, none below, and half out at the top.
    for (const int AreaTop : {40, 112, -1})
    {
        SCOPED_TRACE(AreaTop);
        pCamera->setPosition(TWorldMapSubfieldCoordinate(1000 * 32 - 60 * 32, 1000 * 32 - AreaTop * 32, 7));
        showAndGrab();
        ASSERT_EQ(pItem->getAreaCaptions().size(), 2u);
        std::vector<QRectF> Names;
        for (const std::uint16_t Id : {21, 22})
        {
            const auto pCaption = pItem->getAreaCaptions().at(Id);
            ASSERT_TRUE(QTest::qWaitFor([&] { return pCaption->getItem() != nullptr; }, 20000));
            showAndGrab();
            const auto* pName = pCaption->getItem()->findChild<QQuickItem*>(QStringLiteral("areaCaptionText"));
            ASSERT_NE(pName, nullptr);
            ASSERT_FALSE(pName->property("text").toString().isEmpty());
            Names.push_back(pName->mapRectToItem(pItem, QRectF(0, 0, pName->width(), pName->height())));
        }
        EXPECT_FALSE(Names[0].intersects(Names[1])) << "names written over each other";
        for (const QRectF& Name : Names)
        {
            EXPECT_GE(Name.top(), 0);
            EXPECT_LE(Name.bottom(), pItem->height());
            EXPECT_GE(Name.left(), 0);
            EXPECT_LE(Name.right(), pItem->width());
        }
        // A click on the name that moved aside reports its own area.
        QTest::mouseClick(&m_View, Qt::LeftButton, Qt::NoModifier, Names[1].center().toPoint());
        ASSERT_EQ(Clicked.count(), 1);
        EXPECT_EQ(Clicked.takeFirst().at(0).value<norva::cyclopedia::TAreaData>().areaId, 22);
    }
}

TEST_F(MinimapRendererWindowTest, ShownZonesKeepTheTreeRebuildingEveryFrame)
{
    // Sub-area 3 of the map covers the fields (0, 0) to (3, 3) of floor 7, where the camera looks.
    norva::protobuf::map::Map Map;
    norva::protobuf::map::Area* pArea = Map.add_areas();
    pArea->set_area_id(3);
    pArea->set_area_type(norva::protobuf::map::AREA_TYPE_SUBAREA);
    norva::protobuf::map::MapFile* pShape = Map.add_resource_files();
    pShape->set_file_type(norva::protobuf::map::MAP_FILE_TYPE_SUBAREA);
    pShape->set_file_name("zone.png");
    pShape->mutable_top_left_coordinate()->set_z(7);
    pShape->set_fields_width(4);
    pShape->set_fields_height(4);
    pShape->set_area_id(3);
    auto pStaticData = std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr);
    const std::string Bytes = Map.SerializePartialAsString();
    pStaticData->loadMap(QByteArray(Bytes.data(), int(Bytes.size())));

    TMinimapRendererQuickItem* pItem = createItem("MinimapRenderer { width: 100; height: 100; showZones: true }");
    ASSERT_NE(pItem, nullptr);
    const auto pStorage = pItem->getRenderInfoStorage();
    pStorage->setCyclopediaMapStaticDataStorage(pStaticData);
    pStorage->getCamera()->setPosition(TWorldMapSubfieldCoordinate(0, 0, 7));
    pStorage->setSelectedAreaIds({3});
    showAndGrab();
    ASSERT_TRUE(pItem->getProvider()->isPulsing());

    // The zones take the pulse value of the frame their tree was built for.
    const auto zonesOpacityAfterFrame = [this, pItem](float Pulse)
    {
        norva::renderer::setFramePulseValue(Pulse);
        showAndGrab();
        QCoreApplication::processEvents();
        const auto& Root =
            dynamic_cast<const norva::renderer::TScenegraphDrawCommandWithChilds&>(*pItem->getDrawCommand());
        const auto& Camera =
            dynamic_cast<const norva::renderer::TScenegraphDrawCommandWithChilds&>(*Root.getChildren().at(1));
        return dynamic_cast<const norva::renderer::TOpacityScenegraphDrawCommand&>(*Camera.getChildren().at(1))
            .getOpacity();
    };
    zonesOpacityAfterFrame(0.3f);
    EXPECT_FLOAT_EQ(zonesOpacityAfterFrame(0.45f), 0.45f) << "the pulsing zones were not rebuilt";
    EXPECT_FLOAT_EQ(zonesOpacityAfterFrame(0.5f), 0.5f);

    // Without zones nothing pulses, and frames without a change keep the tree.
    pStorage->setSelectedAreaIds({});
    const float Calm = zonesOpacityAfterFrame(0.4f);
    EXPECT_FALSE(pItem->getProvider()->isPulsing());
    EXPECT_FLOAT_EQ(zonesOpacityAfterFrame(0.2f), Calm) << "the tree was rebuilt without a change";
}

TEST_F(MinimapRendererWindowTest, WithoutASessionTheMapChoicesReadDefaultsAndIgnoreWrites)
{
    TMinimapRendererQuickItem* pItem = createItem("MinimapRenderer { width: 50; height: 50 }");
    ASSERT_NE(pItem, nullptr);
    QSignalSpy Changed(pItem, &TMinimapRendererQuickItem::propertyChanged);
    pItem->setShowNPCMarkers(true);
    pItem->setShowPassages(true);
    pItem->setShowHouses(true);
    pItem->setLevelSeparator(50);
    pItem->setMinimapMarkersFilter({true, true});
    pItem->setUserSelectedTileType(TMinimapRendererQuickItem::Minimap);
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_FALSE(pItem->getShowNPCMarkers());
    EXPECT_FALSE(pItem->getShowPassages());
    EXPECT_FALSE(pItem->getShowHouses());
    EXPECT_EQ(pItem->getLevelSeparator(), 0);
    EXPECT_EQ(pItem->getMinimapMarkersFilter(),
              QVector<bool>(TMinimapRendererQuickItem::MarkerFilterSize, false).toList());
    EXPECT_EQ(pItem->getUserSelectedTileType(), TMinimapRendererQuickItem::Satellite);

    // Item-held flags announce real changes only.
    pItem->setShowZones(true);
    pItem->setShowZones(true);
    pItem->setShowAreaCaptions(true);
    pItem->setTileType(TMinimapRendererQuickItem::Satellite);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(pItem->getProvider()->getShowZones());
}

} // namespace
