#include "gamewindow/tournamentpages/tournamentpagesclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/tournamentpages/dailyremainingtournamentplaytimeindicatorcontroller.h"

#include <QQuickItem>

namespace norva::gamewindow
{

void TTournamentPagesClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TDailyRemainingTournamentPlaytimeIndicatorController>(
        "m_pDailyRemainingTournamentPlaytimeIndicatorController");
}

void TTournamentPagesClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == PlaytimeIndicator)
    {
        Services.provides<TDailyRemainingTournamentPlaytimeIndicatorController>()
            .needs<TGameWindowController>()
            .needs<norva::config::TClientOptions>();
    }
}

void TTournamentPagesClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != PlaytimeIndicator)
    {
        return;
    }
    const auto pIndicator = std::make_shared<TDailyRemainingTournamentPlaytimeIndicatorController>(
        Context.require<norva::config::TClientOptions>());
    pIndicator->setIndicatorItem(Context.require<TGameWindowController>()->findRemainingTournamentPlaytimeIndicator());
    Context.publish(pIndicator);
}

void TTournamentPagesClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                                                     const norva::client::TGameSessionChange& Change)
{
    if (static_cast<EPhase>(Phase) != PlaytimeIndicatorFollowsSession)
    {
        return;
    }
    if (const auto pIndicator = Context.find<TDailyRemainingTournamentPlaytimeIndicatorController>())
    {
        pIndicator->connectToGameSession(Change.pNewSession);
    }
}

} // namespace norva::gamewindow
