#include "input/actions/gameactionopensecondarybattlelistinspecificsidebar.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenSecondaryBattleListInSpecificSidebar::TGameActionOpenSecondaryBattleListInSpecificSidebar(
    quint8 SidebarID, quint8 BattleListID)
    : TGameActionSimple(GameActionType::OpenSecondaryBattleListInSpecificSidebar)
    , m_SidebarID(SidebarID)
    , m_BattleListID(BattleListID)
{
}

quint8 TGameActionOpenSecondaryBattleListInSpecificSidebar::getSidebarID() const
{
    return m_SidebarID;
}

quint8 TGameActionOpenSecondaryBattleListInSpecificSidebar::getBattleListID() const
{
    return m_BattleListID;
}

} // namespace norva::input
