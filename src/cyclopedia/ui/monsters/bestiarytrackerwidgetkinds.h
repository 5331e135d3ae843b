#pragma once

#include "contracts/sidebar/sidebartypes.h"
#include "contracts/sidebar/sidebarwidgetkind.h"

#include <map>

namespace norva::cyclopedia
{

// Adds the bestiary tracker widget (11) to the widget kinds the sidebar widgets manager makes; its
// game actions (opening the bestiary) go out through the manager.
void addBestiaryTrackerWidgetKinds(std::map<contracts::EWidgetType, contracts::TSidebarWidgetKind>& Kinds);

} // namespace norva::cyclopedia
