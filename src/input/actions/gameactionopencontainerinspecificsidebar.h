#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Type 71: move an open container's window into a given sidebar.
class TGameActionOpenContainerInSpecificSidebar : public TGameActionSimple
{
public:
    TGameActionOpenContainerInSpecificSidebar(uint8_t SidebarID, uint8_t ContainerID);

    uint8_t getSidebarID() const;
    uint8_t getContainerID() const;

private:
    uint8_t m_SidebarID;
    uint8_t m_ContainerID;
};

} // namespace norva::input
