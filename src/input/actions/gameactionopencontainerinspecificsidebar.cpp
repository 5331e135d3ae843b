#include "input/actions/gameactionopencontainerinspecificsidebar.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenContainerInSpecificSidebar::TGameActionOpenContainerInSpecificSidebar(uint8_t SidebarID,
                                                                                     uint8_t ContainerID)
    : TGameActionSimple(GameActionType::OpenContainerInSpecificSidebar)
    , m_SidebarID(SidebarID)
    , m_ContainerID(ContainerID)
{
}

uint8_t TGameActionOpenContainerInSpecificSidebar::getSidebarID() const
{
    return m_SidebarID;
}

uint8_t TGameActionOpenContainerInSpecificSidebar::getContainerID() const
{
    return m_ContainerID;
}

} // namespace norva::input
