// One QML scene in a real window made of the component library, an appearance renderer and the
// object selection grid drawing our generated appearances, and the minimap item over a tile
// storage filled here: the screenshot shows each part's own sprite, tile and component colours.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "appearances/appearancesmanager.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/renderer/minimaprenderinfostorage.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/mapqmltypes.h"
#include "qmlcomponents/minimap/minimaprendererqmltypes.h"
#include "qmlcomponents/minimap/minimaprendererquickitem.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/spritesheetsmetadatamanager.h"
#include "support/assetgen/assetgenerator.h"
#include "support/buildpaths.h"
#include "support/display.h"
#include "support/qmlwarnings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace combinedscenetest
{
namespace
{

using namespace norva;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapSubfieldCoordinate;

// The three sheets the generator writes: 32 x 32, 64 x 64 and 32 x 64 sprites.
const std::vector<test::assetgen::TGeneratedSpritesheet> Sheets = {{QStringLiteral("small"), 1, 144, 0},
                                                                   {QStringLiteral("large"), 145, 180, 3},
                                                                   {QStringLiteral("tall"), 181, 252, 1}};

// The fill of a generated sprite: a tile of its own hue.
QColor spriteColour(std::uint32_t SpriteId)
{
    return QColor::fromHsv(int((SpriteId * 47) % 360), 160, 220);
}

const QColor Sword = spriteColour(37);    // object 107
const QColor Backpack = spriteColour(28); // object 105
const QColor Grass(0, 204, 0);
const QColor Sand(255, 204, 102);
const QColor Panel(0x20, 0x20, 0x80);
const QColor BarFill(0xff, 0x00, 0xff);

QByteArray png(const QImage& Image)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    return Bytes;
}

bool nearInScene(const QColor& Pixel, const QColor& Expected)
{
    return std::abs(Pixel.red() - Expected.red()) <= 8 && std::abs(Pixel.green() - Expected.green()) <= 8 &&
           std::abs(Pixel.blue() - Expected.blue()) <= 8;
}

// Tiles come only from the storage: nothing is on disk.
class TNoDiskIO : public minimap::TMinimapDiskIO
{
public:
    TNoDiskIO()
        : TMinimapDiskIO(nullptr)
    {
    }
    void startLoadingTile(minimap::TMinimapTileID) override {}
    void startSavingTile(std::shared_ptr<minimap::TMinimapTile>) override {}
    void startLoadingMarkers() override {}
    void startSavingMarkers(std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent>) override {}
    void waitForPendingOperations() override {}
};

// Positions in the 400 x 240 window: a panel with a caption and a bar, the selection grid of two
// objects, a list renderer with the backpack and the minimap in a sunken frame.
const char* const Scene = R"(
import QtQuick 2.12
import com.orlwick.qmlcomponents 1.0
import "qrc:/qmlcomponents"
Item {
    width: 400; height: 240
    property int clickedType: 0
    property int clickedTier: 0
    NorvaSunkenRectangle {
        x: 10; y: 10; width: 150; height: 60; color: '#202080'
        NorvaText { x: 6; y: 4; text: 'Objects' }
        SlimProgressbar { x: 6; y: 40; width: 100; height: 10; progressbarPercent: 50
                          progressbarColor: '#ff00ff'; progressbarBackgroundColor: '#000000' }
    }
    NorvaItemSelectionGrid {
        objectName: 'grid'
        x: 10; y: 100
        horizontalItemCount: 2; verticalItemCount: 1
        width: implicitWidth; height: implicitHeight
        model: [{typeID: 107, upgradeTier: 2}, {typeID: 105}]
        selectedTypeID: clickedType
        selectedUpgradeTier: clickedTier
        onClicked: { clickedType = typeID; clickedTier = upgradeTier }
    }
    AppearanceInstanceRenderer {
        x: 10; y: 160; width: 64; height: 64
        appearanceInstances: [ ObjectAppearanceInstance { typeid: 105; position: Qt.point(0, 0) } ]
    }
    NorvaFrame1PixelDown {
        x: 200; y: 20; width: 162; height: 122
        MinimapRenderer {
            objectName: 'minimap'
            x: 1; y: 1; width: 160; height: 120
            // Whole tiles are drawn, reaching past the item; as in a map window, it is clipped.
            clip: true
            tileType: MinimapRenderer.LocalMinimap
        }
    }
}
)";

