#pragma once

#include "input/actions/igameaction.h"
#include "worldmap/worldmapcoordinate.h"

#include <memory>
#include <vector>

namespace norva::minimap
{

struct TMinimapMarker;

// The game actions a mouse input on the sidebar minimap can trigger, in the order the mouse-input
// mapper meets them: one list for a map field, one for a minimap marker. Every call makes fresh
// actions.
class TMinimapGameActionProvider
{
public:
    using TGameActions = std::vector<std::shared_ptr<norva::input::IGameAction>>;

    virtual ~TMinimapGameActionProvider();

    // Walk there, smart click, teleport, context menu, create a marker there.
    virtual TGameActions getGameActionsForCoordinate(const norva::worldmap::TWorldMapCoordinate& Coordinate) const;
    // Walk there, smart click, teleport, context menu, edit the marker, delete the marker.
    virtual TGameActions getGameActionsForMarker(const TMinimapMarker& Marker) const;
};

} // namespace norva::minimap
