// The appearance renderers in a real window: a QML scene of single-object and list renderers
// drawing our generated appearances, checked in the window's pixels for the sprites' own colours.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstorage.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "appearances/appearancesmanager.h"
#include "appearances/outfitappearanceinstance.h"
#include "cyclopedia/staticdata.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/singleobjectappearanceinstancerenderer.h"
#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/commands/spritescenegraphdrawcommand.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/spritesheetsmetadatamanager.h"
#include "support/assetgen/assetgenerator.h"
#include "support/display.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

#include <cmath>
#include <memory>
#include <string>

namespace
{

using namespace norva;
namespace ids = test::assetgen::ids;

// The three sheets the generator writes: 32 x 32, 64 x 64 and 32 x 64 sprites.
const std::vector<test::assetgen::TGeneratedSpritesheet> Sheets = {{QStringLiteral("small"), 1, 144, 0},
                                                                   {QStringLiteral("large"), 145, 180, 3},
                                                                   {QStringLiteral("tall"), 181, 252, 1}};

bool nearRendered(const QColor& Pixel, const QColor& Expected, int Tolerance = 6)
{
    return std::abs(Pixel.red() - Expected.red()) <= Tolerance &&
           std::abs(Pixel.green() - Expected.green()) <= Tolerance &&
           std::abs(Pixel.blue() - Expected.blue()) <= Tolerance;
}

std::string describe(const QColor& Colour)
{
    return Colour.name().toStdString();
}

// Sprite ids of the generated appearances used here.
const QColor Sword = test::assetgen::spriteFill(37);     // 32 x 32
const QColor Backpack = test::assetgen::spriteFill(28);  // 32 x 32
const QColor Pedestal = test::assetgen::spriteFill(145); // 64 x 64, drawn part 48 x 48 at its lower right

const char* const Scene = R"(
import QtQuick 2.12
import com.orlwick.qmlcomponents 1.0
Item {
    width: 240; height: 160
    SingleObjecAppearanceInstanceRenderer { objectName: "sword"; width: 64; height: 64; typeid: 107 }
    SingleObjecAppearanceInstanceRenderer { objectName: "pedestal"; x: 64; y: 64; width: 32; height: 32; typeid: 108 }
    AppearanceInstanceRenderer {
        objectName: "list"; x: 100; width: 128; height: 64
        appearanceInstances: [
            ObjectAppearanceInstance { typeid: 105; position: Qt.point(0, 0) },
            OutfitAppearanceInstance { typeid: 129; position: Qt.point(70, 40) },
            ObjectAppearanceInstance { typeid: 107; position: Qt.point(102, 72) }
        ]
    }
    AppearanceInstanceRenderer {
        objectName: "centred"; x: 100; y: 96; width: 101; height: 64; center: true
        appearanceInstances: [ ObjectAppearanceInstance { typeid: 105; position: Qt.point(0, 0) } ]
    }
    AppearanceInstanceRenderer {
        objectName: "prey"; x: 206; y: 100; width: 30; height: 30; center: true; shrinkToFit: true
        appearanceInstances: [ OutfitAppearanceInstance { typeid: 128 } ]
    }
    AppearanceInstanceRenderer {
        objectName: "walker"; y: 100; width: 64; height: 64
        appearanceInstances: [ OutfitAppearanceInstance { typeid: 128; moving: true; position: Qt.point(32, 32) } ]
    }
}
)";

