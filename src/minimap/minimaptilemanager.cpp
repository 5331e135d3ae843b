#include "minimap/minimaptilemanager.h"

#include "input/actions/gameactionremovespriteidentifierfromcache.h"
#include "input/actions/gameactiontype.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilestorage.h"
#include "sprites/types/minimaptilespritesheetidentifier.h"

namespace norva::minimap
{

TMinimapTileManager::TMinimapTileManager(std::shared_ptr<TMinimapDiskIO> pDiskIO,
                                         std::shared_ptr<TMinimapTileStorage> pTileStorage)
    : m_pDiskIO(std::move(pDiskIO))
    , m_pTileStorage(std::move(pTileStorage))
{
    if (m_pDiskIO)
    {
        connect(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileSucceeded, this,
                &TMinimapTileManager::onLoadingMinimapTileSucceeded);
        connect(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileFailed, this,
                &TMinimapTileManager::onLoadingMinimapTileFailed);
    }
    if (m_pTileStorage)
    {
        connect(m_pTileStorage.get(), &TMinimapTileStorage::minimapTileChanged, this,
                &TMinimapTileManager::onMinimapTileChangedInStorage);
    }
}

TMinimapTileManager::~TMinimapTileManager() = default;

static_assert(TMinimapTile::Size == sprites::IMinimapTileImageSource::TileImageSize,
              "the sprite resolver draws missing tiles at the minimap tile size");

std::optional<QImage> TMinimapTileManager::getMinimapTileImage(const worldmap::TWorldMapCoordinate& TileOrigin,
                                                               std::int32_t ImageKind)
{
    const std::shared_ptr<TMinimapTile> pTile = getTile(TileOrigin);
    if (!pTile)
    {
        return std::nullopt;
    }
    switch (ImageKind)
    {
    case sprites::TMinimapTileSpritesheetIdentifier::ColorImage:
        return pTile->getColorImage();
    case sprites::TMinimapTileSpritesheetIdentifier::UnexploredMask:
        return pTile->getUnexploredMaskImage();
    default:
        return QImage();
    }
}

std::shared_ptr<TMinimapTile> TMinimapTileManager::getTile(TMinimapTileID TileID)
{
    const auto Cached = m_Cache.find(TileID);
    if (Cached != m_Cache.end())
    {
        return Cached->second;
    }
    if (m_pTileStorage)
    {
        const auto& Tiles = m_pTileStorage->getTiles();
        const auto Held = Tiles.find(TileID);
        if (Held != Tiles.end())
        {
            onLoadingMinimapTileSucceeded(*Held->second);
            const auto Stored = m_Cache.find(TileID);
            return Stored != m_Cache.end() ? Stored->second : nullptr;
        }
    }
    if (m_pDiskIO && m_PendingLoads.insert(TileID).second)
    {
        m_pDiskIO->startLoadingTile(TileID);
    }
    return nullptr;
}

void TMinimapTileManager::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != norva::input::GameActionType::RemoveSpriteIdentifierFromCache)
    {
        return;
    }
    const auto* pAction =
        dynamic_cast<const norva::input::TGameActionRemoveSpriteIdentifierFromCache*>(pGameAction.get());
    const sprites::ISpriteIdentifier* pIdentifier = pAction ? pAction->getSpriteIdentifier() : nullptr;
    if (!pIdentifier || pIdentifier->getIdentifierKind() != sprites::ISpriteIdentifier::MinimapTile)
    {
        return;
    }
    const auto* pTileIdentifier = dynamic_cast<const sprites::TMinimapTileSpritesheetIdentifier*>(pIdentifier);
    if (pTileIdentifier)
    {
        m_Cache.erase(pTileIdentifier->getTileOrigin());
    }
}

void TMinimapTileManager::onLoadingMinimapTileSucceeded(TMinimapTile MinimapTile)
{
    const TMinimapTileID TileID = MinimapTile.getTileID();
    invalidateTileSprites(TileID);
    // Stored after the invalidation, so this manager's own handling of it cannot remove the copy.
    m_Cache[TileID] = std::make_shared<TMinimapTile>(MinimapTile);
    m_PendingLoads.erase(TileID);
}

void TMinimapTileManager::onLoadingMinimapTileFailed(TMinimapTileID MinimapTileID)
{
    m_PendingLoads.erase(MinimapTileID);
}

void TMinimapTileManager::onMinimapTileChangedInStorage(std::shared_ptr<TMinimapTile> pMinimapTile)
{
    if (pMinimapTile && pMinimapTile->isChanged())
    {
        invalidateTileSprites(pMinimapTile->getTileID());
    }
}

void TMinimapTileManager::invalidateTileSprites(const TMinimapTileID& TileID)
{
    for (const int Kind : {int(sprites::TMinimapTileSpritesheetIdentifier::UnexploredMask),
                           int(sprites::TMinimapTileSpritesheetIdentifier::ColorImage)})
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionRemoveSpriteIdentifierFromCache>(
            std::make_unique<sprites::TMinimapTileSpritesheetIdentifier>(TileID, Kind, TileSpriteScale)));
    }
}

} // namespace norva::minimap

#include "moc_minimaptilemanager.cpp"
