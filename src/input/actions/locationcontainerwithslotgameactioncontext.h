#pragma once

#include "input/actions/igameactioncontext.h"

namespace norva::input
{

// Kind 1: a slot of an open container. Slot 254 stands for the container's parent position (the
// move-up target) and 255 for the position the protocol keeps apart (no particular slot).
class TLocationContainerWithSlotGameActionContext : public IGameActionContext
{
public:
    static constexpr int32_t ParentContainerSlot = 254;
    static constexpr int32_t AnySlot = 255;

    TLocationContainerWithSlotGameActionContext(uint8_t ContainerID, int32_t Slot, bool IsNonPlayerCorpse = false,
                                                bool IsBrowseField = false)
        : m_ContainerID(ContainerID)
        , m_Slot(Slot)
        , m_IsNonPlayerCorpse(IsNonPlayerCorpse)
        , m_IsBrowseField(IsBrowseField)
    {
    }

    int32_t getContextType() const override { return LocationContainerWithSlot; }
    uint8_t getContainerID() const { return m_ContainerID; }
    int32_t getSlot() const { return m_Slot; }
    // The container is the corpse of a creature that was not a player.
    bool isNonPlayerCorpse() const { return m_IsNonPlayerCorpse; }
    // The container is the browse-field window.
    bool isBrowseField() const { return m_IsBrowseField; }

private:
    uint8_t m_ContainerID;
    int32_t m_Slot;
    bool m_IsNonPlayerCorpse;
    bool m_IsBrowseField;
};

} // namespace norva::input