class AppearanceRendererScene : public ::testing::Test
{
protected:
    void show(bool WithStorageManager)
    {
        test::requireDisplay();
        qmlcomponents::registerAppearanceRendererQmlTypes();

        auto pMetadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
        auto pSheets = std::make_shared<sprites::TSpritesheetManager>(
            std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
            std::make_shared<sprites::TSpritesheetCache>(4));
        for (const auto& Sheet : Sheets)
        {
            pMetadata->addSpritesheet(Sheet.FileName, Sheet.FirstSpriteID, Sheet.LastSpriteID, Sheet.SpriteType);
            const QImage Image = test::assetgen::drawSpritesheet(
                Sheet.FirstSpriteID, Sheet.LastSpriteID - Sheet.FirstSpriteID + 1, Sheet.SpriteType);
            pSheets->addCompressedSpritesheet(
                Sheet.FileName, std::make_shared<::shared::TReadOnlyMemoryBlob>(test::assetgen::encodeBitmap(Image)));
        }
        m_pAppearances = std::make_shared<appearances::TAppearancesManager>();
        m_pAppearances->parseAppearances(test::assetgen::makeAppearances(Sheets), pMetadata);
        m_pAppearances->finalizeAppearances(pMetadata.get());
        m_pStorages = std::make_unique<appearances::TAppearanceInstanceGenericStoragesManager>(
            std::make_shared<appearances::TAppearanceInstanceFactory>(m_pAppearances));

        m_pTextures = std::make_unique<renderer::TSpriteTextureProvider>(
            &m_View, std::make_shared<sprites::TSpriteResolver>(pSheets));
        QQmlContext* pContext = m_View.engine()->rootContext();
        pContext->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pTextures.get());
        if (WithStorageManager)
        {
            pContext->setContextProperty(
                QLatin1String(appearances::TAppearanceInstanceGenericStoragesManager::ContextPropertyName),
                m_pStorages.get());
        }
        m_View.setColor(Qt::white);
        m_View.resize(240, 160);
        QQmlComponent Component(m_View.engine());
        Component.setData(Scene, QUrl(QStringLiteral("file:///appearancerendererscene.qml")));
        m_pRoot.reset(qobject_cast<QQuickItem*>(Component.create(pContext)));
        ASSERT_NE(m_pRoot, nullptr) << Component.errorString().toStdString();
        m_pRoot->setParentItem(m_View.contentItem());
        QSignalSpy Swapped(&m_View, &QQuickWindow::frameSwapped);
        m_View.show();
        ASSERT_TRUE(Swapped.wait(10000)) << "no frame rendered";
    }

    // Grabs the window once the textures are there: a sheet still loading is drawn later.
    QImage frame()
    {
        QImage Image;
        for (int Attempt = 0; Attempt < 20; ++Attempt)
        {
            QCoreApplication::processEvents();
            Image = m_View.grabWindow();
            if (nearRendered(Image.pixelColor(16, 24), Sword) && nearRendered(Image.pixelColor(100 + 16, 24), Backpack))
            {
                break;
            }
        }
        return Image;
    }

    template <typename TItem>
    TItem* item(const char* Name)
    {
        return m_pRoot->findChild<TItem*>(QLatin1String(Name));
    }

    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances;
    std::unique_ptr<appearances::TAppearanceInstanceGenericStoragesManager> m_pStorages;
    QQuickView m_View;
    std::unique_ptr<renderer::TSpriteTextureProvider> m_pTextures;
    std::unique_ptr<QQuickItem> m_pRoot;
};

TEST_F(AppearanceRendererScene, SingleObjectsFillTheirCellOrShrinkAndCentre)
{
    show(true);
    const QImage Image = frame();

    // A 32 x 32 sprite in a 64 x 64 item stands at the item's top-left at scale 1.
    auto* pSword = item<qmlcomponents::TSingleObjectAppearanceInstanceRenderer>("sword");
    ASSERT_NE(pSword, nullptr);
    EXPECT_EQ(pSword->getCompleteBoundingRect(), QRect(0, 0, 32, 32));
    EXPECT_TRUE(nearRendered(Image.pixelColor(16, 24), Sword)) << describe(Image.pixelColor(16, 24));
    EXPECT_TRUE(nearRendered(Image.pixelColor(48, 48), Qt::white)) << describe(Image.pixelColor(48, 48));
    EXPECT_EQ(pSword->getDescription().getSpriteSize(), QSize(32, 32));

    // The 48 x 48 drawn part of a 64 x 64 sprite in a 32 x 32 item is shrunk to fill the item.
    auto* pPedestal = item<qmlcomponents::TSingleObjectAppearanceInstanceRenderer>("pedestal");
    ASSERT_NE(pPedestal, nullptr);
    EXPECT_EQ(pPedestal->getDescription().getSpriteSize(), QSize(64, 64));
    EXPECT_EQ(pPedestal->getCompleteBoundingRect(), QRect(-16, -16, 48, 48));
    ASSERT_NE(pPedestal->getCamera(), nullptr);
    EXPECT_FLOAT_EQ(pPedestal->getCamera()->getScaleFactor(), 32.0f / 48.0f);
    EXPECT_EQ(pPedestal->getCamera()->getPosition().getX(), -16);
    for (const QPoint At : {QPoint(64 + 16, 64 + 24), QPoint(64 + 30, 64 + 30), QPoint(64 + 2, 64 + 30)})
    {
        EXPECT_TRUE(nearRendered(Image.pixelColor(At), Pedestal)) << describe(Image.pixelColor(At));
    }
    EXPECT_TRUE(nearRendered(Image.pixelColor(64 + 40, 64 + 16), Qt::white));
}

