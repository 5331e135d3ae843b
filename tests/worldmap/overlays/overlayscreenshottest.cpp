// A generated scene drawn by the world-map item with both overlays on top in a real window: a
// number rises over one creature and a speech bubble stands over the other, and nothing else of
// the picture changes.
#include "../render/generatedworld.h"
#include "overlaytestsupport.h"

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

bool near(const QColor& Pixel, const QColor& Expected, int Tolerance)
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
            if (!near(Before.pixelColor(X, Y), Pixel, 2))
            {
                Result.area |= QRect(X, Y, 1, 1);
                Result.inColor += near(Pixel, Color, 40) ? 1 : 0;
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
        renderer::setFramePulseValue(0.5f);
        for (int X = 90; X <= 112; ++X)
        {
            for (int Y = 92; Y <= 108; ++Y)
            {
                World.put(TGeneratedWorld::Ground, TWorldMapCoordinate(X, Y, 7));
            }
        }
        auto pPlayer = World.creature(1, Player);
        pPlayer->markAsLocalPlayer();
        World.pCreatures->setPlayerId(1);
        World.creature(7, Other);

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
        m_View.setColor(Qt::white);
        m_View.resize(480, 352);
        m_pWorldMap = test::makeOverlay<worldmap::TWorldMapQuickItem>(m_View);
        m_pWorldMap->setRenderSources(World.pProvider, World.pViewport, m_pCamera);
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
        delete m_pWorldMap;
        EXPECT_TRUE(m_Warnings.texts().isEmpty()) << m_Warnings.texts().join('\n').toStdString();
    }

    // The frame centred on the player once its ground is drawn, with the overlays updated after
    // the map item has moved the camera.
    QImage frame()
    {
        World.frame(Player);
        const QColor Ground = test::assetgen::spriteFill(1);
        QImage Image;
        for (int Attempt = 0; Attempt < 20; ++Attempt)
        {
            QCoreApplication::processEvents();
            m_pWorldMap->polish();
            Image = m_View.grabWindow();
            m_pNumbers->updateNumericalEffects();
            m_pTexts->updateTextOverlays();
            if (near(Image.pixelColor(8 * 32 + 16, 2 * 32 + 24), Ground, 6))
            {
                break;
            }
        }
        return m_View.grabWindow();
    }

    const TWorldMapCoordinate Player{100, 100, 7};
    const TWorldMapCoordinate Other{98, 100, 7};
    TGeneratedWorld World;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> m_pNumberProvider =
        std::make_shared<effects::TNumericalEffectRenderProvider>(World.pEffects, World.pStorage);
    std::shared_ptr<test::TListedTextOverlayEntries> m_pEntries = std::make_shared<test::TListedTextOverlayEntries>();
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    QQuickView m_View;
    test::TQmlWarnings m_Warnings{*m_View.engine()};
    std::unique_ptr<renderer::TSpriteTextureProvider> m_pTextures;
    worldmap::TWorldMapQuickItem* m_pWorldMap = nullptr;
    worldmap::TNumericalEffectOverlayQuickItem* m_pNumbers = nullptr;
    worldmap::TSpeechBubbleOvelayQuickItem* m_pTexts = nullptr;
};

TEST_F(OverlayScreenshot, ANumberRisesOverOneCreatureAndABubbleStandsOverTheOther)
{
    const QImage Plain = frame();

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
    EXPECT_LE(Bubble.area.bottom(), 162) << "above the field";
    EXPECT_GE(Bubble.area.top(), 120);
    // Not over the other creature's number.
    EXPECT_FALSE(Bubble.area.intersects(Number.area));
}

} // namespace
