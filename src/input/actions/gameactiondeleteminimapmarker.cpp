#include "input/actions/gameactiondeleteminimapmarker.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionDeleteMinimapMarker::TGameActionDeleteMinimapMarker(const norva::worldmap::TWorldMapCoordinate& Coordinate)
    : TGameActionForMinimapMarkerUsingCoordinate(GameActionType::DeleteMinimapMarker, Coordinate)
{
}

} // namespace norva::input
