#pragma once

#include "contracts/sidebar/sidebartypes.h"
#include "contracts/sidebar/sidebarwidgetkind.h"

#include <map>

namespace norva::gamewindow
{

// Adds the analysers' sidebar widgets to the widget kinds the sidebar widgets manager makes: the
// loot tracker (12), progress (13), loot (14), waste (15), impact (16), damage input (17), hunting
// session (18), analytics selector (19) and party hunt (21) widgets.
void addAnalyserWidgetKinds(std::map<contracts::EWidgetType, contracts::TSidebarWidgetKind>& Kinds);

} // namespace norva::gamewindow
