#pragma once

#include "minimap/minimaptile.h"

#include <QImage>

#include <memory>
#include <utility>
#include <vector>

namespace norva::minimap
{

class TMinimapTileStorage;
class TMinimapVisibleArea;

// The stored minimap tiles that the sidebar minimap's visible area overlaps.
class TMinimapRenderProvider
{
public:
    using TVisibleTile = std::pair<TMinimapTileID, QImage>;

    TMinimapRenderProvider(std::shared_ptr<TMinimapTileStorage> pTileStorage,
                           std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    virtual ~TMinimapRenderProvider();

    // Each held tile on the shown floor that overlaps the view, in map order, with its colours.
    virtual std::vector<TVisibleTile> getVisibleTiles() const;

private:
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
};

} // namespace norva::minimap
