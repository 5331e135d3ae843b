#pragma once

#include "input/actions/gameactionsimple.h"

#include "worldmap/worldmapcoordinate.h"

namespace norva::input
{

// A minimap-marker request that names the marker by its field; made only as one of its derived
// classes.
class TGameActionForMinimapMarkerUsingCoordinate : public TGameActionSimple
{
public:
    const norva::worldmap::TWorldMapCoordinate& getCoordinate() const;

protected:
    TGameActionForMinimapMarkerUsingCoordinate(int32_t Type, const norva::worldmap::TWorldMapCoordinate& Coordinate);

private:
    norva::worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace norva::input
