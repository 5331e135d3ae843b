#pragma once

#include "contracts/sidebar/sidebartypes.h"
#include "contracts/sidebar/sidebarwidgetkind.h"

#include <map>

namespace norva::tournament
{

// Adds the tournament leaderboard widget (20) to the widget kinds the sidebar widgets manager
// makes.
void addTournamentLeaderboardWidgetKinds(std::map<contracts::EWidgetType, contracts::TSidebarWidgetKind>& Kinds);

} // namespace norva::tournament
