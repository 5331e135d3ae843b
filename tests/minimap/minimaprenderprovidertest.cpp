#include "minimap/minimaprenderprovider.h"
#include "minimap/minimapmarkerrenderprovider.h"

#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"

#include <gtest/gtest.h>

#include <QColor>

#include <memory>

namespace
{

using norva::minimap::TMinimapMarker;
using norva::minimap::TMinimapMarkerRenderProvider;
using norva::minimap::TMinimapMarkerStorage;
using norva::minimap::TMinimapRenderProvider;
using norva::minimap::TMinimapTile;
using norva::minimap::TMinimapTileID;
using norva::minimap::TMinimapTileStorage;
using norva::minimap::TMinimapVisibleArea;
using norva::worldmap::TWorldMapCoordinate;

class MinimapRenderProviderTest : public ::testing::Test
{
protected:
    MinimapRenderProviderTest()
    {
        // 100 by 100 fields from (32200, 30950) on floor 7: the tiles at x 32000 and 32256 of
        // row y 30976 reach into it.
        m_pArea->setItemSize(100, 100);
        m_pArea->centerOn(TWorldMapCoordinate(32250, 31000, 7));
    }

    void explore(const TWorldMapCoordinate& Field, const QColor& Color)
    {
        m_pTiles->setFieldData(Field, Color, 100, false, false);
    }

    void mark(const TWorldMapCoordinate& Field, const QString& Text)
    {
        TMinimapMarker Marker;
        Marker.coordinate = Field;
        Marker.symbol = 4;
        Marker.text = Text;
        m_pMarkers->setMarker(Marker);
    }

    const std::shared_ptr<TMinimapTileStorage> m_pTiles = std::make_shared<TMinimapTileStorage>();
    const std::shared_ptr<TMinimapMarkerStorage> m_pMarkers = std::make_shared<TMinimapMarkerStorage>();
    const std::shared_ptr<TMinimapVisibleArea> m_pArea = std::make_shared<TMinimapVisibleArea>();
};

TEST_F(MinimapRenderProviderTest, ExploredTilesInViewCarryTheirColoursAndUnexploredFieldsStayEmpty)
{
    explore(TWorldMapCoordinate(32250, 31000, 7), QColor(255, 0, 0));
    explore(TWorldMapCoordinate(32260, 31001, 7), QColor(0, 0, 255));
    explore(TWorldMapCoordinate(32250, 31000, 6), QColor(0, 255, 0)); // another floor
    explore(TWorldMapCoordinate(33000, 31000, 7), QColor(0, 255, 0)); // far east
    explore(TWorldMapCoordinate(32250, 30500, 7), QColor(0, 255, 0)); // tile row above the view

    const auto Tiles = TMinimapRenderProvider(m_pTiles, m_pArea).getVisibleTiles();

    ASSERT_EQ(Tiles.size(), 2U);
    EXPECT_EQ(Tiles[0].first, TMinimapTileID(32000, 30976, 7));
    EXPECT_EQ(Tiles[1].first, TMinimapTileID(32256, 30976, 7));
    const QImage& West = Tiles[0].second;
    const QImage& East = Tiles[1].second;
    ASSERT_EQ(West.size(), QSize(256, 256));
    EXPECT_EQ(QColor(West.pixel(250, 24)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(East.pixel(4, 25)), QColor(0, 0, 255));
    EXPECT_EQ(West.pixelIndex(251, 24), TMinimapTile::UnexploredColorIndex);
    EXPECT_EQ(East.pixelIndex(4, 24), TMinimapTile::UnexploredColorIndex);

    // Moving the view onto the other floor shows that floor's tile only.
    m_pArea->setFloor(6);
    const auto Lower = TMinimapRenderProvider(m_pTiles, m_pArea).getVisibleTiles();
    ASSERT_EQ(Lower.size(), 1U);
    EXPECT_EQ(Lower[0].first, TMinimapTileID(32000, 30976, 6));
    EXPECT_EQ(QColor(Lower[0].second.pixel(250, 24)), QColor(0, 255, 0));

    EXPECT_TRUE(TMinimapRenderProvider(nullptr, m_pArea).getVisibleTiles().empty());
}

TEST_F(MinimapRenderProviderTest, MarkersNearTheViewAreShownInCoordinateOrder)
{
    mark(TWorldMapCoordinate(32305, 31000, 7), QStringLiteral("east edge plus margin"));
    mark(TWorldMapCoordinate(32306, 31000, 7), QStringLiteral("beyond the margin"));
    mark(TWorldMapCoordinate(32195, 30945, 7), QStringLiteral("north-west corner"));
    mark(TWorldMapCoordinate(32250, 31000, 7), QStringLiteral("centre"));
    mark(TWorldMapCoordinate(32250, 31000, 8), QStringLiteral("below"));

    TMinimapMarkerRenderProvider Provider(m_pArea, m_pMarkers);
    std::vector<QString> Texts;
    for (const auto& pMarker : Provider.getVisibleMarkers())
        Texts.push_back(pMarker->text);
    EXPECT_EQ(Texts, (std::vector<QString>{QStringLiteral("north-west corner"), QStringLiteral("centre"),
                                           QStringLiteral("east edge plus margin")}));

    m_pMarkers->removeMarker(TWorldMapCoordinate(32250, 31000, 7));
    m_pArea->setFloor(8);
    ASSERT_EQ(Provider.getVisibleMarkers().size(), 1U);
    EXPECT_EQ(Provider.getVisibleMarkers()[0]->text, QStringLiteral("below"));
}

} // namespace
