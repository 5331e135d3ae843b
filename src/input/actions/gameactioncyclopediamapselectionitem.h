#pragma once

#include "input/actions/gameactionsimple.h"
#include "worldmap/genericworldmapareadata.h"
#include "worldmap/worldmapcuboid.h"

namespace norva::input
{

// Type 277: an element chosen on the cyclopedia map: its area and its data.
class TGameActionCyclopediaMapSelectionItem : public TGameActionSimple
{
public:
    TGameActionCyclopediaMapSelectionItem(const worldmap::TWorldMapArea& Area,
                                          const worldmap::TGenericWorldMapAreaData& AreaData);

    const worldmap::TWorldMapArea& getArea() const;
    const worldmap::TGenericWorldMapAreaData& getAreaData() const;

private:
    worldmap::TWorldMapArea m_Area;
    worldmap::TGenericWorldMapAreaData m_AreaData;
};

} // namespace norva::input
