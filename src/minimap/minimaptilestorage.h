#pragma once

#include "minimap/minimaptile.h"
#include "minimap/waypointcostmap.h"
#include "shared/qtconnectionmanager.h"
#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"
#include "worldmap/worldmapextent.h"

#include <QColor>
#include <QObject>
#include <QTimer>

#include <functional>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace norva::minimap
{

// Registers "TMinimapTile", "TMinimapTileID" (a typedef of the world-map coordinate, registered
// first when needed) and "std::shared_ptr<TMinimapTile>" for queued connections. Safe to call
// more than once.
void registerMinimapTileMetaTypes();

// The live minimap: the tiles around the area the player looks at, filled with every change the
// world map reports, merged with their files when these arrive, handed back for saving when they
// leave the area of interest. Keeps the waypoint costs and blocked fields the path finder reads.
// Change notices are coalesced per tile within one event-loop turn. GUI thread only.
class TMinimapTileStorage : public QObject
{
    Q_OBJECT

public:
    using TTiles = std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>>;

    TMinimapTileStorage();
    ~TMinimapTileStorage() override;

    virtual void setCurrentFloor(const int& Floor);
    virtual int getCurrentFloor() const;
    virtual void setFieldData(norva::worldmap::TWorldMapCoordinate Coordinate, QColor Color, uint8_t WaypointCost,
                              bool Unpassable, bool PathBlocked);
    virtual const TTiles& getTiles() const;
    virtual const std::set<norva::worldmap::TWorldMapCoordinate>& getPathBlockedFields() const;
    // The world map's window, asked when the blocked fields are pruned; the world map's side hands
    // it over with each session. Without it the window is unknown and nothing is pruned.
    void setMapWindowSource(std::function<norva::worldmap::TWorldMapCuboid()> Source);
    // Forgets the blocked fields outside the world map's window (floors projected): the world map
    // no longer reports whether what blocked them there has moved.
    virtual void removePathBlockedFieldsOutsideMapWindow();
    virtual TWaypointCostMap& getWaypointCostMap();
    virtual void unloadTilesOutside(norva::worldmap::TWorldMapCoordinate Origin,
                                    norva::worldmap::TWorldMapExtent Extent);
    virtual void setVisibleArea(norva::worldmap::TWorldMapCoordinate Origin, norva::worldmap::TWorldMapExtent Extent);
    virtual void ensureTileContaining(norva::worldmap::TWorldMapCoordinate Coordinate);
    virtual void ensureTile(TMinimapTileID TileID);
    virtual void removeWaypointCostsOfTiles(const std::vector<TMinimapTileID>& TileIDs);
    // Throws std::out_of_range ("invalid map<K, T> key") for a tile that is not held.
    virtual void updateWaypointCostsOfTile(TMinimapTileID TileID);

    // Drops every tile without saving (the files on disk were just replaced) and requests the
    // tiles of the area anew.
    void reloadArea(norva::worldmap::TWorldMapCoordinate TopLeft, norva::worldmap::TWorldMapCoordinate BottomRight);

signals:
    void startLoadingMinimapTileFromDisk(TMinimapTileID MinimapTileID);
    void startSavingMinimapTileToDisk(std::shared_ptr<TMinimapTile> pMinimapTile);
    void minimapTileChanged(std::shared_ptr<TMinimapTile> pMinimapTile);
    void reloadVisibleMinimap();

public slots:
    virtual void loadingMinimapTileSucceeded(TMinimapTile MinimapTileFromDisk);
    virtual void loadingMinimapTileFailed(TMinimapTileID MinimapTileID);
    // Hands every loaded tile over for saving and drops it; tiles waiting for their files stay.
    virtual void saveAllTilesToDisk();

private slots:
    void onAsyncEmitTileChangedTimerTimeout();

private:
    void createTile(TMinimapTileID TileID);
    void noteTileChanged(const TMinimapTileID& TileID);
    template <typename TIsOutside>
    void unloadTiles(TIsOutside IsOutside);

    TTiles m_Tiles;
    std::set<norva::worldmap::TWorldMapCoordinate> m_PathBlockedFields;
    TWaypointCostMap m_WaypointCostMap;
    int m_CurrentFloor = 0;
    std::function<norva::worldmap::TWorldMapCuboid()> m_MapWindowSource;
    std::set<TMinimapTileID> m_ChangedTiles;
    QTimer m_AsyncEmitTimer;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace norva::minimap
