#pragma once

#include "input/actions/igameaction.h"
#include "minimap/minimaptile.h"
#include "sprites/types/iminimaptileimagesource.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>

namespace norva::minimap
{

class TMinimapDiskIO;
class TMinimapTileStorage;

// The sprite resolver's source of minimap tiles. Keeps copies of its own, so drawing never sees
// a tile half way through an update; fills them from the live tile storage or, for areas the
// storage does not hold, from disk through a disk I/O object of its own. A changed tile makes it
// publish removal actions that every sprite cache obeys, its own cache included. GUI thread only.
class TMinimapTileManager : public QObject, public sprites::IMinimapTileImageSource
{
    Q_OBJECT

public:
    // The scale of every minimap tile sprite.
    static constexpr float TileSpriteScale = 0.03125f;

    TMinimapTileManager(std::shared_ptr<TMinimapDiskIO> pDiskIO, std::shared_ptr<TMinimapTileStorage> pTileStorage);
    ~TMinimapTileManager() override;

    // Null while the tile is not available; a load from disk is then under way (asked once).
    std::shared_ptr<TMinimapTile> getTile(TMinimapTileID TileID);
    // The tile's colour image or unexplored mask; nothing while getTile has no tile.
    std::optional<QImage> getMinimapTileImage(const worldmap::TWorldMapCoordinate& TileOrigin,
                                              std::int32_t ImageKind) override;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Drops the cached copy named by a minimap-tile removal action (type 274); ignores the rest.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onLoadingMinimapTileSucceeded(TMinimapTile MinimapTile);
    void onLoadingMinimapTileFailed(TMinimapTileID MinimapTileID);
    void onMinimapTileChangedInStorage(std::shared_ptr<TMinimapTile> pMinimapTile);

private:
    void invalidateTileSprites(const TMinimapTileID& TileID);

    std::shared_ptr<TMinimapDiskIO> m_pDiskIO;
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>> m_Cache;
    std::set<TMinimapTileID> m_PendingLoads;
};

} // namespace norva::minimap
