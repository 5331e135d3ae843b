#pragma once

#include "input/actions/gameactionforminimapmarkerusingcoordinate.h"

namespace norva::input
{

// Type 87: removes the minimap marker on the field.
class TGameActionDeleteMinimapMarker : public TGameActionForMinimapMarkerUsingCoordinate
{
public:
    explicit TGameActionDeleteMinimapMarker(const norva::worldmap::TWorldMapCoordinate& Coordinate);
};

} // namespace norva::input
