#include "input/gameactionshowdialogcreateminimapmarker.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionShowDialogCreateMinimapMarker::TGameActionShowDialogCreateMinimapMarker(
    const norva::worldmap::TWorldMapCoordinate& Coordinate)
    : TGameActionForMinimapMarkerUsingCoordinate(GameActionType::ShowDialogCreateMinimapMarker, Coordinate)
{
}

} // namespace norva::input