TEST_F(AppearanceRendererScene, TheListDrawsObjectsOnTheirFieldAndOutfitsAtTheirPixelOffset)
{
    show(true);
    const QImage Image = frame();

    auto* pList = item<qmlcomponents::TAppearanceInstanceRenderer>("list");
    ASSERT_NE(pList, nullptr);
    // The backpack on field (0, 0). The 64 x 64 outfit at (70, 40) stands on field (2, 1) moved by
    // (6, 8): its sprite's corner lies at (38, 8), and its figure in the square of its own field,
    // sprite pixels (39, 40) to (56, 56). The sword at (102, 72) snaps to field (3, 2).
    EXPECT_EQ(pList->getCompleteBoundingRect(), QRect(0, 0, 128, 96));
    EXPECT_TRUE(nearRendered(Image.pixelColor(100 + 96 + 2, 64 + 2), Sword)) << describe(Image.pixelColor(198, 66));
    EXPECT_TRUE(nearRendered(Image.pixelColor(100 + 16, 24), Backpack)) << describe(Image.pixelColor(100 + 16, 24));
    const QColor Outfit = Image.pixelColor(100 + 38 + 47, 8 + 48);
    EXPECT_TRUE(nearRendered(Image.pixelColor(100 + 36, 6), Qt::white)) << describe(Image.pixelColor(136, 6));
    bool OutfitColour = false;
    for (std::uint32_t Sprite = 147; Sprite <= 150; ++Sprite)
    {
        OutfitColour = OutfitColour || nearRendered(Outfit, test::assetgen::spriteFill(Sprite));
    }
    EXPECT_TRUE(OutfitColour) << describe(Outfit);
    EXPECT_TRUE(nearRendered(Image.pixelColor(100 + 110, 24), Qt::white));

    // Centred in a 101 x 64 item: x = 0 - (101 - 32) / 2 = -34, y = 0 - (64 - 32) / 2 = -16.
    auto* pCentred = item<qmlcomponents::TAppearanceInstanceRenderer>("centred");
    ASSERT_NE(pCentred, nullptr);
    ASSERT_NE(pCentred->getCamera(), nullptr);
    EXPECT_EQ(pCentred->getCamera()->getPosition().getX(), -34);
    EXPECT_EQ(pCentred->getCamera()->getPosition().getY(), -16);
    EXPECT_TRUE(nearRendered(Image.pixelColor(100 + 34 + 16, 96 + 16 + 24), Backpack));
    EXPECT_TRUE(nearRendered(Image.pixelColor(100 + 10, 96 + 40), Qt::white));
}

TEST_F(AppearanceRendererScene, ABigCreatureShrinksWholeIntoItsBox)
{
    show(true);
    frame();
    // The 32 x 64 outfit brings no bounding data: all of it is drawn, one field above its own.
    auto* pPrey = item<qmlcomponents::TAppearanceInstanceRenderer>("prey");
    ASSERT_NE(pPrey, nullptr);
    EXPECT_EQ(pPrey->getCompleteBoundingRect(), QRect(0, -32, 32, 64));
    ASSERT_NE(pPrey->getCamera(), nullptr);
    EXPECT_FLOAT_EQ(pPrey->getCamera()->getScaleFactor(), 30.0f / 64.0f);

    // Drawn in the 30 x 30 box at (206, 100), and nothing of it below the box.
    const QPoint Inside(206 + 15, 100 + 15);
    QImage Image = m_View.grabWindow();
    for (int Attempt = 0; Attempt < 20 && nearRendered(Image.pixelColor(Inside), Qt::white); ++Attempt)
    {
        QCoreApplication::processEvents();
        Image = m_View.grabWindow();
    }
    EXPECT_FALSE(nearRendered(Image.pixelColor(Inside), Qt::white)) << describe(Image.pixelColor(Inside));
    for (const QPoint Below : {QPoint(206 + 15, 100 + 34), QPoint(206 + 15, 100 + 50), QPoint(206 + 5, 100 + 40)})
    {
        EXPECT_TRUE(nearRendered(Image.pixelColor(Below), Qt::white)) << describe(Image.pixelColor(Below));
    }
}

