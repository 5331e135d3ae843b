#pragma once

#include <cstdint>

namespace norva::game
{

// The server's identifier of an edited object or list, returned unchanged with the edited text.
using TEditIdentifier = std::uint32_t;

} // namespace norva::game
