#pragma once

#include <cstdint>
#include <memory>

namespace norva::config
{
class TNorvaConfig;
}

namespace norva::protocol
{

// The simulated lags of the message queue in milliseconds, server and client direction; 0 for
// none. A debugging aid that config.ini's [DEBUG] section sets.
struct TProtocolMessageQueueConfiguration
{
    int64_t simulatedGameserverLag = 0;
    int64_t simulatedGameclientLag = 0;

    // The lags from config.ini, section "DEBUG", keys "simulatedGameserverLag" and
    // "simulatedGameclientLag": unsigned milliseconds, 0 when missing or not a number.
    static std::shared_ptr<TProtocolMessageQueueConfiguration>
    fromNorvaConfig(const norva::config::TNorvaConfig& Config);
};

} // namespace norva::protocol