// A layout may squeeze a renderer to no width or height (a small window's sidebar): shrinking into
// no room would zero the camera's scale and centre it at a division by zero. Such a renderer keeps
// its scale and shrinks again once it has room.
TEST_F(AppearanceRendererScene, ShrinkingRenderersWithoutRoomKeepTheirScale)
{
    show(true);
    frame();
    auto* pPrey = item<qmlcomponents::TAppearanceInstanceRenderer>("prey");
    auto* pPedestal = item<qmlcomponents::TSingleObjectAppearanceInstanceRenderer>("pedestal");
    ASSERT_NE(pPrey, nullptr);
    ASSERT_NE(pPedestal, nullptr);
    const struct
    {
        QQuickItem* pItem;
        const renderer::TWorldMapCamera* pCamera;
        QSizeF Room;
        float Shrunk;
    } Cases[] = {{pPrey, pPrey->getCamera(), QSizeF(30, 30), 30.0f / 64.0f},
                 {pPedestal, pPedestal->getCamera(), QSizeF(32, 32), 32.0f / 48.0f}};
    for (const auto& Case : Cases)
    {
        ASSERT_NE(Case.pCamera, nullptr) << Case.pItem->objectName().toStdString();
        for (const QSizeF Squeezed : {QSizeF(0, 0), QSizeF(0, 30), QSizeF(30, 0)})
        {
            SCOPED_TRACE(Case.pItem->objectName().toStdString() + " at " + std::to_string(Squeezed.width()) + " x " +
                         std::to_string(Squeezed.height()));
            QSignalSpy Swapped(&m_View, &QQuickWindow::frameSwapped);
            Case.pItem->setSize(Squeezed);
            ASSERT_TRUE(Swapped.wait(10000));
            const float Scale = Case.pCamera->getScaleFactor();
            EXPECT_TRUE(std::isfinite(Scale) && Scale > 0) << Scale;

            Case.pItem->setSize(Case.Room);
            ASSERT_TRUE(Swapped.wait(10000));
            EXPECT_FLOAT_EQ(Case.pCamera->getScaleFactor(), Case.Shrunk);
        }
    }
}

TEST_F(AppearanceRendererScene, ClearingTheListRemovesTheDrawingButKeepsTheBoundingRect)
{
    show(true);
    frame();
    auto* pList = item<qmlcomponents::TAppearanceInstanceRenderer>("list");
    ASSERT_NE(pList, nullptr);
    QSignalSpy Changed(pList, &qmlcomponents::TAppearanceInstanceRenderer::appearancesChanged);
    pList->clearAppearanceInstances();
    EXPECT_EQ(Changed.count(), 1);
    QImage Image = m_View.grabWindow();
    for (int Attempt = 0; Attempt < 20 && !nearRendered(Image.pixelColor(100 + 16, 24), Qt::white); ++Attempt)
    {
        QCoreApplication::processEvents();
        Image = m_View.grabWindow();
    }
    EXPECT_TRUE(nearRendered(Image.pixelColor(100 + 16, 24), Qt::white)) << describe(Image.pixelColor(100 + 16, 24));
    EXPECT_EQ(pList->getCompleteBoundingRect(), QRect(0, 0, 128, 96));
    // The other renderers are untouched.
    EXPECT_TRUE(nearRendered(Image.pixelColor(16, 24), Sword));
}

// The smooth flags of the sprites of the renderer's current tree.
std::vector<bool> smoothFlags(qmlcomponents::TAppearanceInstanceRendererBase& Renderer)
{
    std::vector<bool> Flags;
    auto* pRoot = dynamic_cast<renderer::TCameraScenegraphDrawCommand*>(Renderer.getDrawCommand().get());
    if (pRoot != nullptr)
    {
        for (const auto& pChild : pRoot->getChildren())
        {
            Flags.push_back(static_cast<const renderer::TSpriteScenegraphDrawCommand&>(*pChild).isSmooth());
        }
    }
    return Flags;
}

