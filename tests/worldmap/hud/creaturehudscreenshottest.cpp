// HUDs over the creatures of a generated world: the world-map item draws the map, the HUD
// overlay puts each creature's name, bars and icons over it, and the grabbed window shows them
// over the right fields in the right colours.
#include "../render/generatedworld.h"
#include "hudtestimages.h"

#include "config/clientoption.h"
#include "creatures/creature.h"
#include "game/player/playerdata.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"
#include "support/display.h"
#include "worldmap/hud/creaturehudcontroller.h"
#include "worldmap/hud/creaturehudoverlaycontroller.h"
#include "worldmap/hudrender/creaturehudrenderprovider.h"
#include "worldmap/quickitem/worldmapquickitem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>

namespace
{

using namespace norva;
using test::TGeneratedWorld;
using worldmap::TWorldMapCoordinate;

bool nearHud(const QColor& Pixel, const QColor& Expected, int Tolerance = 8)
{
    return std::abs(Pixel.red() - Expected.red()) <= Tolerance &&
           std::abs(Pixel.green() - Expected.green()) <= Tolerance &&
           std::abs(Pixel.blue() - Expected.blue()) <= Tolerance;
}

// The pixels of a colour inside a rectangle of the picture.
int count(const QImage& Image, const QRect& Area, const QColor& Color)
{
    int Found = 0;
    const QRect Clipped = Area & Image.rect();
    for (int Y = Clipped.top(); Y <= Clipped.bottom(); ++Y)
    {
        for (int X = Clipped.left(); X <= Clipped.right(); ++X)
        {
            Found += nearHud(Image.pixelColor(X, Y), Color) ? 1 : 0;
        }
    }
    return Found;
}

// A 15 x 11 view of ground centred on the player at (100, 100, 7) with full health and half
// mana; a monster at 50 % health two fields west, a wounded player (10 %) in a party three fields
// east, and an NPC two fields south.
class CreatureHUDScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::requireDisplay();
        // The HUD's texts show their tooltips with the library's items.
        qmlcomponents::registerQmlLibraryQmlTypes();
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
        pPlayerData->setMaxHitPoints(100);
        pPlayerData->setHitPoints(100);
        pPlayerData->setMaxMana(100);
        pPlayerData->setMana(50);

        auto pMonster = World.creature(2, Monster);
        pMonster->setCreatureType(1);
        pMonster->setName(QStringLiteral("troll"));
        pMonster->setHealthPercent(50);

        auto pWounded = World.creature(3, Wounded);
        pWounded->setCreatureType(0);
        pWounded->setName(QStringLiteral("Ally"));
        pWounded->setHealthPercent(10);
        pWounded->setPartyFlag(2);

        auto pNpc = World.creature(4, Npc);
        pNpc->setCreatureType(2);
        pNpc->setName(QStringLiteral("trader"));
        pNpc->setNpcSpeechFlag(1);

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

        m_pMap = new worldmap::TWorldMapQuickItem();
        QQmlEngine::setContextForObject(m_pMap, m_View.engine()->rootContext());
        m_pMap->setParentItem(m_View.contentItem());
        m_pMap->setSize(QSizeF(480, 352));
        m_pMap->setRenderSources(World.pProvider, World.pViewport, m_pCamera);

        // The HUDs' container lies over the map, the same size.
        QQmlComponent Container(m_View.engine());
        Container.setData("import QtQuick 2.5\nItem { width: 480; height: 352 }", QUrl());
        m_pHUDs = qobject_cast<QQuickItem*>(Container.create(m_View.engine()->rootContext()));
        ASSERT_NE(m_pHUDs, nullptr) << Container.errorString().toStdString();
        m_pHUDs->setParentItem(m_View.contentItem());
        m_pHUDs->setZ(1);

        m_pHUDProvider = std::make_shared<worldmap::TCreatureHUDRenderProvider>(
            World.pStorage, World.pCreatures, World.pViewport, World.pProvider, pPlayerData, World.pOptions);
        m_pOverlay = std::make_unique<worldmap::TCreatureHUDOverlayController>(m_pHUDs);
        m_pOverlay->setServices(m_pHUDProvider, World.pCreatures, m_pCamera);

