#include "tournament/ui/pages/tournamentleaderboardwidgetkinds.h"

#include "tournament/ui/pages/tournamentleaderboardwidgetcontroller.h"

namespace norva::tournament
{

using contracts::EWidgetType;
using contracts::TOURNAMENT_LEADERBOARD_WIDGET;
using contracts::TSidebarWidgetCreationContext;
using contracts::TSidebarWidgetKind;

void addTournamentLeaderboardWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    Kinds[TOURNAMENT_LEADERBOARD_WIDGET].create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TTournamentLeaderboardWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
}

} // namespace norva::tournament
