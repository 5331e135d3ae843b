#pragma once

#include <cstdint>

namespace norva::cyclopedia
{

// The announced move-out of the renter of a house.
struct THouseMoveOutInformation
{
    // Seconds since 1970-01-01 UTC.
    uint32_t moveOutTimestamp = 0;
    // 0 when the move-out can be cancelled, else the reason why not.
    uint8_t cancelMoveOutErrorCode = 0;
};

} // namespace norva::cyclopedia
