#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"

#include <QString>

#include <cstdint>
#include <set>

namespace norva::cyclopedia
{

// One area of the cyclopedia map as the map asset describes it. The bounding box is computed
// from the sub-areas once the asset is read, and only for areas without a label of their own.
struct TStaticAreaData
{
    uint16_t areaId = 0;
    QString name;
    QString alias;
    std::set<uint16_t> subAreaIds;
    norva::worldmap::TWorldMapArea boundingArea = norva::worldmap::TWorldMapArea(
        norva::worldmap::TWorldMapCoordinate(), norva::worldmap::TWorldMapExtent(0, 0, 1));
    norva::worldmap::TWorldMapCoordinate labelPosition;
    bool rejectDonations = false;
};

} // namespace norva::cyclopedia
