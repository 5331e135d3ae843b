#pragma once

#include "contracts/sidebar/sidebartypes.h"
#include "contracts/sidebar/sidebarwidgetkind.h"

#include <map>

namespace norva::prey
{

// Adds the prey widget (5) to the widget kinds the sidebar widgets manager makes; its game
// actions (opening the prey dialog) go out through the manager.
void addPreyWidgetKinds(std::map<contracts::EWidgetType, contracts::TSidebarWidgetKind>& Kinds);

} // namespace norva::prey
