#pragma once

#include "worldmap/genericworldmapareadata.h"

#include <memory>
#include <utility>
#include <vector>

namespace norva::cyclopedia
{

// A spatial index of cyclopedia map elements. Each entry is filed under a key box; the box is
// projected onto one plane by its floor ((x + z, y + z) to (x + z + width, y + z + height), both
// corners inclusive), and floors are filtered after the spatial search.
class TCyclopediaMapIndex
{
public:
    using TEntry = std::pair<norva::worldmap::TWorldMapArea, norva::worldmap::TGenericWorldMapAreaData>;

    TCyclopediaMapIndex();
    ~TCyclopediaMapIndex();
    TCyclopediaMapIndex(const TCyclopediaMapIndex& Other);
    TCyclopediaMapIndex& operator=(const TCyclopediaMapIndex& Other);
    TCyclopediaMapIndex(TCyclopediaMapIndex&& Other) noexcept;
    TCyclopediaMapIndex& operator=(TCyclopediaMapIndex&& Other) noexcept;

    void insert(const norva::worldmap::TWorldMapArea& KeyArea, const norva::worldmap::TGenericWorldMapAreaData& Data);
    void clear();
    size_t size() const;
    bool empty() const { return size() == 0; }

    // The entries whose projected box meets the projected query box (touching edges count) and
    // whose key box starts on one of the FloorCount floors from the query's first floor, in the
    // index's own order.
    std::vector<TEntry> query(const norva::worldmap::TWorldMapArea& Area, int FloorCount) const;
    // Every entry, in the index's own order.
    std::vector<TEntry> getAllEntries() const;

private:
    struct TImplementation;
    std::unique_ptr<TImplementation> m_pImplementation;
};

} // namespace norva::cyclopedia
