#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::worldmap
{

// What lies under a point of the map view. Without a pick (picked false) the other members keep
// their defaults; an object that the field does not hold is an empty instance.
struct TWorldMapPickResult
{
    using TStackEntry = std::pair<std::uint8_t, std::shared_ptr<appearances::TAppearanceInstance>>;

    bool picked = false;
    // The topmost field under the point that can be looked at.
    TWorldMapCoordinate pickedField;
    // The field under the point on the viewport's floor.
    TWorldMapCoordinate pointField;
    // The lightness of the point field, 0 to 255; 255 without a light map.
    std::uint8_t light = 255;
    // The picked field's walkability: 0 free, 1 blocked, 2 not walkable.
    int walkability = 0;
    TStackEntry topLookObject{0, nullptr};
    TStackEntry topUseObject{0, nullptr};
    TStackEntry topMoveObject{0, nullptr};
    TStackEntry topUseTarget{0, nullptr};
    TStackEntry topCorpseContainer{0, nullptr};
    // The top creature's placeholder with its stack position.
    TStackEntry topCreature{0, nullptr};
};

} // namespace norva::worldmap
