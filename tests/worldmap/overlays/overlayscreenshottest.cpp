// A generated scene drawn by the world-map item with every overlay on top in a real window: the
// creatures' head-up displays stand over them, a number rises over one creature and a speech
// bubble stands over the other, and nothing else of the picture changes.
#include "../hud/hudtestimages.h"
#include "../render/generatedworld.h"
#include "overlaytestsupport.h"

#include "config/clientoption.h"
#include "creatures/creature.h"
#include "game/player/playerdata.h"
#include "worldmap/hud/creaturehudcontroller.h"
#include "worldmap/hud/creaturehudoverlaycontroller.h"
#include "worldmap/hud/creaturehudqmltypes.h"
#include "worldmap/hudrender/creaturehudrenderprovider.h"

#include "renderer/framepulse.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"
#include "worldmap/overlays/numericeffecstitemcontroller.h"
#include "worldmap/overlays/speechbubblecontroller.h"
#include "worldmap/quickitem/worldmapquickitem.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace
{

using namespace norva;
using test::TGeneratedWorld;
using worldmap::TWorldMapCoordinate;

bool nearOverlay(const QColor& Pixel, const QColor& Expected, int Tolerance)
{
    return std::abs(Pixel.red() - Expected.red()) <= Tolerance &&
           std::abs(Pixel.green() - Expected.green()) <= Tolerance &&
           std::abs(Pixel.blue() - Expected.blue()) <= Tolerance;
}

// The rectangle of the pixels that differ between two pictures, and how many of them are close
// to Colour.
struct TDifference
{
    QRect area;
    int inColor = 0;
};

TDifference difference(const QImage& Before, const QImage& After, const QColor& Color)
{
    TDifference Result;
    for (int Y = 0; Y < Before.height(); ++Y)
    {
        for (int X = 0; X < Before.width(); ++X)
        {
            const QColor Pixel = After.pixelColor(X, Y);
            if (!nearOverlay(Before.pixelColor(X, Y), Pixel, 2))
            {
                Result.area |= QRect(X, Y, 1, 1);
                Result.inColor += nearOverlay(Pixel, Color, 40) ? 1 : 0;
            }
        }
    }
    return Result;
}

class OverlayScreenshot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::requireDisplay();
        test::registerOverlayTestTypes();
        worldmap::registerCreatureHUDQmlTypes();
        renderer::setFramePulseValue(0.5f);
        // Without light effects the map is fully lit and every HUD shows its plain colours.
        World.pOptions->setBoolOption(config::EClientOption::lightEffectsEnabled, false);
        for (int X = 90; X <= 112; ++X)
        {
            for (int Y = 92; Y <= 108; ++Y)
            {
                World.put(TGeneratedWorld::Ground, TWorldMapCoordinate(X, Y, 7));
            }
        }
        auto pPlayer = World.creature(1, Player);
        pPlayer->setCreatureType(0);
        pPlayer->setName(QStringLiteral("Hero"));
        pPlayer->markAsLocalPlayer();
        World.pCreatures->setPlayerId(1);
        m_pPlayerData->setMaxHitPoints(100);
        m_pPlayerData->setHitPoints(100);
        auto pOther = World.creature(7, Other);
        pOther->setCreatureType(1);
        pOther->setName(QStringLiteral("troll"));
        pOther->setHealthPercent(50);

        auto pManager = std::make_shared<sprites::TSpritesheetManager>(
            std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
            std::make_shared<sprites::TSpritesheetCache>(4));
        for (const auto& Sheet : TGeneratedWorld::generatedSheets())
        {
            const QImage Image = test::assetgen::drawSpritesheet(
                Sheet.FirstSpriteID, Sheet.LastSpriteID - Sheet.FirstSpriteID + 1, Sheet.SpriteType);
            pManager->addCompressedSpritesheet(
                Sheet.FileName, std::make_shared<::shared::TReadOnlyMemoryBlob>(test::assetgen::encodeBitmap(Image)));
        }
        m_pTextures = std::make_unique<renderer::TSpriteTextureProvider>(
            &m_View, std::make_shared<sprites::TSpriteResolver>(pManager));
        m_View.engine()->rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pTextures.get());
        test::addHUDTestImageProviders(*m_View.engine());
        m_View.setColor(Qt::white);
        m_View.resize(480, 352);
        m_pWorldMap = test::makeOverlay<worldmap::TWorldMapQuickItem>(m_View);
        m_pWorldMap->setRenderSources(World.pProvider, World.pViewport, m_pCamera);
        // The HUDs' container lies over the map, the numbers and texts over the HUDs.
        QQmlComponent Container(m_View.engine());
        Container.setData("import QtQuick 2.5\nItem { width: 480; height: 352 }", QUrl());
        m_pHUDs = qobject_cast<QQuickItem*>(Container.create(m_View.engine()->rootContext()));
        ASSERT_NE(m_pHUDs, nullptr) << Container.errorString().toStdString();
        m_pHUDs->setParentItem(m_View.contentItem());
        m_pHUDOverlay = std::make_unique<worldmap::TCreatureHUDOverlayController>(m_pHUDs);
        m_pHUDOverlay->setServices(std::make_shared<worldmap::TCreatureHUDRenderProvider>(
                                       World.pStorage, World.pCreatures, World.pViewport, World.pProvider,
                                       m_pPlayerData, World.pOptions),
                                   World.pCreatures, m_pCamera);
        m_pNumbers = test::makeOverlay<worldmap::TNumericalEffectOverlayQuickItem>(m_View);
        m_pNumbers->setObjectName(QStringLiteral("numericalEffectOverlay"));
        m_pNumbers->setSources(World.pVolume, m_pCamera, World.pStorage, m_pNumberProvider);
        m_pTexts = test::makeOverlay<worldmap::TSpeechBubbleOvelayQuickItem>(m_View);
        m_pTexts->setObjectName(QStringLiteral("speechBubbleOvelay"));
        m_pTexts->initialize();
        m_pTexts->setCamera(m_pCamera);
        m_pTexts->setTextOverlayEntrySource(m_pEntries);
        QSignalSpy Swapped(&m_View, &QQuickWindow::frameSwapped);
        m_View.show();
        ASSERT_TRUE(Swapped.wait(10000)) << "no frame rendered";
    }

    void TearDown() override
    {
        delete m_pTexts;
        delete m_pNumbers;
        m_pHUDOverlay.reset();
        delete m_pHUDs;
        delete m_pWorldMap;
        EXPECT_TRUE(m_Warnings.texts().isEmpty()) << m_Warnings.texts().join('\n').toStdString();
    }

    // The frame centred on the player once its ground and both creatures' health bars are drawn,
    // with the overlays updated after the map item has moved the camera.
    QImage frame()
    {
        World.frame(Player);
        const QColor Ground = test::assetgen::spriteFill(1);
        QImage Image;
        for (int Attempt = 0; Attempt < 100; ++Attempt)
        {
            QCoreApplication::processEvents();
            m_pWorldMap->polish();
            Image = m_View.grabWindow();
            m_pHUDOverlay->refreshCreatureHUDs();
            m_pNumbers->updateNumericalEffects();
            m_pTexts->updateTextOverlays();
            bool Ready = nearOverlay(Image.pixelColor(8 * 32 + 16, 2 * 32 + 24), Ground, 6);
            for (const std::uint32_t Id : {1u, 7u})
            {
                const auto* pController = m_pHUDOverlay->getController(Id);
                QQuickItem* pItem = pController ? pController->getItem() : nullptr;
                QQuickItem* pHealth = pItem ? pItem->findChild<QQuickItem*>(QStringLiteral("healthBar")) : nullptr;
                Ready = Ready && pHealth && pHealth->isVisible();
            }
            if (Ready)
            {
                return m_View.grabWindow();
            }
        }
        ADD_FAILURE() << "the scene with its HUDs did not appear";
        return Image;
    }

    // The pixels of a colour inside a rectangle of the picture.
    static int count(const QImage& Image, const QRect& Area, const QColor& Color)
    {
        int Found = 0;
        const QRect Clipped = Area & Image.rect();
        for (int Y = Clipped.top(); Y <= Clipped.bottom(); ++Y)
        {
            for (int X = Clipped.left(); X <= Clipped.right(); ++X)
            {
                Found += nearOverlay(Image.pixelColor(X, Y), Color, 8) ? 1 : 0;
            }
        }
        return Found;
    }

    // The 27 x 4 health bar of a creature's HUD, centred over the top edge of the field its HUD
    // stands on; BarsHeight is 9 with the mana bar under it, 5 without.
    QRect healthBarOf(std::uint32_t Id, int BarsHeight) const
    {
        const QPoint Anchor = m_pHUDOverlay->getController(Id)->getItem()->position().toPoint();
        return QRect(Anchor.x() + 16 - 13, Anchor.y() - BarsHeight, 27, 4);
    }

    const TWorldMapCoordinate Player{100, 100, 7};
    const TWorldMapCoordinate Other{98, 100, 7};
    TGeneratedWorld World;
    std::shared_ptr<game::TPlayerData> m_pPlayerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<effects::TNumericalEffectRenderProvider> m_pNumberProvider =
        std::make_shared<effects::TNumericalEffectRenderProvider>(World.pEffects, World.pStorage);
    std::shared_ptr<test::TListedTextOverlayEntries> m_pEntries = std::make_shared<test::TListedTextOverlayEntries>();
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    QQuickView m_View;
    test::TQmlWarnings m_Warnings{*m_View.engine()};
    std::unique_ptr<renderer::TSpriteTextureProvider> m_pTextures;
    worldmap::TWorldMapQuickItem* m_pWorldMap = nullptr;
    QQuickItem* m_pHUDs = nullptr;
    std::unique_ptr<worldmap::TCreatureHUDOverlayController> m_pHUDOverlay;
    worldmap::TNumericalEffectOverlayQuickItem* m_pNumbers = nullptr;
    worldmap::TSpeechBubbleOvelayQuickItem* m_pTexts = nullptr;
};