TEST_F(AppearanceRendererScene, RefreshesRecreateEveryInstanceAndPassTheAnimatedFlag)
{
    show(true);
    frame();
    auto* pList = item<qmlcomponents::TAppearanceInstanceRenderer>("list");
    ASSERT_NE(pList, nullptr);
    ASSERT_NE(pList->getStorage(), nullptr);
    const auto Infos = pList->getAppearanceInstanceInfos();
    ASSERT_EQ(Infos.size(), 3u);
    EXPECT_FALSE(pList->getStorage()->isAnimated());
    EXPECT_EQ(pList->getStorage()->getInstances().size(), 3u);

    // Every refresh makes new instances and reports the sizes again, changed or not.
    const auto FirstKey = Infos[0]->getInstanceKey();
    QSignalSpy Sizes(Infos[0], &qmlcomponents::TAppearanceInstanceInfoQmlType::spriteSizeChanged);
    pList->refreshAppearanceInstances();
    EXPECT_EQ(Sizes.count(), 1);
    EXPECT_NE(Infos[0]->getInstanceKey(), FirstKey);
    EXPECT_EQ(pList->getStorage()->getInstances().size(), 3u);

    // animated is passed to the storage at the next polish, with new instances.
    const auto SecondKey = Infos[0]->getInstanceKey();
    pList->setAnimated(true);
    m_View.grabWindow();
    EXPECT_TRUE(pList->getStorage()->isAnimated());
    EXPECT_NE(Infos[0]->getInstanceKey(), SecondKey);

    // A type id without a type gives no instance; the list watches only the refresh signal.
    Infos[2]->setTypeID(999);
    m_View.grabWindow();
    EXPECT_EQ(pList->getStorage()->getInstances().size(), 3u);
    pList->refreshAppearanceInstances();
    EXPECT_EQ(pList->getStorage()->getInstances().size(), 2u);
}

TEST_F(AppearanceRendererScene, SingleObjectPropertiesRecreateTheInstanceAndSmoothingWaitsForARebuild)
{
    show(true);
    frame();
    auto* pSword = item<qmlcomponents::TSingleObjectAppearanceInstanceRenderer>("sword");
    ASSERT_NE(pSword, nullptr);
    const auto Key = pSword->getDescription().getInstanceKey();
    QSignalSpy Changed(pSword, &qmlcomponents::TSingleObjectAppearanceInstanceRenderer::propertyChanged);
    pSword->setLiquidType(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::WATER);
    pSword->setLiquidType(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::WATER);
    EXPECT_EQ(Changed.count(), 1);
    m_View.grabWindow();
    EXPECT_NE(pSword->getDescription().getInstanceKey(), Key);

    EXPECT_EQ(smoothFlags(*pSword), std::vector<bool>{false});
    pSword->setSmoothTextureFiltering(true);
    m_View.grabWindow();
    EXPECT_EQ(smoothFlags(*pSword), std::vector<bool>{false});
    pSword->setScaleFactor(1.5f);
    m_View.grabWindow();
    EXPECT_EQ(smoothFlags(*pSword), std::vector<bool>{true});
}

// The sprite of the renderer's only drawn command.
const sprites::ISpriteIdentifier* drawnSprite(qmlcomponents::TAppearanceInstanceRendererBase& Renderer)
{
    auto* pRoot = dynamic_cast<renderer::TCameraScenegraphDrawCommand*>(Renderer.getDrawCommand().get());
    if (pRoot == nullptr || pRoot->getChildren().size() != 1)
    {
        return nullptr;
    }
    return &static_cast<const renderer::TSpriteScenegraphDrawCommand&>(*pRoot->getChildren().front())
                .getSpriteIdentifier();
}

