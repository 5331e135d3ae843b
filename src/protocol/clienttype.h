#pragma once

#include "protobuf/protocol/gameclient_session.pb.h"

namespace norva::protocol
{

// The client type this client reports in its login: the protocol's value for this client on Linux.
inline constexpr norva::protobuf::protocol::CLIENT_TYPE ClientType =
    norva::protobuf::protocol::CLIENT_TYPE_QT_CLIENT_LINUX;

} // namespace norva::protocol
