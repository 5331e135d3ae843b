#pragma once

#include "input/actions/igameactioncontext.h"

namespace norva::input
{

// Kind 0: a slot of the character's inventory.
class TLocationInventoryGameActionContext : public IGameActionContext
{
public:
    explicit TLocationInventoryGameActionContext(int32_t InventorySlot)
        : m_InventorySlot(InventorySlot)
    {
    }

    int32_t getContextType() const override { return LocationInventory; }
    int32_t getInventorySlot() const { return m_InventorySlot; }

private:
    int32_t m_InventorySlot;
};

} // namespace norva::input
