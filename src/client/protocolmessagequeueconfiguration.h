#pragma once

#include <cstdint>

namespace norva::protocol
{

// Artificial delays of the message queue, for trying the client under lag.
struct TProtocolMessageQueueConfiguration
{
    int64_t simulatedGameserverLagMilliseconds = 0;
    int64_t simulatedGameclientLagMilliseconds = 0;
};

} // namespace norva::protocol
