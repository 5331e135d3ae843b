#pragma once

#include "contracts/sidebar/sidebartypes.h"
#include "contracts/sidebar/sidebarwidgetkind.h"

#include <map>

namespace norva::gamewindow
{

// Adds the VIP widget to the widget kinds the sidebar widgets manager makes; its game actions go
// out through the manager, and every action the manager sees reaches it.
void addVipWidgetKinds(std::map<contracts::EWidgetType, contracts::TSidebarWidgetKind>& Kinds);

} // namespace norva::gamewindow
