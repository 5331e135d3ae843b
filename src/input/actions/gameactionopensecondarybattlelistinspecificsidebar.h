#pragma once

#include "input/actions/gameactionsimple.h"

#include <QtGlobal>

namespace norva::input
{

// Type 72: open another battle list; 255 for either id means any.
class TGameActionOpenSecondaryBattleListInSpecificSidebar : public TGameActionSimple
{
public:
    TGameActionOpenSecondaryBattleListInSpecificSidebar(quint8 SidebarID, quint8 BattleListID);

    quint8 getSidebarID() const;
    quint8 getBattleListID() const;

private:
    quint8 m_SidebarID;
    quint8 m_BattleListID;
};

} // namespace norva::input
