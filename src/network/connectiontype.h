#pragma once

#include <cstdint>

namespace norva::network
{

// Which of a world's two addresses a connection goes to. The protected address sits behind the
// world's protection service; the unprotected one is the direct route.
enum EConnectionType : int32_t
{
    ConnectionTypeProtected = 0,
    ConnectionTypeUnprotected = 1,
};

// Which connections of a dual connection stand; also the target of a packet to send.
enum EConnectionsUsed : int32_t
{
    ConnectionsUsedNone = 0,
    ConnectionsUsedUnprotected = 1,
    ConnectionsUsedProtected = 2,
    ConnectionsUsedBoth = 3,
};

} // namespace norva::network