TEST_F(OverlayScreenshot, HUDsStandOverTheCreaturesANumberRisesOverOneAndABubbleOverTheOther)
{
    const QImage Plain = frame();
    // The player's HUD over its own field (224..256, 160..192) at full health with its mana bar
    // under the health bar, the troll's over its field (160..192, 160..192) at half health with
    // the health bar alone; the troll's shows no full-health colour.
    EXPECT_GE(count(Plain, healthBarOf(1, 9), QColor(0, 192, 0)), 20) << "full health is green";
    EXPECT_GE(count(Plain, healthBarOf(7, 5), QColor(192, 192, 0)), 10) << "half health is yellow";
    EXPECT_EQ(count(Plain, healthBarOf(7, 5), QColor(0, 192, 0)), 0);
    EXPECT_NEAR(healthBarOf(1, 9).center().x(), 240, 16);
    EXPECT_NEAR(healthBarOf(7, 5).center().x(), 176, 16);

    // A red number half-way up over the other creature, whose field's top edge lies at (160..192, 160).
    const QColor Red(255, 0, 0);
    World.pEffects->addNumericalEffect(
        std::make_shared<effects::TNumericalEffect>(Other, 123, Red, animation::TDurationTween(0, 1000)));
    World.pEffects->update(500);
    ASSERT_TRUE(test::runUntil([this] { m_pNumbers->updateNumericalEffects(); },
                               [this]
                               {
                                   const auto& Controllers = m_pNumbers->getControllers();
                                   return !Controllers.empty() && Controllers.begin()->second->getItem() != nullptr;
                               }));
    const QImage WithNumber = frame();
    const TDifference Number = difference(Plain, WithNumber, Red);
    ASSERT_FALSE(Number.area.isEmpty()) << "the number is drawn";
    EXPECT_GT(Number.inColor, 10) << "in its colour";
    // Centred on x = 176 and raised 10 pixels from y = 168, within the number's outline.
    EXPECT_TRUE(QRect(140, 140, 72, 40).contains(Number.area))
        << Number.area.x() << "," << Number.area.y() << " " << Number.area.width() << "x" << Number.area.height();
    EXPECT_NEAR(Number.area.center().x(), 176, 3);

    // A yellow bubble over the player, whose field's top edge lies at (224..256, 160).
    const QColor Yellow(255, 255, 0);
    m_pEntries->speechBubbles = {test::speechBubble("Hello <there>", Player, Yellow)};
    ASSERT_TRUE(test::runUntil([this] { m_pTexts->updateTextOverlays(); },
                               [this]
                               {
                                   const auto* pBubble = m_pTexts->getControllers().at(4);
                                   return pBubble->getItem() != nullptr && pBubble->getCalculatedSize().width() > 0;
                               }));
    const QImage WithBubble = frame();
    const TDifference Bubble = difference(WithNumber, WithBubble, Yellow);
    ASSERT_FALSE(Bubble.area.isEmpty()) << "the bubble is drawn";
    EXPECT_GT(Bubble.inColor, 20) << "in its colour";
    EXPECT_NEAR(Bubble.area.center().x(), 240, 3) << "centred over the player";
    EXPECT_LE(Bubble.area.bottom(), 130) << "a field above the field's top edge";
    EXPECT_GE(Bubble.area.top(), 90);
    // Clear of the player's name and bars, which stand over the field's top edge.
    QQuickItem* pPlayerHUD = m_pHUDOverlay->getController(1)->getItem();
    for (const char* Part : {"creatureName", "bars"})
    {
        const QQuickItem* pPart = pPlayerHUD->findChild<QQuickItem*>(QString::fromLatin1(Part));
        ASSERT_NE(pPart, nullptr) << Part;
        const QRect Area = pPart->mapRectToScene(QRectF(0, 0, pPart->width(), pPart->height())).toAlignedRect();
        EXPECT_FALSE(Bubble.area.intersects(Area))
            << Part << " at " << Area.x() << "," << Area.y() << " " << Area.width() << "x" << Area.height()
            << ", the bubble at " << Bubble.area.x() << "," << Bubble.area.y() << " " << Bubble.area.width() << "x"
            << Bubble.area.height();
    }
    // Not over the other creature's number.
    EXPECT_FALSE(Bubble.area.intersects(Number.area));
    // The HUDs are still drawn under the number and the bubble.
    EXPECT_GE(count(WithBubble, healthBarOf(7, 5), QColor(192, 192, 0)), 10);

    if (HasFailure())
    {
        WithBubble.save(QStringLiteral("overlayscreenshot.png"));
    }
}

} // namespace
