#pragma once

#include <cstdint>

namespace norva::container
{

// The number of an open container window, proposed by the client and repeated by the server.
using TContainerID = std::uint8_t;

} // namespace norva::container
