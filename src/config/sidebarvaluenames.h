#pragma once

#include "config/valuenametable.h"

#include <set>

namespace norva::config
{

// The names under which the sidebar widget options store their enumerations.
extern const TValueNameTable NpcTradeSortFieldNames;
extern const TValueNameTable SkillBarNames;
extern const TValueNameTable VipSortOrderNames;
extern const TValueNameTable BattleListSortOrderNames;
extern const TValueNameTable BattleListFilterNames;
extern const TValueNameTable TournamentLeaderboardDisplayRangeNames;
extern const TValueNameTable BestiaryTrackerSortKeyNames;
extern const TValueNameTable SortOrderNames;
extern const TValueNameTable WidgetTypeNames;
extern const TValueNameTable SidebarPanelTypeNames;

// Widget types that can be open more than once (container, battle list); only these carry an
// "instance" number in the widget order.
extern const std::set<int> MultiInstanceWidgetTypes;

} // namespace norva::config
