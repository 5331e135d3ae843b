#pragma once

#include "config/icharacterconfigurationbase.h"

#include <cstdint>

namespace norva::contracts
{

// The object types the player has chosen to track in the loot analysers, a per-character block.
// configurationChangedFromUserInput announces a change of the tracked types.
class IItemTrackingStorage : public norva::config::ICharacterConfigurationBase
{
public:
    virtual bool isItemTypeTracked(std::uint16_t ObjectType) const = 0;
};

} // namespace norva::contracts
