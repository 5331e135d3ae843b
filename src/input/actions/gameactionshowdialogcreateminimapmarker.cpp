#include "input/actions/gameactionshowdialogcreateminimapmarker.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionShowDialogCreateMinimapMarker::TGameActionShowDialogCreateMinimapMarker(
    const norva::worldmap::TWorldMapCoordinate& Coordinate)
    : TGameActionForMinimapMarkerUsingCoordinate(GameActionType::ShowDialogCreateMinimapMarker, Coordinate)
{
}

} // namespace norva::input
