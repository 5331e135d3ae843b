// A generated world drawn by the world-map item in a real window: once on OpenGL (Mesa) and once
// on Qt Quick's software renderer, which has no shaders and bakes the highlight into the sprite;
// the creatures' marks frame their fields round their figures.
#include "generatedworld.h"

#include "renderer/framepulse.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"
#include "support/display.h"
#include "worldmap/quickitem/worldmapquickitem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSignalSpy>

#ifdef NORVA_TEST_SOFTWARE_BACKEND
constexpr bool SoftwareBackend = true;
#else
constexpr bool SoftwareBackend = false;
#endif

namespace
{

using namespace norva;
using test::TGeneratedWorld;
using worldmap::TWorldMapCoordinate;

bool near(const QColor& Pixel, const QColor& Expected, int Tolerance = 6)
{
    return std::abs(Pixel.red() - Expected.red()) <= Tolerance &&
           std::abs(Pixel.green() - Expected.green()) <= Tolerance &&
           std::abs(Pixel.blue() - Expected.blue()) <= Tolerance;
}

// The rectangle of the pixels that differ between two pictures of one size; empty when none.
QRect differingPixels(const QImage& A, const QImage& B)
{
    QRect Differing;
    for (int Y = 0; Y < A.height(); ++Y)
    {
        for (int X = 0; X < A.width(); ++X)
        {
            if (!near(A.pixelColor(X, Y), B.pixelColor(X, Y), 2))
            {
                Differing |= QRect(X, Y, 1, 1);
            }
        }
    }
    return Differing;
}

const QColor Ground = test::assetgen::spriteFill(1);

// The generated wall, of which the roof is made too.
bool isWall(const QColor& Pixel)
{
    return near(Pixel, test::assetgen::spriteFill(2)) || near(Pixel, test::assetgen::spriteFill(3));
}

// A 15 x 11 view of ground around the player at (100, 100, 7), a wall east and a coin south of
// the player, another creature two fields west, and a roof of walls one floor up over the
// player's field and its eight neighbours.
class WorldMapScreenshotTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (SoftwareBackend)
        {
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        }
    }

    void SetUp() override
    {
        test::requireDisplay();
        renderer::setFramePulseValue(0.5f);
        for (int X = 90; X <= 112; ++X)
        {
            for (int Y = 92; Y <= 108; ++Y)
            {
                World.put(TGeneratedWorld::Ground, TWorldMapCoordinate(X, Y, 7));
            }
        }
        // A field (x, y, 6) is drawn where (x - 1, y - 1, 7) is.
        for (int X = 99; X <= 101; ++X)
        {
            for (int Y = 99; Y <= 101; ++Y)
            {
                World.put(TGeneratedWorld::Wall, TWorldMapCoordinate(X + 1, Y + 1, 6));
            }
        }
        World.put(TGeneratedWorld::Wall, TWorldMapCoordinate(101, 100, 7));
        World.put(TGeneratedWorld::Coin, TWorldMapCoordinate(100, 101, 7));
        auto pPlayer = World.creature(1, Player);
        pPlayer->markAsLocalPlayer();
        World.pCreatures->setPlayerId(1);
        World.creature(7, Other);

        auto pMetadataSheets = TGeneratedWorld::generatedSheets();
        auto pManager = std::make_shared<sprites::TSpritesheetManager>(
            std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
            std::make_shared<sprites::TSpritesheetCache>(4));
        for (const auto& Sheet : pMetadataSheets)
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
        m_pItem = new worldmap::TWorldMapQuickItem();
        QQmlEngine::setContextForObject(m_pItem, m_View.engine()->rootContext());
        m_pItem->setParentItem(m_View.contentItem());
        m_pItem->setSize(QSizeF(480, 352));
        m_pItem->setRenderSources(World.pProvider, World.pViewport, m_pCamera);
        QSignalSpy Swapped(&m_View, &QQuickWindow::frameSwapped);
        m_View.show();
        ASSERT_TRUE(Swapped.wait(10000)) << "no frame rendered";
        ASSERT_EQ(m_View.rendererInterface()->graphicsApi() == QSGRendererInterface::Software, SoftwareBackend);
    }

    void TearDown() override
    {
        delete m_pItem;
        m_pItem = nullptr;
    }

    // Builds the frame centred on the field and grabs it once its sprites are drawn: a texture
    // that is still loading is drawn on a later frame.
    QImage frame(const TWorldMapCoordinate& Center)
    {
        World.frame(Center);
        QImage Image;
        for (int Attempt = 0; Attempt < 20; ++Attempt)
        {
            // A sheet decoded on the render thread reaches the sheet manager through the event loop.
            QCoreApplication::processEvents();
            m_pItem->polish();
            Image = m_View.grabWindow();
            if (near(Image.pixelColor(8 * 32 + 16, 2 * 32 + 24), Ground))
            {
                break;
            }
        }
        return Image;
    }

    // The middle of the lower half of a field's square in the view centred on Center, away from
    // the marks in the sprites' top-left corners.
    static QPoint pointOf(const TWorldMapCoordinate& Field, const TWorldMapCoordinate& Center)
    {
        return QPoint((Field.getX() - Center.getX() + 7) * 32 + 16, (Field.getY() - Center.getY() + 5) * 32 + 24);
    }

    const TWorldMapCoordinate Player{100, 100, 7};
    const TWorldMapCoordinate Other{98, 100, 7};
    // Far enough east that the roof lies in the open, still in view.
    const TWorldMapCoordinate Outside{104, 100, 7};
    TGeneratedWorld World;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    QQuickView m_View;
    std::unique_ptr<renderer::TSpriteTextureProvider> m_pTextures;
    worldmap::TWorldMapQuickItem* m_pItem = nullptr;
};

