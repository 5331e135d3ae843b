#include "minimap/minimaptile.h"

#include "shared/colorpalette.h"

#include <algorithm>

namespace norva::minimap
{

namespace
{

QImage makeIndexedImage(uint8_t Fill, const QVector<QRgb>& Palette)
{
    QImage Image(TMinimapTile::Size, TMinimapTile::Size, QImage::Format_Indexed8);
    Image.setColorTable(Palette);
    Image.fill(uint(Fill));
    return Image;
}

} // namespace

TMinimapTile::TMinimapTile() = default;

TMinimapTile::TMinimapTile(const TMinimapTileID& TileID)
    : m_TileID(TileID)
    , m_ColorImage(makeIndexedImage(UnexploredColorIndex, colorPalette()))
    , m_WaypointCostImage(makeIndexedImage(UnknownWaypointCost, waypointPalette()))
{
}

TMinimapTile::TMinimapTile(const TMinimapTileID& TileID, const QImage& ColorImage, const QImage& WaypointCostImage)
    : m_TileID(TileID)
    , m_ColorImage(ColorImage)
    , m_WaypointCostImage(WaypointCostImage)
    , m_Loaded(true)
{
}

TMinimapTile::TMinimapTile(const TMinimapTile& Other) = default;
TMinimapTile& TMinimapTile::operator=(const TMinimapTile& Other) = default;
TMinimapTile::~TMinimapTile() = default;

TMinimapTileID TMinimapTile::getTileID() const
{
    return m_TileID;
}

QColor TMinimapTile::getColor(const norva::worldmap::TWorldMapCoordinate& Coordinate) const
{
    return ::shared::colorFromEightBitIndex(fieldByte(m_ColorImage, Coordinate));
}

void TMinimapTile::setColor(const norva::worldmap::TWorldMapCoordinate& Coordinate, const QColor& Color)
{
    writeField(m_ColorImage, Coordinate, colorIndexFromColor(Color));
}

void TMinimapTile::setColorIndex(const norva::worldmap::TWorldMapCoordinate& Coordinate, uint8_t Index)
{
    writeField(m_ColorImage, Coordinate, Index);
}

QImage TMinimapTile::getColorImage() const
{
    return m_ColorImage;
}

QImage TMinimapTile::getUnexploredMaskImage()
{
    if (m_UnexploredMaskImage.isNull())
    {
        QImage Mask(m_ColorImage.size(), QImage::Format_ARGB32_Premultiplied);
        for (int Y = 0; Y < m_ColorImage.height(); ++Y)
        {
            const uchar* Source = m_ColorImage.constScanLine(Y);
            auto* Target = reinterpret_cast<QRgb*>(Mask.scanLine(Y));
            for (int X = 0; X < m_ColorImage.width(); ++X)
            {
                Target[X] = Source[X] == UnexploredColorIndex ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
            }
        }
        m_UnexploredMaskImage = Mask;
    }
    return m_UnexploredMaskImage;
}

int TMinimapTile::getWaypointCost(const norva::worldmap::TWorldMapCoordinate& Coordinate) const
{
    return fieldByte(m_WaypointCostImage, Coordinate);
}

void TMinimapTile::setWaypointCost(const norva::worldmap::TWorldMapCoordinate& Coordinate, uint8_t Cost,
                                   bool Unpassable)
{
    writeField(m_WaypointCostImage, Coordinate,
               Unpassable ? UnpassableWaypointCost : std::min(Cost, MaximumWaypointCost));
}

QImage TMinimapTile::getWaypointCostImage() const
{
    return m_WaypointCostImage;
}

void TMinimapTile::setFieldData(const norva::worldmap::TWorldMapCoordinate& Coordinate, const QColor& Color,
                                uint8_t Cost, bool Unpassable)
{
    setColor(Coordinate, Color);
    setWaypointCost(Coordinate, Cost, Unpassable);
}

bool TMinimapTile::isLoaded() const
{
    return m_Loaded;
}

void TMinimapTile::setLoaded()
{
    m_Loaded = true;
}

void TMinimapTile::mergeFromDisk(const TMinimapTile& FromDisk)
{
    // Images of another size or format (a foreign file) cannot be merged byte by byte; the tile
    // then keeps its own content and is only marked as known on disk.
    const auto mergeable = [](const QImage& Own, const QImage& Disk)
    {
        return !Own.isNull() && Disk.size() == Own.size() && Disk.format() == QImage::Format_Indexed8 &&
               Own.format() == QImage::Format_Indexed8;
    };
    if (mergeable(m_ColorImage, FromDisk.m_ColorImage))
    {
        for (int Y = 0; Y < m_ColorImage.height(); ++Y)
        {
            uchar* Own = m_ColorImage.scanLine(Y);
            const uchar* Disk = FromDisk.m_ColorImage.constScanLine(Y);
            for (int X = 0; X < m_ColorImage.width(); ++X)
            {
                if (Own[X] == UnexploredColorIndex)
                {
                    Own[X] = Disk[X];
                }
            }
        }
    }
    if (mergeable(m_WaypointCostImage, FromDisk.m_WaypointCostImage))
    {
        for (int Y = 0; Y < m_WaypointCostImage.height(); ++Y)
        {
            uchar* Own = m_WaypointCostImage.scanLine(Y);
            const uchar* Disk = FromDisk.m_WaypointCostImage.constScanLine(Y);
            for (int X = 0; X < m_WaypointCostImage.width(); ++X)
            {
                if (Own[X] == UnknownWaypointCost)
                {
                    Own[X] = Disk[X];
                }
            }
        }
    }
    m_Changed = true;
    m_Loaded = true;
}

bool TMinimapTile::isChanged() const
{
    return m_Changed;
}

uint8_t TMinimapTile::colorIndexFromColor(const QColor& Color)
{
    return uint8_t((Color.red() / 51) * 36 + (Color.green() / 51) * 6 + Color.blue() / 51);
}

TMinimapTileID TMinimapTile::tileIDContaining(const norva::worldmap::TWorldMapCoordinate& Coordinate)
{
    return TMinimapTileID(Coordinate.getX() / Size * Size, Coordinate.getY() / Size * Size, Coordinate.getZ());
}

const QVector<QRgb>& TMinimapTile::colorPalette()
{
    static const QVector<QRgb> Palette = []
    {
        QVector<QRgb> Entries;
        Entries.reserve(256);
        for (int Index = 0; Index < 256; ++Index)
        {
            Entries.append(::shared::colorFromEightBitIndex(uint8_t(Index)).rgba());
        }
        return Entries;
    }();
    return Palette;
}

const QVector<QRgb>& TMinimapTile::waypointPalette()
{
    static const QVector<QRgb> Palette = []
    {
        QVector<QRgb> Entries;
        Entries.reserve(256);
        for (int Index = 0; Index <= MaximumWaypointCost; ++Index)
        {
            Entries.append(QColor(Index, Index, Index, 255).rgba());
        }
        for (int Index = MaximumWaypointCost + 1; Index < UnknownWaypointCost; ++Index)
        {
            Entries.append(QColor(Qt::red).rgba());
        }
        Entries.append(QColor(Qt::magenta).rgba());
        Entries.append(QColor(Qt::yellow).rgba());
        return Entries;
    }();
    return Palette;
}

uint8_t* TMinimapTile::fieldByte(QImage& Image, const norva::worldmap::TWorldMapCoordinate& Coordinate)
{
    return Image.scanLine(Coordinate.getY() - m_TileID.getY()) + (Coordinate.getX() - m_TileID.getX());
}

uint8_t TMinimapTile::fieldByte(const QImage& Image, const norva::worldmap::TWorldMapCoordinate& Coordinate) const
{
    return Image.constScanLine(Coordinate.getY() - m_TileID.getY())[Coordinate.getX() - m_TileID.getX()];
}

void TMinimapTile::writeField(QImage& Image, const norva::worldmap::TWorldMapCoordinate& Coordinate, uint8_t Value)
{
    // Compare before writing: a write to an implicitly shared image would detach it, and an
    // unchanged value must leave the tile unchanged.
    if (fieldByte(static_cast<const QImage&>(Image), Coordinate) == Value)
    {
        return;
    }
    *fieldByte(Image, Coordinate) = Value;
    m_Changed = true;
}

} // namespace norva::minimap
