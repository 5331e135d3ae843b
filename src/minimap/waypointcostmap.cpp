#include "minimap/waypointcostmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace norva::minimap
{

namespace
{

int byteIndex(const TMinimapTileID& Origin, const norva::worldmap::TWorldMapCoordinate& Coordinate)
{
    return (Coordinate.getY() - Origin.getY()) * TMinimapTile::Size + (Coordinate.getX() - Origin.getX());
}
} // namespace

void TWaypointCostMap::setWaypointCost(const norva::worldmap::TWorldMapCoordinate& Coordinate, uint8_t Cost)
{
    const TMinimapTileID Origin = TMinimapTile::tileIDContaining(Coordinate);
    findOrAppend(Origin).costs[byteIndex(Origin, Coordinate)] = Cost;
}

void TWaypointCostMap::setTileWaypointCosts(const TMinimapTileID& TileID, const QImage& CostImage)
{
    if (CostImage.width() != TMinimapTile::Size || CostImage.height() != TMinimapTile::Size ||
        CostImage.format() != QImage::Format_Indexed8 || CostImage.bytesPerLine() != TMinimapTile::Size)
    {
        throw std::invalid_argument("waypoint cost image is not a 256 x 256 indexed image");
    }
    std::memcpy(findOrAppend(TileID).costs.data(), CostImage.constScanLine(0), TMinimapTile::FieldCount);
}

uint8_t TWaypointCostMap::getWaypointCost(const norva::worldmap::TWorldMapCoordinate& Coordinate) const
{
    const TMinimapTileID Origin = TMinimapTile::tileIDContaining(Coordinate);
    for (const TRecord& Record : m_Records)
    {
        if (Record.origin == Origin)
        {
            return Record.costs[byteIndex(Origin, Coordinate)];
        }
    }
    return TMinimapTile::UnknownWaypointCost;
}

void TWaypointCostMap::removeTiles(const std::vector<TMinimapTileID>& TileIDs)
{
    m_Records.erase(std::remove_if(m_Records.begin(), m_Records.end(),
                                   [&](const TRecord& Record) {
                                       return std::find(TileIDs.begin(), TileIDs.end(), Record.origin) != TileIDs.end();
                                   }),
                    m_Records.end());
}

TWaypointCostMap::TRecord& TWaypointCostMap::findOrAppend(const TMinimapTileID& TileID)
{
    for (TRecord& Record : m_Records)
    {
        if (Record.origin == TileID)
        {
            return Record;
        }
    }
    m_Records.push_back(
        TRecord{TileID, std::vector<uint8_t>(TMinimapTile::FieldCount, TMinimapTile::UnknownWaypointCost)});
    return m_Records.back();
}

} // namespace norva::minimap
