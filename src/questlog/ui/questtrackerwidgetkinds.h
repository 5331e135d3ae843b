#pragma once

#include "contracts/sidebar/sidebartypes.h"
#include "contracts/sidebar/sidebarwidgetkind.h"

#include <map>

namespace norva::questlog
{

// Adds the quest tracker widget (10) to the widget kinds the sidebar widgets manager makes: its
// game actions go out through the manager, and the manager's frame step runs its highlight pass.
void addQuestTrackerWidgetKinds(std::map<contracts::EWidgetType, contracts::TSidebarWidgetKind>& Kinds);

} // namespace norva::questlog
