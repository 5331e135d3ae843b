#pragma once

#include "gamewindow/sidebar/sidebartypes.h"
#include "gamewindow/sidebar/sidebarwidgetkind.h"

#include <map>

namespace norva::tournament
{

// Adds the tournament leaderboard widget (20) to the widget kinds the sidebar widgets manager
// makes.
void addTournamentLeaderboardWidgetKinds(std::map<gamewindow::EWidgetType, gamewindow::TSidebarWidgetKind>& Kinds);

} // namespace norva::tournament