        QSignalSpy Swapped(&m_View, &QQuickWindow::frameSwapped);
        m_View.show();
        ASSERT_TRUE(Swapped.wait(10000)) << "no frame rendered";
    }

    void TearDown() override
    {
        m_pOverlay.reset();
        delete m_pHUDs;
        delete m_pMap;
    }

    // Builds the frame, refreshes the HUDs as the map window does on every frame, and grabs the
    // window once every HUD shows its bars and the map its ground.
    QImage frame()
    {
        World.frame(Player);
        m_pCamera->setPosition(World.pViewport->getTopLeftSubfield());
        QImage Image;
        for (int Attempt = 0; Attempt < 100; ++Attempt)
        {
            QCoreApplication::processEvents();
            m_pOverlay->refreshCreatureHUDs();
            m_pMap->polish();
            Image = m_View.grabWindow();
            bool Ready = nearHud(Image.pixelColor(2 * 32 + 16, 2 * 32 + 24), test::assetgen::spriteFill(1));
            for (const std::uint32_t Id : {1u, 2u, 3u, 4u})
            {
                const auto* pController = m_pOverlay->getController(Id);
                QQuickItem* pItem = pController ? pController->getItem() : nullptr;
                Ready = Ready && pItem;
                if (pItem && Id != 4)
                {
                    QQuickItem* pHealth = pItem->findChild<QQuickItem*>(QStringLiteral("healthBar"));
                    Ready = Ready && pHealth && pHealth->isVisible();
                }
            }
            if (Ready)
            {
                return m_View.grabWindow();
            }
        }
        ADD_FAILURE() << "the HUDs did not appear";
        return Image;
    }

    // The top-left corner of a field's square in the view.
    static QPoint cornerOf(const TWorldMapCoordinate& Field)
    {
        return QPoint((Field.getX() - 100 + 7) * 32, (Field.getY() - 100 + 5) * 32);
    }

    QPoint hudAnchor(std::uint32_t Id) const
    {
        // The HUD's field: where its item stands.
        return m_pOverlay->getController(Id)->getItem()->position().toPoint();
    }

    const TWorldMapCoordinate Player{100, 100, 7};
    const TWorldMapCoordinate Monster{98, 100, 7};
    const TWorldMapCoordinate Wounded{103, 100, 7};
    const TWorldMapCoordinate Npc{100, 102, 7};
    TGeneratedWorld World;
    std::shared_ptr<game::TPlayerData> pPlayerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    QQuickView m_View;
    std::unique_ptr<renderer::TSpriteTextureProvider> m_pTextures;
    worldmap::TWorldMapQuickItem* m_pMap = nullptr;
    QQuickItem* m_pHUDs = nullptr;
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> m_pHUDProvider;
    std::unique_ptr<worldmap::TCreatureHUDOverlayController> m_pOverlay;
};

TEST_F(CreatureHUDScreenshotTest, NamesBarsAndIconsStandOverTheirCreatures)
{
    const QImage Image = frame();

    // Each HUD stands on its creature's drawn field (the sprite position, displaced by the outfit).
    for (const auto& [Id, Field] : std::vector<std::pair<std::uint32_t, TWorldMapCoordinate>>{
             {1, Player}, {2, Monster}, {3, Wounded}, {4, Npc}})
    {
        SCOPED_TRACE(Id);
        const QPoint Anchor = hudAnchor(Id);
        const QPoint Corner = cornerOf(Field);
        EXPECT_LE(std::abs(Anchor.x() - Corner.x()), 16);
        EXPECT_LE(std::abs(Anchor.y() - Corner.y()), 16);
    }

    // The health bars: 27 x 4 with a black frame, centred over the field, ending at its top edge,
    // in the colour of the health left.
    const auto barArea = [this](std::uint32_t Id, int BarsHeight, int Row)
    {
        const QPoint Anchor = hudAnchor(Id);
        return QRect(Anchor.x() + 16 - 13, Anchor.y() - BarsHeight + Row * 4, 27, 4);
    };
    // The player shows health and mana (9 high), the others health alone (5 high).
    const QRect OwnHealth = barArea(1, 9, 0);
    const QRect OwnMana = barArea(1, 9, 1);
    EXPECT_GE(count(Image, OwnHealth, QColor(0, 192, 0)), 20) << "full health is green";
    EXPECT_GE(count(Image, OwnHealth, Qt::black), 20) << "the bar has a black frame";
    // Half the mana bar's inside is blue.
    const int Blue = count(Image, OwnMana, QColor(0, 0, 255));
    EXPECT_GE(Blue, 20);
    EXPECT_LE(Blue, 30);
    EXPECT_GE(count(Image, barArea(2, 5, 0), QColor(192, 192, 0)), 10) << "half health is yellow";
    EXPECT_EQ(count(Image, barArea(2, 5, 0), QColor(0, 192, 0)), 0);
    EXPECT_GE(count(Image, barArea(3, 5, 0), QColor(192, 48, 48)), 1) << "10 % health is light red";
    // The NPC has no bar.
    EXPECT_FALSE(m_pOverlay->getController(4)->getItem()->findChild<QQuickItem*>("healthBar")->isVisible());

    // The names stand above the bars, outlined in their health colour.
    const auto nameArea = [this](std::uint32_t Id, int BarsHeight)
    {
        const QPoint Anchor = hudAnchor(Id);
        return QRect(Anchor.x() - 24, Anchor.y() - BarsHeight - 1 - 16, 80, 16);
    };
    EXPECT_GE(count(Image, nameArea(1, 9), QColor(0, 192, 0)), 15);
    EXPECT_GE(count(Image, nameArea(2, 5), QColor(192, 192, 0)), 15);
    EXPECT_GE(count(Image, nameArea(4, 1), QColor(0, 192, 0)), 15) << "an NPC's name is drawn at full health";
    // Above the wounded player's name is no other colour than above the troll's: the areas differ.
    EXPECT_EQ(count(Image, nameArea(3, 5), QColor(192, 192, 0)), 0);

    // The icons sit at the field's top right: the party icon of the ally, the NPC's speech icon.
    const auto iconArea = [this](std::uint32_t Id)
    {
        const QPoint Anchor = hudAnchor(Id);
        return QRect(Anchor.x() + 8, Anchor.y(), 40, 16);
    };
    EXPECT_GE(count(Image, iconArea(3), test::hudIconColor("creaturestateflags-party")), 60);
    EXPECT_GE(count(Image, iconArea(4), test::hudIconColor("creaturestateflags-speech")), 60);
    EXPECT_EQ(count(Image, iconArea(2), test::hudIconColor("creaturestateflags-party")), 0);

    if (HasFailure())
    {
        Image.save(QStringLiteral("creaturehudscreenshot.png"));
    }
}

} // namespace
