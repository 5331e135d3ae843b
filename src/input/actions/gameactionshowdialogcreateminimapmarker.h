#pragma once

#include "input/actions/gameactionforminimapmarkerusingcoordinate.h"

namespace norva::input
{

// Type 84: opens the dialog that creates a minimap marker on the field.
class TGameActionShowDialogCreateMinimapMarker : public TGameActionForMinimapMarkerUsingCoordinate
{
public:
    explicit TGameActionShowDialogCreateMinimapMarker(const norva::worldmap::TWorldMapCoordinate& Coordinate);
};

} // namespace norva::input