TEST_F(AppearanceRendererScene, AMovingOutfitWalksOnlyOnAnAnimatedRenderer)
{
    show(true);
    frame();
    auto* pWalker = item<qmlcomponents::TAppearanceInstanceRenderer>("walker");
    ASSERT_NE(pWalker, nullptr);
    const auto outfit = [&]()
    {
        const auto* pInfo = pWalker->getAppearanceInstanceInfos().front();
        const auto Found = pWalker->getStorage()->getInstances().find(pInfo->getInstanceKey());
        return Found != pWalker->getStorage()->getInstances().end()
                   ? std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(Found->second)
                   : nullptr;
    };

    auto pStill = outfit();
    ASSERT_NE(pStill, nullptr);
    const sprites::ISpriteIdentifier* pSprite = drawnSprite(*pWalker);
    ASSERT_NE(pSprite, nullptr);
    EXPECT_TRUE(pSprite->equals(*pStill->getFirstSpriteInfo()));
    EXPECT_FALSE(pSprite->equals(*pStill->getMovingSpriteInfo()));

    pWalker->setAnimated(true);
    m_View.grabWindow();
    auto pWalking = outfit();
    ASSERT_NE(pWalking, nullptr);
    EXPECT_NE(pWalking, pStill);
    pSprite = drawnSprite(*pWalker);
    ASSERT_NE(pSprite, nullptr);
    EXPECT_TRUE(pSprite->equals(*pWalking->getMovingSpriteInfo()));
}

TEST_F(AppearanceRendererScene, RaceDescriptionsAndNamesComeFromTheMonsterTable)
{
    cyclopedia::storeStaticContentInformation(cyclopedia::parseStaticData(test::assetgen::makeStaticData()));
    show(true);
    frame();
    auto* pList = item<qmlcomponents::TAppearanceInstanceRenderer>("list");
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->getRaceName(300), QStringLiteral("Cave Troll"));
    EXPECT_EQ(pList->getRaceName(65536 + 12), QStringLiteral("Slime"));
    EXPECT_EQ(pList->getRaceName(301), QStringLiteral("monsters_unknown_name"));
    EXPECT_EQ(pList->createAppearanceInstanceByRaceID(301), nullptr);

    // A customizable outfit passes its colours (a detail past the palette reads 0) and addons.
    auto* pTroll =
        qobject_cast<qmlcomponents::TOutfitAppearanceInstanceQmlType*>(pList->createAppearanceInstanceByRaceID(300));
    ASSERT_NE(pTroll, nullptr);
    EXPECT_EQ(pTroll->parent(), pList);
    EXPECT_EQ(pTroll->getTypeID(), int(ids::TrollOutfit));
    EXPECT_EQ(pTroll->getHeadColorIndex(), 300 % 133);
    EXPECT_EQ(pTroll->getTorsoColorIndex(), 10);
    EXPECT_EQ(pTroll->getLegsColorIndex(), 20);
    EXPECT_EQ(pTroll->getDetailColorIndex(), 0);
    EXPECT_TRUE(pTroll->getFirstAddOn());
    EXPECT_TRUE(pTroll->getSecondAddOn());
    EXPECT_EQ(pTroll->getLookDirection(), qmlcomponents::TOutfitAppearanceInstanceQmlType::SOUTH);
    // The description is not put into the list.
    EXPECT_EQ(pList->getAppearanceInstanceInfos().size(), 3u);

    auto* pSlime =
        qobject_cast<qmlcomponents::TOutfitAppearanceInstanceQmlType*>(pList->createAppearanceInstanceByRaceID(12));
    ASSERT_NE(pSlime, nullptr);
    EXPECT_EQ(pSlime->getTypeID(), int(ids::SmallOutfit));
}

TEST_F(AppearanceRendererScene, WithoutAStorageManagerNothingIsDrawn)
{
    show(false);
    QCoreApplication::processEvents();
    const QImage Image = m_View.grabWindow();
    for (const char* Name : {"sword", "list"})
    {
        auto* pRenderer = item<qmlcomponents::TAppearanceInstanceRendererBase>(Name);
        ASSERT_NE(pRenderer, nullptr);
        EXPECT_EQ(pRenderer->getStorage(), nullptr) << Name;
        EXPECT_TRUE(pRenderer->getCompleteBoundingRect().isNull()) << Name;
    }
    auto* pList = item<qmlcomponents::TAppearanceInstanceRenderer>("list");
    EXPECT_EQ(pList->createAppearanceInstanceByRaceID(300), nullptr);
    EXPECT_FALSE(pList->getRaceName(301).isEmpty());
    for (const QPoint At : {QPoint(16, 24), QPoint(100 + 16, 24), QPoint(64 + 16, 64 + 24)})
    {
        EXPECT_TRUE(nearRendered(Image.pixelColor(At), Qt::white)) << describe(Image.pixelColor(At));
    }
}

} // namespace
