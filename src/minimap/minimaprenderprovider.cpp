#include "minimap/minimaprenderprovider.h"

#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"

namespace norva::minimap
{

TMinimapRenderProvider::TMinimapRenderProvider(std::shared_ptr<TMinimapTileStorage> pTileStorage,
                                               std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
    : m_pTileStorage(std::move(pTileStorage))
    , m_pVisibleArea(std::move(pVisibleArea))
{
}

TMinimapRenderProvider::~TMinimapRenderProvider() = default;

std::vector<TMinimapRenderProvider::TVisibleTile> TMinimapRenderProvider::getVisibleTiles() const
{
    std::vector<TVisibleTile> Tiles;
    if (!m_pTileStorage || !m_pVisibleArea)
    {
        return Tiles;
    }
    for (const auto& [TileID, pTile] : m_pTileStorage->getTiles())
    {
        if (pTile && m_pVisibleArea->intersectsTile(TileID))
        {
            Tiles.emplace_back(pTile->getTileID(), pTile->getColorImage());
        }
    }
    return Tiles;
}

} // namespace norva::minimap
