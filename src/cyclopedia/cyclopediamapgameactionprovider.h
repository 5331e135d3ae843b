#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::input
{
class IGameAction;
}

namespace norva::minimap
{
struct TMinimapMarker;
}

namespace norva::cyclopedia
{

// The game actions that a click on the cyclopedia's map can trigger: walk there, teleport there,
// the context menu, and create, edit or delete a minimap marker. The dialog picks among them by
// action type. Every call builds new actions; the provider has no state.
class TCyclopediaMapGameActionProvider
{
public:
    TCyclopediaMapGameActionProvider() = default;
    virtual ~TCyclopediaMapGameActionProvider();

    // Five actions: walk, smart click (the walk), teleport, context menu, create marker. The walk
    // goes to the clicked place projected diagonally onto Floor, the floor the dialog shows; the
    // teleport and the marker use the place itself.
    virtual std::vector<std::shared_ptr<norva::input::IGameAction>>
    getGameActionsForCoordinate(const norva::worldmap::TWorldMapCoordinate& Coordinate, int32_t Floor) const;
    // Six actions: the first four as for the marker's field, then edit marker, delete marker.
    virtual std::vector<std::shared_ptr<norva::input::IGameAction>>
    getGameActionsForMarker(const norva::minimap::TMinimapMarker& Marker, int32_t Floor) const;
};

} // namespace norva::cyclopedia
