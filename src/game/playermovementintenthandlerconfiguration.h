#pragma once

#include <cstdint>

namespace norva::game
{

// How early the next step is sent while the current one is still under way.
struct TPlayerMovementIntentHandlerConfiguration
{
    int64_t maxMillisecondsToFinishCurrentMovementBeforeSendNext = 0;
    double minPercentageOfCurrentMovementBeforeSendNext = 1.0;
};

} // namespace norva::game
