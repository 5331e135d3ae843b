#include "../../client/session/testgamesession.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "support/tempinstallation.h"
#include "worldmap/lightmapitem/lightmappainteditem.h"
#include "worldmap/model/lightmap.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{

using norva::worldmap::TLightmapPaintedItem;

class LightmapPaintedItemTest : public ::testing::Test
{
protected:
    // A started session whose first frame has been prepared around a player.
    std::shared_ptr<norva::test::TTestGameSession> sessionWithAFrame()
    {
        auto pSession = m_Services.makeSession();
        pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pPlayer->setPosition(norva::worldmap::TWorldMapCoordinate(100, 200, 7));
        pSession->getCreatureStorage()->announcePlayer(m_pPlayer);
        pSession->onPrepareNextFrameToRender(100);
        return pSession;
    }

    // Paints onto a blank canvas and returns it.
    QImage paint(TLightmapPaintedItem& Item)
    {
        QImage Canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
        Canvas.fill(Qt::transparent);
        QPainter Painter(&Canvas);
        Item.paint(&Painter);
        Painter.end();
        return Canvas;
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::creatures::TCreature> m_pPlayer = std::make_shared<norva::creatures::TCreature>();
};

TEST_F(LightmapPaintedItemTest, WithoutASessionOrALightMapNothingIsPainted)
{
    TLightmapPaintedItem Item;
    EXPECT_EQ(Item.fillColor(), QColor(Qt::magenta));
    EXPECT_EQ(Item.transformOrigin(), QQuickItem::TopLeft);
    EXPECT_EQ(paint(Item).pixelColor(0, 0), QColor(Qt::transparent));
    EXPECT_EQ(Item.size(), QSizeF(1, 1));

    const auto pSession = sessionWithAFrame();
    Item.setGameSession(pSession);
    EXPECT_EQ(Item.getViewport(), pSession->getWorldMapViewport());
    Item.setGameSession(nullptr);
    EXPECT_EQ(Item.getViewport(), nullptr);
    EXPECT_EQ(paint(Item).pixelColor(0, 0), QColor(Qt::transparent));
    EXPECT_EQ(Item.size(), QSizeF(1, 1));

    m_Services.pClientOptions->setBoolOption(norva::config::EClientOption::lightEffectsEnabled, false);
    pSession->onPrepareNextFrameToRender(200);
    Item.setGameSession(pSession);
    EXPECT_EQ(paint(Item).pixelColor(0, 0), QColor(Qt::transparent)) << "light effects are off";
    EXPECT_EQ(Item.size(), QSizeF(1, 1));
}

TEST_F(LightmapPaintedItemTest, TheFirstPaintTakesTheLightMapsSizeAndDrawsItAtTheOrigin)
{
    const auto pSession = sessionWithAFrame();
    const auto pLightMap = pSession->getWorldMapRenderProvider()->getLightMap();
    ASSERT_NE(pLightMap, nullptr);
    const QImage Expected = pLightMap->toImage();

    TLightmapPaintedItem Item;
    Item.setGameSession(pSession);
    const QImage Painted = paint(Item);
    EXPECT_EQ(Item.size(), QSizeF(Expected.size()));
    EXPECT_EQ(Item.size(), QSizeF(18, 14)) << "the viewport's volume in fields";
    for (const QPoint& At : {QPoint(0, 0), QPoint(17, 13), QPoint(8, 6)})
    {
        EXPECT_EQ(Painted.pixel(At), Expected.pixel(At)) << At.x() << "," << At.y();
    }
    EXPECT_EQ(Painted.pixelColor(18, 0), QColor(Qt::transparent)) << "drawn unscaled";

    // A larger viewport gives a larger light map, taken at the next paint.
    pSession->getWorldMapViewport()->setViewSize(20 * 32, 12 * 32);
    pSession->onPrepareNextFrameToRender(200);
    EXPECT_EQ(Item.size(), QSizeF(18, 14));
    paint(Item);
    EXPECT_EQ(Item.size(), QSizeF(23, 15));
}

} // namespace
