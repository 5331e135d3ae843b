#pragma once

#include <cstdint>

namespace norva::cyclopedia
{

// A house id: the same in the static data, the static map data and the house messages.
using THouseID = uint32_t;

// The situation of a house as the game server reports it, numbered as on the wire; the last three
// values are never a reported state.
enum EHouseState : int32_t
{
    HouseStateAuctioned = 0,
    HouseStateUnoccupied = 1,
    HouseStateRented = 2,
    HouseStateTransferPending = 3,
    HouseStateMoveOutPending = 4,
    // The filter value that selects every state.
    HouseStateAllStates = 5,
    // No current data received yet.
    HouseStateUnknown = 6,
    _EHouseState_AfterLast = 7,
};

} // namespace norva::cyclopedia