class CombinedQmlScene : public testing::Test
{
protected:
    CombinedQmlScene()
    {
        test::requireDisplay();
        qmlcomponents::registerQmlLibraryQmlTypes();
        qmlcomponents::registerAppearanceRendererQmlTypes();
        qmlcomponents::registerMapQmlTypes();
        qmlcomponents::registerMinimapRendererQmlTypes();
        static const bool GraphicsRegistered =
            QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        EXPECT_TRUE(GraphicsRegistered);

        // Generated sheets and appearances for the renderers.
        auto pMetadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
        auto pSheets = std::make_shared<sprites::TSpritesheetManager>(
            std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
            std::make_shared<sprites::TSpritesheetCache>(4));
        for (const auto& Sheet : Sheets)
        {
            pMetadata->addSpritesheet(Sheet.FileName, Sheet.FirstSpriteID, Sheet.LastSpriteID, Sheet.SpriteType);
            const QImage Image = test::assetgen::drawSpritesheet(
                Sheet.FirstSpriteID, Sheet.LastSpriteID - Sheet.FirstSpriteID + 1, Sheet.SpriteType);
            pSheets->addCompressedSpritesheet(Sheet.FileName,
                                              std::make_shared<::shared::TReadOnlyMemoryBlob>(png(Image)));
        }
        m_pAppearances = std::make_shared<appearances::TAppearancesManager>();
        m_pAppearances->parseAppearances(test::assetgen::makeAppearances(Sheets), pMetadata);
        m_pAppearances->finalizeAppearances(pMetadata.get());
        m_pStorages = std::make_unique<appearances::TAppearanceInstanceGenericStoragesManager>(
            std::make_shared<appearances::TAppearanceInstanceFactory>(m_pAppearances));

        // Fields 1000..1009 of floor 7 are grass, 1010..1019 sand, rows 1000..1014.
        m_pTiles->setCurrentFloor(7);
        for (int X = 1000; X < 1020; ++X)
        {
            for (int Y = 1000; Y < 1015; ++Y)
            {
                m_pTiles->setFieldData(TWorldMapCoordinate(X, Y, 7), X < 1010 ? Grass : Sand, 100, false, false);
            }
        }
        m_pTileManager = std::make_shared<minimap::TMinimapTileManager>(std::make_shared<TNoDiskIO>(), m_pTiles);

        // One texture provider serves both the sheets and the minimap tiles, as in the program.
        m_pTextures = std::make_unique<renderer::TSpriteTextureProvider>(
            &m_View, std::make_shared<sprites::TSpriteResolver>(pSheets, m_pTileManager));
        QQmlContext* pContext = m_View.engine()->rootContext();
        pContext->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pTextures.get());
        pContext->setContextProperty(
            QLatin1String(appearances::TAppearanceInstanceGenericStoragesManager::ContextPropertyName),
            m_pStorages.get());
        m_View.setColor(Qt::white);
        m_View.resize(400, 240);
    }

    void show()
    {
        QQmlComponent Component(m_View.engine());
        Component.setData(Scene, QUrl(QStringLiteral("qrc:/test/combinedscene.qml")));
        m_pRoot.reset(qobject_cast<QQuickItem*>(Component.create(m_View.engine()->rootContext())));
        ASSERT_NE(m_pRoot, nullptr) << Component.errorString().toStdString();
        m_pRoot->setParentItem(m_View.contentItem());

        auto* pMinimap = m_pRoot->findChild<qmlcomponents::TMinimapRendererQuickItem*>(QStringLiteral("minimap"));
        ASSERT_NE(pMinimap, nullptr);
        pMinimap->getRenderInfoStorage()->setMinimapTileStorage(m_pTiles);
        // A quarter scale: one field is 8 view pixels; the view starts at field (998, 998).
        pMinimap->getCamera()->setScaleFactor(0.25f);
        pMinimap->getRenderInfoStorage()->getCamera()->setPosition(TWorldMapSubfieldCoordinate(998 * 32, 998 * 32, 7));

        m_View.setPosition(0, 0);
        m_View.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_View));
    }

    // Grabs frames until every part has drawn: sheets and tiles reach the textures over a few.
    QImage frame()
    {
        QImage Image;
        norva::test::TFrameCounter Frames(m_View);
        for (int Attempt = 0; Attempt < 20; ++Attempt)
        {
            m_View.update();
            Frames.waitForMore(1, 2000);
            Image = m_View.grabWindow();
            if (nearInScene(Image.pixelColor(GridSlot0 + QPoint(16, 24)), Sword) &&
                nearInScene(Image.pixelColor(MinimapAt + QPoint(56, 56)), Grass))
            {
                break;
            }
        }
        if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
        {
            Image.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/combinedscene.png");
        }
        return Image;
    }

    // The first slot's renderer: the grid's 2-pixel content margin and the slot's 1-pixel border.
    const QPoint GridSlot0{10 + 2 + 1, 100 + 2 + 1};
    const QPoint GridSlot1{10 + 2 + 34 + 1, 100 + 2 + 1};
    const QPoint MinimapAt{201, 21};

    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances;
    std::unique_ptr<appearances::TAppearanceInstanceGenericStoragesManager> m_pStorages;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    std::shared_ptr<minimap::TMinimapTileManager> m_pTileManager;
    QQuickView m_View;
    test::TQmlWarnings m_Warnings{*m_View.engine()};
    std::unique_ptr<renderer::TSpriteTextureProvider> m_pTextures;
    std::unique_ptr<QQuickItem> m_pRoot;
};

