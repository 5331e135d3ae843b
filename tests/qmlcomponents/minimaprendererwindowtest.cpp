// The minimap renderer item in a real window, drawing the tiles of a minimap tile storage that
// the test fills with its own fields.
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilestorage.h"
#include "qmlcomponents/mapqmltypes.h"
#include "qmlcomponents/minimap/minimaprendererqmltypes.h"
#include "qmlcomponents/minimap/minimaprendererquickitem.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"
#include "support/display.h"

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

bool near(const QImage& Image, int X, int Y, const QColor& Expected)
{
    const QColor Actual = Image.pixelColor(X, Y);
    const bool Near = std::abs(Actual.red() - Expected.red()) <= 8 && std::abs(Actual.green() - Expected.green()) <= 8 &&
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
        QSignalSpy Swapped(&m_View, &QQuickWindow::frameSwapped);
        m_View.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_View));
        // A few frames: the first tree is built once the item has its window and size.
        for (int Frame = 0; Frame < 3; ++Frame)
        {
            Swapped.clear();
            m_View.update();
            EXPECT_TRUE(Swapped.wait(5000)) << "no frame rendered";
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
    near(Frame, 4, 4, Qt::black);
    near(Frame, 2 * 8 + 40, 2 * 8 + 40, Grass);
    near(Frame, 2 * 8 + 120, 2 * 8 + 40, Sand);
    near(Frame, 2 * 8 + 79, 2 * 8 + 100, Grass);
    near(Frame, 2 * 8 + 81, 2 * 8 + 100, Sand);
    near(Frame, 4, 60, Qt::black);

    // Moving the camera through its QML wrapper, from the point it was told to hold, shows other
    // fields on the next frame.
    pItem->getCamera()->setProperty("referencePoint", QPoint(80, 60));
    QMetaObject::invokeMethod(pItem->getCamera(), "moveDistanceRelativeToReferencePoint",
                              Q_ARG(QPoint, QPoint(40, 0)));
    const QImage Moved = showAndGrab();
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Frame.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/minimap.png");
        Moved.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/minimap-moved.png");
    }
    near(Moved, 2 * 8 + 39, 2 * 8 + 100, Grass);
    near(Moved, 2 * 8 + 41, 2 * 8 + 100, Sand);
}

TEST_F(MinimapRendererWindowTest, OtherTileTypesDrawTheirBackgroundAndResizeReachesTheCamera)
{
    TMinimapRendererQuickItem* pItem = createItem("MinimapRenderer { width: 100; height: 80; tileType: MinimapRenderer.Minimap }");
    ASSERT_NE(pItem, nullptr);
    QSignalSpy Initialised(pItem->getRenderInfoStorage()->getCamera().get(),
                           &norva::renderer::TWorldMapCamera::geometryIntialized);
    pItem->setSize(QSizeF(120, 90));
    pItem->setSize(QSizeF(150, 100));
    EXPECT_EQ(Initialised.count(), 0) << "the first size came from QML";
    EXPECT_EQ(pItem->getRenderInfoStorage()->getCamera()->getViewWidth(), 150);
    EXPECT_EQ(pItem->getRenderInfoStorage()->getCamera()->getViewHeight(), 100);

    const QImage Frame = showAndGrab();
    near(Frame, 50, 50, QColor(51, 102, 153));
    near(Frame, 155, 110, Qt::white);
}

} // namespace
