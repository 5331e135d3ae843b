#include "gamewindow/tournamentpages/tournamentleaderboardwidgetkinds.h"

#include "gamewindow/tournamentpages/tournamentleaderboardwidgetcontroller.h"

namespace norva::gamewindow
{

void addTournamentLeaderboardWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    Kinds[TOURNAMENT_LEADERBOARD_WIDGET].create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TTournamentLeaderboardWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
}

} // namespace norva::gamewindow
