#pragma once

#include <cstdint>

namespace norva::trade
{

// The two offers of a trade between players, numbered as the protocol numbers them.
enum ETradeSide : std::int32_t
{
    OWN_OFFER = 0,
    COUNTER_OFFER = 1,
};

} // namespace norva::trade
