#include "cyclopedia/cyclopediamapgameactionprovider.h"

#include "input/actions/gameactioncontextmenu.h"
#include "input/actions/gameactiondeleteminimapmarker.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionshowdialogcreateminimapmarker.h"
#include "input/actions/gameactionshowdialogeditminimapmarker.h"
#include "input/actions/gameactionsmartclick.h"
#include "input/actions/gameactionteleporttocoordinate.h"
#include "input/actions/gameactiontype.h"
#include "minimap/minimapmarker.h"

namespace norva::cyclopedia
{
namespace
{

using TGameActions = std::vector<std::shared_ptr<norva::input::IGameAction>>;

// Walk, smart click, teleport and context menu for a place.
TGameActions commonActions(const norva::worldmap::TWorldMapCoordinate& Place, int32_t Floor)
{
    // The map shows the place from the dialog's floor; a place on another floor lies diagonally
    // offset there, one field per floor of difference.
    const int32_t Offset = Place.getZ() - Floor;
    const norva::worldmap::TWorldMapCoordinate WalkTarget(Place.getX() + Offset, Place.getY() + Offset, Floor);
    const std::shared_ptr<norva::input::IGameAction> Walk =
        norva::input::createMoveToCoordinateGameAction(WalkTarget, false);
    return {Walk, std::make_shared<norva::input::TGameActionSmartClick>(Walk),
            std::make_shared<norva::input::TGameActionTeleportToCoordinate>(
                norva::input::GameActionType::TeleportToCoordinate, Place),
            std::make_shared<norva::input::TGameActionContextMenu>()};
}

} // namespace

TCyclopediaMapGameActionProvider::~TCyclopediaMapGameActionProvider() = default;

TGameActions
TCyclopediaMapGameActionProvider::getGameActionsForCoordinate(const norva::worldmap::TWorldMapCoordinate& Coordinate,
                                                              int32_t Floor) const
{
    TGameActions Actions = commonActions(Coordinate, Floor);
    Actions.push_back(std::make_shared<norva::input::TGameActionShowDialogCreateMinimapMarker>(Coordinate));
    return Actions;
}

TGameActions TCyclopediaMapGameActionProvider::getGameActionsForMarker(const norva::minimap::TMinimapMarker& Marker,
                                                                       int32_t Floor) const
{
    TGameActions Actions = commonActions(Marker.coordinate, Floor);
    Actions.push_back(std::make_shared<norva::input::TGameActionShowDialogEditMinimapMarker>(
        Marker.coordinate, Marker.symbol, Marker.text, Marker.lastModifiedTimestamp));
    Actions.push_back(std::make_shared<norva::input::TGameActionDeleteMinimapMarker>(Marker.coordinate));
    return Actions;
}

} // namespace norva::cyclopedia
