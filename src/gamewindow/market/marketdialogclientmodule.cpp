#include "gamewindow/market/marketdialogclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/market/marketcontroller.h"

namespace norva::gamewindow
{

void TMarketDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TMarketController>("m_pMarketController");
}

void TMarketDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == MarketDialog)
    {
        Services.provides<TMarketController>().needs<TGameWindowController>();
    }
}

void TMarketDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != MarketDialog)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    Context.publish(std::make_shared<TMarketController>(Context.qmlEngine(),
                                                        pGameWindow->findItem(QStringLiteral("dialogPlaceholder")),
                                                        Context.find<norva::config::TClientOptions>()));
}

void TMarketDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TMarketController>())
    {
        Context.addGameActionPublisher(pDialog.get());
    }
}

void TMarketDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                  const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TMarketController>())
    {
        pDialog->setGameSession(Change.pNewSession);
    }
}

} // namespace norva::gamewindow
