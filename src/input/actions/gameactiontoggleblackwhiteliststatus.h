#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Types 257 and 258: add an object type to the quick-loot list (257) or remove it (258).
class TGameActionToggleBlackWhitelistStatus : public TGameActionSimple
{
public:
    TGameActionToggleBlackWhitelistStatus(int32_t Type, uint16_t ObjectTypeID);

    uint16_t getObjectTypeID() const;

private:
    uint16_t m_ObjectTypeID;
};

} // namespace norva::input