TEST_F(WorldMapScreenshotTest, UnderTheRoofTheFloorIsDrawnInOrderAndInTheOpenTheRoofCoversIt)
{
    const QImage Under = frame(Player);
    const QColor Wall = Under.pixelColor(pointOf(TWorldMapCoordinate(101, 100, 7), Player));
    const QColor Coin = Under.pixelColor(pointOf(TWorldMapCoordinate(100, 101, 7), Player));
    EXPECT_TRUE(near(Under.pixelColor(pointOf(TWorldMapCoordinate(95, 97, 7), Player)), Ground));
    EXPECT_TRUE(isWall(Wall)) << Wall.name().toStdString();
    EXPECT_FALSE(near(Coin, Ground)) << "the coin lies on the ground";
    EXPECT_FALSE(isWall(Coin)) << "the roof above is not drawn";
    // The player's tall sprite stands on its field and reaches over the ground of the field north
    // of it, which is drawn before it.
    const QColor Outfit = Under.pixelColor(pointOf(Player, Player));
    const QColor OutfitTop = Under.pixelColor(pointOf(TWorldMapCoordinate(100, 99, 7), Player));
    EXPECT_FALSE(near(Outfit, Ground)) << Outfit.name().toStdString();
    EXPECT_FALSE(near(OutfitTop, Ground)) << OutfitTop.name().toStdString();
    EXPECT_FALSE(near(Outfit, Qt::white));
    EXPECT_FALSE(isWall(Outfit)) << "the roof above is not drawn";

    // Outside, the roof one floor up is drawn over the wall, the coin and the player's field.
    const QImage Open = frame(Outside);
    for (const auto& Covered : {TWorldMapCoordinate(101, 100, 7), TWorldMapCoordinate(100, 101, 7), Player})
    {
        const QColor Pixel = Open.pixelColor(pointOf(Covered, Outside));
        EXPECT_TRUE(isWall(Pixel)) << Covered.getX() << "," << Covered.getY() << " shows "
                                   << Pixel.name().toStdString();
    }
    EXPECT_TRUE(near(Open.pixelColor(pointOf(TWorldMapCoordinate(97, 100, 7), Outside)), Ground)) << "beside the roof";
    // The same world moved by four fields: the ground's squares lie where they lay.
    EXPECT_TRUE(near(Open.pixelColor(pointOf(TWorldMapCoordinate(108, 97, 7), Outside)), Ground));
}

