#pragma once

#include <cstdint>

namespace norva::cyclopedia
{

// How far the player explored one area of the cyclopedia map.
struct TAreaExplorationState
{
    uint16_t areaId = 0;
    // 0 to 3; 3 is fully explored.
    int explorationState = 0;
    float exploredFraction = 0.0f;
};

} // namespace norva::cyclopedia
