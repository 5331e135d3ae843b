#pragma once

#include "appearances/appearancetype.h"

#include <cstdint>
#include <optional>

namespace norva::appearances
{

// An object type as the item lists show it: the type, and for an upgradeable object the tier the
// entry stands for.
struct TUpgradeableAppearanceType
{
    TAppearanceType Type;
    std::optional<std::uint8_t> Tier;
};

} // namespace norva::appearances