TEST_F(CombinedQmlScene, TheScreenshotShowsSpritesTilesAndComponentColours)
{
    show();
    const QImage Image = frame();
    ASSERT_FALSE(Image.isNull());
    struct TExpected
    {
        const char* What;
        QPoint At;
        QColor Colour;
    };
    const TExpected Expected[] = {
        {"panel fill", {10 + 140, 10 + 20}, Panel},
        {"half-filled bar", {10 + 6 + 20, 10 + 45}, BarFill},
        {"empty half of the bar", {10 + 6 + 80, 10 + 45}, Qt::black},
        {"sword in the first slot", GridSlot0 + QPoint(16, 24), Sword},
        {"backpack in the second slot", GridSlot1 + QPoint(16, 24), Backpack},
        {"backpack in the list renderer", {10 + 16, 160 + 24}, Backpack},
        {"beside the list renderer's sprite", {10 + 48, 160 + 48}, Qt::white},
        {"unexplored minimap field", MinimapAt + QPoint(4, 4), Qt::black},
        {"grass on the minimap", MinimapAt + QPoint(2 * 8 + 40, 2 * 8 + 40), Grass},
        {"sand on the minimap", MinimapAt + QPoint(2 * 8 + 120, 2 * 8 + 40), Sand},
    };
    for (const TExpected& Check : Expected)
    {
        const QColor Pixel = Image.pixelColor(Check.At);
        EXPECT_TRUE(nearInScene(Pixel, Check.Colour))
            << Check.What << ": " << Pixel.name().toStdString() << ", expected " << Check.Colour.name().toStdString();
    }
    EXPECT_TRUE(m_Warnings.texts().isEmpty()) << m_Warnings.texts().join('\n').toStdString();
}

// A click reports the slot's object; the grid frames what its owner chose, and drops the frame
// when the owner's choice goes.
TEST_F(CombinedQmlScene, AClickOnAGridSlotReportsItsObjectAndTheFrameFollowsTheOwnersChoice)
{
    show();
    frame();
    QObject* pGrid = m_pRoot->findChild<QObject*>(QStringLiteral("grid"));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(pGrid->property("count").toInt(), 2);
    QSignalSpy Clicked(pGrid, SIGNAL(clicked(int, int)));
    QTest::mouseClick(&m_View, Qt::LeftButton, Qt::NoModifier, GridSlot0 + QPoint(10, 10));
    ASSERT_EQ(Clicked.count(), 1);
    EXPECT_EQ(Clicked.at(0).at(0).toInt(), 107);
    EXPECT_EQ(Clicked.at(0).at(1).toInt(), 2);
    EXPECT_EQ(pGrid->property("selectedTypeID").toInt(), 107);
    EXPECT_EQ(pGrid->property("selectedUpgradeTier").toInt(), 2);

    // An entry without a tier reports 0.
    QTest::mouseClick(&m_View, Qt::LeftButton, Qt::NoModifier, GridSlot1 + QPoint(10, 10));
    ASSERT_EQ(Clicked.count(), 2);
    EXPECT_EQ(Clicked.at(1).at(0).toInt(), 105);
    EXPECT_EQ(Clicked.at(1).at(1).toInt(), 0);
    EXPECT_EQ(m_pRoot->property("clickedType").toInt(), 105);
    EXPECT_EQ(pGrid->property("selectedTypeID").toInt(), 105);

    m_pRoot->setProperty("clickedType", 0);
    EXPECT_EQ(pGrid->property("selectedTypeID").toInt(), 0);
}

} // namespace
} // namespace combinedscenetest