TEST_F(WorldMapScreenshotTest, TheTargetedCreaturePulsesInItsHighlightColourAndNothingElseChanges)
{
    const QImage Plain = frame(Player);
    World.pCreatures->setAttackTarget(7);
    renderer::setFramePulseValue(0.2f);
    const QImage Dim = frame(Player);
    renderer::setFramePulseValue(0.9f);
    const QImage Bright = frame(Player);

    // The other creature's tall sprite: its field and the one north of it.
    const QRect OtherSprite(QPoint((Other.getX() - Player.getX() + 7) * 32, (Other.getY() - Player.getY() + 4) * 32),
                            QSize(32, 64));
    const QRect Highlighted = differingPixels(Plain, Bright);
    ASSERT_FALSE(Highlighted.isEmpty()) << "the target is drawn highlighted";
    EXPECT_TRUE(OtherSprite.contains(Highlighted)) << "only the target changes";
    // The highlight moves the sprite's colours towards red.
    const QPoint Inside = pointOf(Other, Player);
    EXPECT_GT(Bright.pixelColor(Inside).red() - Bright.pixelColor(Inside).blue(),
              Plain.pixelColor(Inside).red() - Plain.pixelColor(Inside).blue());

    const QRect Pulsing = differingPixels(Dim, Bright);
    if (SoftwareBackend)
    {
        EXPECT_TRUE(Pulsing.isEmpty()) << "a baked highlight does not pulse";
    }
    else
    {
        ASSERT_FALSE(Pulsing.isEmpty()) << "two pulse values draw two colours";
        EXPECT_TRUE(OtherSprite.contains(Pulsing)) << "only the highlighted sprite pulses";
    }

    // Without the target the creature is drawn plain again.
    World.pCreatures->setAttackTarget(0);
    EXPECT_TRUE(differingPixels(Plain, frame(Player)).isEmpty());
}

// A creature's marks frame its field under its figure, nested from the field's edge inwards:
// target, server mark, flash mark, each two pixels wide, and each switch takes its own mark away.
// The tall figure and the slime both leave the edges clear, so the frames show round them.
TEST_F(WorldMapScreenshotTest, TheMarksFrameTheCreaturesFieldsRoundTheirFiguresAndFollowTheirSwitches)
{
    // The target's highlight would tint the frames; here only the marks' own colours count.
    World.pOptions->setBoolOption(config::EClientOption::gameWindowShowTargetHighlight, false);
    const TWorldMapCoordinate Slime{96, 102, 7};
    World.creature(8, Slime, test::assetgen::ids::SmallOutfit);
    const QColor Red(Qt::red);
    const QColor Blue(Qt::blue);
    const QColor Yellow(Qt::yellow);
    for (const std::uint32_t Id : {7u, 8u})
    {
        const auto pCreature = World.pCreatures->getCreature(Id);
        pCreature->setServerMark(Blue);
        pCreature->flashMark(Yellow, 0);
    }

    const QColor None;
    struct TCase
    {
        const char* name;
        std::uint32_t target;
        void (*setShown)(bool);
        // The colours of the three bands from each field's edge inwards, None where ground shows.
        std::vector<QColor> tall;
        std::vector<QColor> slime;
    };
    const TCase Cases[] = {
        {"every mark", 7, nullptr, {Red, Blue, Yellow}, {Blue, Yellow, None}},
        {"the slime targeted", 8, nullptr, {Blue, Yellow, None}, {Red, Blue, Yellow}},
        {"target frame off", 7, &creatures::TCreature::setTargetMarkShown, {Blue, Yellow, None}, {Blue, Yellow, None}},
        {"server frames off", 7, &creatures::TCreature::setServerMarkShown, {Red, Yellow, None}, {Yellow, None, None}},
        {"flash frames off", 8, &creatures::TCreature::setFlashMarkShown, {Blue, None, None}, {Red, Blue, None}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        World.pCreatures->setAttackTarget(Case.target);
        if (Case.setShown != nullptr)
        {
            Case.setShown(false);
        }
        const QImage Image = frame(Player);
        if (Case.setShown != nullptr)
        {
            Case.setShown(true);
        }
        for (const auto& [Field, Bands] : {std::make_pair(Other, Case.tall), std::make_pair(Slime, Case.slime)})
        {
            const QPoint Corner((Field.getX() - Player.getX() + 7) * 32, (Field.getY() - Player.getY() + 5) * 32);
            for (int Band = 0; Band < 3; ++Band)
            {
                const QColor Expected = Bands[std::size_t(Band)].isValid() ? Bands[std::size_t(Band)] : Ground;
                const int Inner = 2 * Band + 1;
                for (const QPoint& At : {QPoint(Inner, 16), QPoint(31 - Inner, 16), QPoint(16, 31 - Inner)})
                {
                    const QColor Pixel = Image.pixelColor(Corner + At);
                    EXPECT_TRUE(near(Pixel, Expected))
                        << Field.getX() << "," << Field.getY() << " band " << Band << " at " << At.x() << "," << At.y()
                        << " shows " << Pixel.name().toStdString();
                }
            }
            // The figure itself stands inside the frames.
            EXPECT_FALSE(near(Image.pixelColor(Corner + QPoint(16, 20)), Ground)) << Field.getX();
        }
    }
}

} // namespace
