#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace norva::game
{

class TPremiumMessage;

// One message for every known feature except renewing premium (its entry needs the remaining
// days, which its owner adds), keyed by feature id.
std::map<std::uint8_t, std::shared_ptr<TPremiumMessage>> createPremiumMessages(bool BigIcons);

} // namespace norva::game
