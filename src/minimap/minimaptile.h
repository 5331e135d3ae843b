#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <QColor>
#include <QImage>
#include <QMetaType>

#include <cstdint>
#include <memory>

namespace norva::minimap
{

// A tile is named by its origin: x and y are multiples of 256, z is the floor.
using TMinimapTileID = norva::worldmap::TWorldMapCoordinate;

// What the minimap remembers of 256 x 256 fields of one floor: a colour index and a waypoint cost
// per field, each kept as an 8-bit indexed image so the tile files are viewable palette PNGs.
// Every field operation takes an absolute map coordinate inside the tile.
class TMinimapTile
{
public:
    static constexpr int Size = 256;
    // The number of fields of one tile.
    static constexpr int FieldCount = Size * Size;
    // A field never explored: black.
    static constexpr uint8_t UnexploredColorIndex = 0;
    static constexpr uint8_t MaximumWaypointCost = 250;
    // No cost seen yet.
    static constexpr uint8_t UnknownWaypointCost = 254;
    static constexpr uint8_t UnpassableWaypointCost = 255;

    // Needed for the meta-type: origin (0, 0, 0), null images, both flags false.
    TMinimapTile();
    // A new tile: every field unexplored, every cost not seen.
    explicit TMinimapTile(const TMinimapTileID& TileID);
    // A tile read from its two files: loaded and not changed.
    TMinimapTile(const TMinimapTileID& TileID, const QImage& ColorImage, const QImage& WaypointCostImage);
    TMinimapTile(const TMinimapTile& Other);
    TMinimapTile& operator=(const TMinimapTile& Other);
    virtual ~TMinimapTile();

    virtual TMinimapTileID getTileID() const;
    virtual QColor getColor(const norva::worldmap::TWorldMapCoordinate& Coordinate) const;
    virtual void setColor(const norva::worldmap::TWorldMapCoordinate& Coordinate, const QColor& Color);
    virtual void setColorIndex(const norva::worldmap::TWorldMapCoordinate& Coordinate, uint8_t Index);
    virtual QImage getColorImage() const;
    // Opaque black where a field is unexplored, transparent elsewhere; built on the first call
    // and kept, so later colour writes to this object do not change it.
    virtual QImage getUnexploredMaskImage();
    virtual int getWaypointCost(const norva::worldmap::TWorldMapCoordinate& Coordinate) const;
    virtual void setWaypointCost(const norva::worldmap::TWorldMapCoordinate& Coordinate, uint8_t Cost, bool Unpassable);
    virtual QImage getWaypointCostImage() const;
    virtual void setFieldData(const norva::worldmap::TWorldMapCoordinate& Coordinate, const QColor& Color, uint8_t Cost,
                              bool Unpassable);
    virtual bool isLoaded() const;
    virtual void setLoaded();
    // Fills the fields not explored and the costs not seen from the tile's file content.
    virtual void mergeFromDisk(const TMinimapTile& FromDisk);
    virtual bool isChanged() const;

    // The colour cube index of a colour: (red / 51) * 36 + (green / 51) * 6 + blue / 51.
    static uint8_t colorIndexFromColor(const QColor& Color);
    // The origin of the tile that contains a field.
    static TMinimapTileID tileIDContaining(const norva::worldmap::TWorldMapCoordinate& Coordinate);
    // The colour tables of every colour image and every waypoint-cost image.
    static const QVector<QRgb>& colorPalette();
    static const QVector<QRgb>& waypointPalette();

private:
    uint8_t* fieldByte(QImage& Image, const norva::worldmap::TWorldMapCoordinate& Coordinate);
    uint8_t fieldByte(const QImage& Image, const norva::worldmap::TWorldMapCoordinate& Coordinate) const;
    void writeField(QImage& Image, const norva::worldmap::TWorldMapCoordinate& Coordinate, uint8_t Value);

    TMinimapTileID m_TileID;
    QImage m_ColorImage;
    QImage m_WaypointCostImage;
    QImage m_UnexploredMaskImage;
    bool m_Loaded = false;
    bool m_Changed = false;
};

} // namespace norva::minimap

Q_DECLARE_METATYPE(norva::minimap::TMinimapTile)
Q_DECLARE_METATYPE(std::shared_ptr<norva::minimap::TMinimapTile>)
