#pragma once

#include "gamewindow/sidebar/sidebartypes.h"
#include "gamewindow/sidebar/sidebarwidgetkind.h"

#include <map>

namespace norva::gamewindow
{

// Adds the tournament leaderboard widget (20) to the widget kinds the sidebar widgets manager
// makes.
void addTournamentLeaderboardWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds);

} // namespace norva::gamewindow
