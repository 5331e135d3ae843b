#pragma once

#include "minimap/minimaptile.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace norva::minimap
{

// The waypoint costs the path finder reads: one flat 64 KiB record per tile, in the order the
// tiles were first touched. Only a few tiles are held at a time, so records are found by a
// linear search.
class TWaypointCostMap
{
public:
    struct TRecord
    {
        TMinimapTileID origin;
        // Index (y - origin.y) * 256 + (x - origin.x).
        std::vector<uint8_t> costs;
    };

    void setWaypointCost(const norva::worldmap::TWorldMapCoordinate& Coordinate, uint8_t Cost);
    // Takes the 65,536 cost bytes of a 256 x 256 indexed image; an image of another shape is
    // refused with std::invalid_argument rather than read past its end.
    void setTileWaypointCosts(const TMinimapTileID& TileID, const QImage& CostImage);
    // 254 (not seen) where no record covers the field.
    uint8_t getWaypointCost(const norva::worldmap::TWorldMapCoordinate& Coordinate) const;
    void removeTiles(const std::vector<TMinimapTileID>& TileIDs);

    const std::vector<TRecord>& getRecords() const { return m_Records; }

private:
    TRecord& findOrAppend(const TMinimapTileID& TileID);

    std::vector<TRecord> m_Records;
};

} // namespace norva::minimap
