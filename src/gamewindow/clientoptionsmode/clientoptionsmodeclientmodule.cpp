#include "gamewindow/clientoptionsmode/clientoptionsmodeclientmodule.h"

#include "config/clientoptions.h"
#include "config/clientoptionsmode/clientoptionsmodeswitcher.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/sidebar/sidebarpanelsmanager.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

namespace norva::gamewindow
{

void TClientOptionsModeClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<norva::config::TClientOptionsModeSwitcher>("m_pClientOptionsModeSwitcher");
}

void TClientOptionsModeClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == ModeSwitcher)
    {
        Services.provides<norva::config::TClientOptionsModeSwitcher>()
            .needs<TGameWindowController, norva::config::TClientOptions>();
    }
}

void TClientOptionsModeClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != ModeSwitcher)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    const auto pSwitcher = std::make_shared<norva::config::TClientOptionsModeSwitcher>(
        Context.require<norva::config::TClientOptions>(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder")));
    if (const auto pWidgets = Context.find<TSidebarWidgetsManager>())
    {
        QObject::connect(pSwitcher.get(), &norva::config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
                         pWidgets.get(), &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions);
    }
    if (const auto pPanels = Context.find<TSidebarPanelsManager>())
    {
        QObject::connect(pSwitcher.get(), &norva::config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
                         pPanels.get(), &TSidebarPanelsManager::reorderPanelsFromOptions);
    }
    Context.publish(pSwitcher);
}

void TClientOptionsModeClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int)
{
    if (const auto pSwitcher = Context.find<norva::config::TClientOptionsModeSwitcher>())
    {
        Context.addGameActionHandler(pSwitcher.get());
    }
}

void TClientOptionsModeClientModule::changeGameSession(norva::contracts::TClientModuleContext& Context, int,
                                                       const norva::contracts::TGameSessionChange& Change)
{
    if (const auto pSwitcher = Context.find<norva::config::TClientOptionsModeSwitcher>())
    {
        pSwitcher->connectToGameSession(Change.pNewSession);
    }
}

} // namespace norva::gamewindow
