#include "minimap/minimaptile.h"

#include "shared/colorpalette.h"

#include <gtest/gtest.h>

namespace
{

using norva::minimap::TMinimapTile;
using norva::minimap::TMinimapTileID;
using norva::worldmap::TWorldMapCoordinate;

const TMinimapTileID Origin(32000, 30720, 7);

TWorldMapCoordinate field(int X, int Y)
{
    return TWorldMapCoordinate(Origin.getX() + X, Origin.getY() + Y, Origin.getZ());
}

bool allBytesAre(const QImage& Image, uint8_t Value)
{
    for (int Y = 0; Y < Image.height(); ++Y)
    {
        for (int X = 0; X < Image.width(); ++X)
        {
            if (Image.constScanLine(Y)[X] != Value)
            {
                return false;
            }
        }
    }
    return true;
}

TEST(MinimapTileTest, NewTileIsUnexploredWithoutCostsAndFullyMasked)
{
    TMinimapTile Tile(Origin);
    EXPECT_EQ(Tile.getTileID(), Origin);
    EXPECT_FALSE(Tile.isLoaded());
    EXPECT_FALSE(Tile.isChanged());
    EXPECT_EQ(Tile.getColor(field(0, 0)), QColor(Qt::black));
    EXPECT_EQ(Tile.getWaypointCost(field(255, 255)), 254);
    const QImage Color = Tile.getColorImage();
    ASSERT_EQ(Color.size(), QSize(256, 256));
    EXPECT_EQ(Color.format(), QImage::Format_Indexed8);
    EXPECT_TRUE(allBytesAre(Color, 0));
    EXPECT_TRUE(allBytesAre(Tile.getWaypointCostImage(), 254));

    const QImage Mask = Tile.getUnexploredMaskImage();
    ASSERT_EQ(Mask.size(), QSize(256, 256));
    EXPECT_EQ(Mask.format(), QImage::Format_ARGB32_Premultiplied);
    for (const QPoint Point : {QPoint(0, 0), QPoint(255, 0), QPoint(17, 200), QPoint(255, 255)})
    {
        EXPECT_EQ(Mask.pixel(Point), qRgba(0, 0, 0, 255)) << Point.x() << "," << Point.y();
    }
}

TEST(MinimapTileTest, WaypointCostsAreCappedOrUnpassable)
{
    struct TCase
    {
        uint8_t cost;
        bool unpassable;
        int stored;
    };
    for (const TCase& Case : {TCase{251, false, 250}, TCase{255, false, 250}, TCase{250, false, 250},
                              TCase{0, false, 0}, TCase{10, true, 255}, TCase{0, true, 255}})
    {
        TMinimapTile Tile(Origin);
        Tile.setWaypointCost(field(3, 4), Case.cost, Case.unpassable);
        EXPECT_EQ(Tile.getWaypointCost(field(3, 4)), Case.stored) << int(Case.cost) << " " << Case.unpassable;
        EXPECT_EQ(Tile.getWaypointCostImage().pixelIndex(3, 4), Case.stored);
        EXPECT_EQ(Tile.getWaypointCost(field(4, 3)), 254) << "only the addressed field changes";
    }
}

TEST(MinimapTileTest, ColoursAreStoredAsCubeIndices)
{
    struct TCase
    {
        QColor color;
        int index;
    };
    for (const TCase& Case :
         {TCase{QColor(255, 255, 255), 215}, TCase{QColor(50, 50, 50), 0}, TCase{QColor(51, 0, 102), 38},
          TCase{QColor(0, 0, 255), 5}, TCase{QColor(255, 0, 0), 180}})
    {
        TMinimapTile Tile(Origin);
        Tile.setColor(field(255, 1), Case.color);
        EXPECT_EQ(Tile.getColorImage().pixelIndex(255, 1), Case.index) << Case.color.name().toStdString();
        EXPECT_EQ(Tile.getColor(field(255, 1)), shared::colorFromEightBitIndex(uint8_t(Case.index)));
    }
    TMinimapTile Tile(Origin);
    Tile.setColorIndex(field(9, 9), 240);
    EXPECT_EQ(Tile.getColorImage().pixelIndex(9, 9), 240) << "indices are stored unchanged";
    EXPECT_EQ(Tile.getColor(field(9, 9)), QColor(Qt::black));
}

TEST(MinimapTileTest, OnlyWritesOfNewValuesMarkTheTileChanged)
{
    QImage Color = TMinimapTile(Origin).getColorImage();
    Color.setPixel(5, 6, 215);
    QImage Costs = TMinimapTile(Origin).getWaypointCostImage();
    Costs.setPixel(5, 6, 30);
    Costs.setPixel(7, 7, 255);
    const TMinimapTile FromFiles(Origin, Color, Costs);
    EXPECT_TRUE(FromFiles.isLoaded());
    EXPECT_FALSE(FromFiles.isChanged());

    TMinimapTile Same(FromFiles);
    Same.setFieldData(field(5, 6), QColor(255, 255, 255), 30, false);
    Same.setColorIndex(field(0, 0), 0);
    Same.setWaypointCost(field(7, 7), 3, true);
    EXPECT_FALSE(Same.isChanged());

    TMinimapTile NewColor(FromFiles);
    NewColor.setColor(field(5, 6), QColor(0, 0, 51));
    EXPECT_TRUE(NewColor.isChanged());
    TMinimapTile NewCost(FromFiles);
    NewCost.setWaypointCost(field(5, 6), 31, false);
    EXPECT_TRUE(NewCost.isChanged());
}

TEST(MinimapTileTest, CopiesShareImagesUntilWritten)
{
    TMinimapTile Original(Origin);
    Original.setColorIndex(field(1, 1), 100);
    const TMinimapTile Copy(Original);
    EXPECT_TRUE(Copy.isChanged());
    EXPECT_EQ(Copy.getColorImage().cacheKey(), Original.getColorImage().cacheKey());
    Original.setColorIndex(field(1, 1), 101);
    EXPECT_EQ(Copy.getColorImage().pixelIndex(1, 1), 100);
    EXPECT_EQ(Original.getColorImage().pixelIndex(1, 1), 101);
}

TEST(MinimapTileTest, MergeFillsOnlyUnexploredFieldsAndUnseenCosts)
{
    TMinimapTile Live(Origin);
    Live.setColorIndex(field(0, 0), 10);
    Live.setWaypointCost(field(0, 0), 20, false);
    Live.setWaypointCost(field(2, 0), 255, true);

    TMinimapTile Disk(Origin);
    for (int X = 0; X < 3; ++X)
    {
        Disk.setColorIndex(field(X, 0), 200);
        Disk.setWaypointCost(field(X, 0), 90, false);
    }
    Live.mergeFromDisk(TMinimapTile(Origin, Disk.getColorImage(), Disk.getWaypointCostImage()));

    EXPECT_EQ(Live.getColorImage().pixelIndex(0, 0), 10) << "explored in memory";
    EXPECT_EQ(Live.getColorImage().pixelIndex(1, 0), 200);
    EXPECT_EQ(Live.getWaypointCost(field(0, 0)), 20) << "seen in memory";
    EXPECT_EQ(Live.getWaypointCost(field(1, 0)), 90);
    EXPECT_EQ(Live.getWaypointCost(field(2, 0)), 255);
    EXPECT_EQ(Live.getWaypointCost(field(3, 0)), 254) << "unseen on both sides";
    EXPECT_TRUE(Live.isChanged());
    EXPECT_TRUE(Live.isLoaded());
}

TEST(MinimapTileTest, MaskIsKeptOnceBuiltAndCopiesMadeLaterStartFromTheCurrentColours)
{
    TMinimapTile Tile(Origin);
    Tile.setColorIndex(field(1, 0), 30);
    const QImage First = Tile.getUnexploredMaskImage();
    EXPECT_EQ(First.pixel(1, 0), qRgba(0, 0, 0, 0));
    EXPECT_EQ(First.pixel(0, 0), qRgba(0, 0, 0, 255));

    Tile.setColorIndex(field(0, 0), 30);
    Tile.setColorIndex(field(1, 0), 0);
    const QImage Later = Tile.getUnexploredMaskImage();
    EXPECT_EQ(Later.pixel(0, 0), qRgba(0, 0, 0, 255));
    EXPECT_EQ(Later.pixel(1, 0), qRgba(0, 0, 0, 0));

    TMinimapTile Fresh(Origin);
    Fresh.setColorIndex(field(0, 0), 30);
    EXPECT_EQ(Fresh.getUnexploredMaskImage().pixel(0, 0), qRgba(0, 0, 0, 0));
}

TEST(MinimapTileTest, PalettesMakeTheFilesViewable)
{
    const QVector<QRgb>& Colors = TMinimapTile::colorPalette();
    ASSERT_EQ(Colors.size(), 256);
    for (int Index : {0, 1, 43, 215, 216, 255})
    {
        EXPECT_EQ(Colors[Index], shared::colorFromEightBitIndex(uint8_t(Index)).rgba()) << Index;
    }
    const QVector<QRgb>& Costs = TMinimapTile::waypointPalette();
    ASSERT_EQ(Costs.size(), 256);
    EXPECT_EQ(Costs[0], qRgba(0, 0, 0, 255));
    EXPECT_EQ(Costs[250], qRgba(250, 250, 250, 255));
    for (int Index : {251, 252, 253})
    {
        EXPECT_EQ(Costs[Index], QColor(Qt::red).rgba()) << Index;
    }
    EXPECT_EQ(Costs[254], QColor(Qt::magenta).rgba());
    EXPECT_EQ(Costs[255], QColor(Qt::yellow).rgba());
    EXPECT_EQ(TMinimapTile(Origin).getWaypointCostImage().colorTable(), Costs);
    EXPECT_EQ(TMinimapTile(Origin).getColorImage().colorTable(), Colors);
}

TEST(MinimapTileTest, TileOfAFieldIsFoundByDivision)
{
    EXPECT_EQ(TMinimapTile::tileIDContaining(TWorldMapCoordinate(32255, 30720, 7)), TMinimapTileID(32000, 30720, 7));
    EXPECT_EQ(TMinimapTile::tileIDContaining(TWorldMapCoordinate(32256, 31000, 0)), TMinimapTileID(32256, 30976, 0));
    EXPECT_EQ(TMinimapTile::tileIDContaining(TWorldMapCoordinate(0, 255, 15)), TMinimapTileID(0, 0, 15));
}

} // namespace
