#include "minimap/minimapgameactionprovider.h"

#include "input/actions/gameactioncontextmenu.h"
#include "input/actions/gameactiondeleteminimapmarker.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionshowdialogcreateminimapmarker.h"
#include "input/actions/gameactionshowdialogeditminimapmarker.h"
#include "input/actions/gameactionsmartclick.h"
#include "input/actions/gameactionteleporttocoordinate.h"
#include "input/actions/gameactiontype.h"
#include "minimap/minimapmarker.h"

namespace norva::minimap
{
namespace
{

TMinimapGameActionProvider::TGameActions commonActions(const norva::worldmap::TWorldMapCoordinate& Coordinate)
{
    // The minimap shows the field on its own floor, so the walk goes to the field as it is.
    const std::shared_ptr<norva::input::IGameAction> Walk =
        norva::input::createMoveToCoordinateGameAction(Coordinate, false);
    return {Walk, std::make_shared<norva::input::TGameActionSmartClick>(Walk),
            std::make_shared<norva::input::TGameActionTeleportToCoordinate>(
                norva::input::GameActionType::TeleportToCoordinate, Coordinate),
            std::make_shared<norva::input::TGameActionContextMenu>()};
}

} // namespace

TMinimapGameActionProvider::~TMinimapGameActionProvider() = default;

TMinimapGameActionProvider::TGameActions
TMinimapGameActionProvider::getGameActionsForCoordinate(const norva::worldmap::TWorldMapCoordinate& Coordinate) const
{
    TGameActions Actions = commonActions(Coordinate);
    Actions.push_back(std::make_shared<norva::input::TGameActionShowDialogCreateMinimapMarker>(Coordinate));
    return Actions;
}

TMinimapGameActionProvider::TGameActions
TMinimapGameActionProvider::getGameActionsForMarker(const TMinimapMarker& Marker) const
{
    TGameActions Actions = commonActions(Marker.coordinate);
    Actions.push_back(std::make_shared<norva::input::TGameActionShowDialogEditMinimapMarker>(
        Marker.coordinate, Marker.symbol, Marker.text, Marker.lastModifiedTimestamp));
    Actions.push_back(std::make_shared<norva::input::TGameActionDeleteMinimapMarker>(Marker.coordinate));
    return Actions;
}

} // namespace norva::minimap
