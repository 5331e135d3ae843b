#include "minimap/minimaptilestorage.h"

#include <stdexcept>

namespace norva::minimap
{

namespace
{
constexpr int TileSize = TMinimapTile::Size;
// Tiles stay held this far beyond the visible area, so walking back and forth does not reload them.
constexpr int UnloadMargin = 128;

int tileStart(int Value)
{
    return Value / TileSize * TileSize;
}
} // namespace

void registerMinimapTileMetaTypes()
{
    qRegisterMetaType<TMinimapTile>("TMinimapTile");
    if (!QMetaType::isRegistered(QMetaType::type("norva::worldmap::TWorldMapCoordinate")))
    {
        qRegisterMetaType<norva::worldmap::TWorldMapCoordinate>("norva::worldmap::TWorldMapCoordinate");
    }
    qRegisterMetaType<TMinimapTileID>("TMinimapTileID");
    qRegisterMetaType<std::shared_ptr<TMinimapTile>>("std::shared_ptr<TMinimapTile>");
}

TMinimapTileStorage::TMinimapTileStorage()
{
    registerMinimapTileMetaTypes();
    m_AsyncEmitTimer.setSingleShot(true);
    m_Connections.add(
        connect(&m_AsyncEmitTimer, &QTimer::timeout, this, &TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout));
}

TMinimapTileStorage::~TMinimapTileStorage()
{
    m_Connections.disconnectAll();
    m_AsyncEmitTimer.stop();
    // Pending change notices still go out.
    onAsyncEmitTileChangedTimerTimeout();
}

void TMinimapTileStorage::setCurrentFloor(const int& Floor)
{
    m_CurrentFloor = Floor;
}

int TMinimapTileStorage::getCurrentFloor() const
{
    return m_CurrentFloor;
}

void TMinimapTileStorage::setFieldData(norva::worldmap::TWorldMapCoordinate Coordinate, QColor Color,
                                       uint8_t WaypointCost, bool Unpassable, bool PathBlocked)
{
    const TMinimapTileID Origin = TMinimapTile::tileIDContaining(Coordinate);
    ensureTile(Origin);
    m_Tiles.at(Origin)->setFieldData(Coordinate, Color, WaypointCost, Unpassable);
    if (PathBlocked)
    {
        m_PathBlockedFields.insert(Coordinate);
    }
    else
    {
        m_PathBlockedFields.erase(Coordinate);
    }
    m_WaypointCostMap.setWaypointCost(Coordinate, Unpassable ? TMinimapTile::UnpassableWaypointCost : WaypointCost);
    noteTileChanged(Origin);
}

const TMinimapTileStorage::TTiles& TMinimapTileStorage::getTiles() const
{
    return m_Tiles;
}

const std::set<norva::worldmap::TWorldMapCoordinate>& TMinimapTileStorage::getPathBlockedFields() const
{
    return m_PathBlockedFields;
}

void TMinimapTileStorage::setMapWindowSource(std::function<norva::worldmap::TWorldMapCuboid()> Source)
{
    m_MapWindowSource = std::move(Source);
}

void TMinimapTileStorage::removePathBlockedFieldsOutsideMapWindow()
{
    if (!m_MapWindowSource)
    {
        return;
    }
    const norva::worldmap::TWorldMapCuboid Window = m_MapWindowSource();
    for (auto It = m_PathBlockedFields.begin(); It != m_PathBlockedFields.end();)
    {
        if (!norva::worldmap::isInShearedCuboid(Window, *It))
        {
            It = m_PathBlockedFields.erase(It);
        }
        else
        {
            ++It;
        }
    }
}

TWaypointCostMap& TMinimapTileStorage::getWaypointCostMap()
{
    return m_WaypointCostMap;
}

template <typename TIsOutside>
void TMinimapTileStorage::unloadTiles(TIsOutside IsOutside)
{
    std::vector<TMinimapTileID> Unloaded;
    for (auto It = m_Tiles.begin(); It != m_Tiles.end();)
    {
        // A tile still waiting for its file stays, so an unmerged tile never overwrites its file.
        if (IsOutside(It->first) && It->second->isLoaded())
        {
            const std::shared_ptr<TMinimapTile> pTile = It->second;
            Unloaded.push_back(It->first);
            It = m_Tiles.erase(It);
            emit startSavingMinimapTileToDisk(pTile);
        }
        else
        {
            ++It;
        }
    }
    removeWaypointCostsOfTiles(Unloaded);
}

void TMinimapTileStorage::unloadTilesOutside(norva::worldmap::TWorldMapCoordinate Origin,
                                             norva::worldmap::TWorldMapExtent Extent)
{
    unloadTiles(
        [&](const TMinimapTileID& Tile)
        {
            if (Tile.getZ() != Origin.getZ() && Tile.getZ() != m_CurrentFloor)
            {
                return true;
            }
            const bool OutsideX =
                Origin.getX() >= Tile.getX() + TileSize || Tile.getX() >= Origin.getX() + Extent.getX();
            const bool OutsideY =
                Origin.getY() >= Tile.getY() + TileSize || Tile.getY() >= Origin.getY() + Extent.getY();
            return OutsideX || OutsideY;
        });
}

void TMinimapTileStorage::setVisibleArea(norva::worldmap::TWorldMapCoordinate Origin,
                                         norva::worldmap::TWorldMapExtent Extent)
{
    unloadTilesOutside(
        norva::worldmap::TWorldMapCoordinate(Origin.getX() - UnloadMargin, Origin.getY() - UnloadMargin, Origin.getZ()),
        norva::worldmap::TWorldMapExtent(Extent.getX() + 2 * UnloadMargin, Extent.getY() + 2 * UnloadMargin,
                                         Extent.getZ()));
    const norva::worldmap::TWorldMapCoordinate End = Origin + Extent;
    for (int Y = tileStart(Origin.getY()); Y <= tileStart(End.getY() - 1); Y += TileSize)
    {
        for (int X = tileStart(Origin.getX()); X <= tileStart(End.getX() - 1); X += TileSize)
        {
            ensureTile(TMinimapTileID(X, Y, Origin.getZ()));
        }
    }
}

void TMinimapTileStorage::ensureTileContaining(norva::worldmap::TWorldMapCoordinate Coordinate)
{
    ensureTile(TMinimapTile::tileIDContaining(Coordinate));
}

void TMinimapTileStorage::ensureTile(TMinimapTileID TileID)
{
    if (m_Tiles.find(TileID) == m_Tiles.end())
    {
        createTile(TileID);
    }
}

void TMinimapTileStorage::removeWaypointCostsOfTiles(const std::vector<TMinimapTileID>& TileIDs)
{
    m_WaypointCostMap.removeTiles(TileIDs);
}

void TMinimapTileStorage::updateWaypointCostsOfTile(TMinimapTileID TileID)
{
    const auto It = m_Tiles.find(TileID);
    if (It == m_Tiles.end())
    {
        throw std::out_of_range("invalid map<K, T> key");
    }
    m_WaypointCostMap.setTileWaypointCosts(TileID, It->second->getWaypointCostImage());
}

void TMinimapTileStorage::reloadArea(norva::worldmap::TWorldMapCoordinate TopLeft,
                                     norva::worldmap::TWorldMapCoordinate BottomRight)
{
    m_ChangedTiles.clear();
    m_Tiles.clear();
    for (int X = tileStart(TopLeft.getX()); X <= BottomRight.getX() + TileSize; X += TileSize)
    {
        for (int Y = tileStart(TopLeft.getY()); Y <= BottomRight.getY() + TileSize; Y += TileSize)
        {
            createTile(TMinimapTileID(X, Y, TopLeft.getZ()));
        }
    }
}

void TMinimapTileStorage::loadingMinimapTileSucceeded(TMinimapTile MinimapTileFromDisk)
{
    const TMinimapTileID Origin = MinimapTileFromDisk.getTileID();
    const auto It = m_Tiles.find(Origin);
    if (It == m_Tiles.end())
    {
        // A late answer for a tile dropped meanwhile carries nothing the storage needs.
        return;
    }
    It->second->mergeFromDisk(MinimapTileFromDisk);
    updateWaypointCostsOfTile(Origin);
    noteTileChanged(Origin);
}

void TMinimapTileStorage::loadingMinimapTileFailed(TMinimapTileID MinimapTileID)
{
    const auto It = m_Tiles.find(MinimapTileID);
    if (It != m_Tiles.end())
    {
        It->second->setLoaded();
    }
}

void TMinimapTileStorage::saveAllTilesToDisk()
{
    unloadTiles([](const TMinimapTileID&) { return true; });
}

void TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout()
{
    const std::set<TMinimapTileID> Changed = std::move(m_ChangedTiles);
    m_ChangedTiles.clear();
    for (const TMinimapTileID& TileID : Changed)
    {
        const auto It = m_Tiles.find(TileID);
        if (It != m_Tiles.end())
        {
            emit minimapTileChanged(It->second);
        }
    }
}

void TMinimapTileStorage::createTile(TMinimapTileID TileID)
{
    m_Tiles[TileID] = std::make_shared<TMinimapTile>(TileID);
    emit startLoadingMinimapTileFromDisk(TileID);
}

void TMinimapTileStorage::noteTileChanged(const TMinimapTileID& TileID)
{
    m_ChangedTiles.insert(TileID);
    if (!m_AsyncEmitTimer.isActive())
    {
        m_AsyncEmitTimer.start();
    }
}

} // namespace norva::minimap

#include "moc_minimaptilestorage.cpp"
