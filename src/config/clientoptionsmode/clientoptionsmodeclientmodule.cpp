#include "config/clientoptionsmode/clientoptionsmodeclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "config/clientoptionsmode/clientoptionsmodeswitcher.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/sidebar/sidebarpanelsmanager.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

namespace norva::config
{

void TClientOptionsModeClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TClientOptionsModeSwitcher>("m_pClientOptionsModeSwitcher");
}

void TClientOptionsModeClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == ModeSwitcher)
    {
        Services.provides<TClientOptionsModeSwitcher>()
            .needs<norva::gamewindow::TGameWindowController, TClientOptions>();
    }
}

void TClientOptionsModeClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != ModeSwitcher)
    {
        return;
    }
    const auto pGameWindow = Context.require<norva::gamewindow::TGameWindowController>();
    const auto pSwitcher = std::make_shared<TClientOptionsModeSwitcher>(
        Context.require<TClientOptions>(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder")));
    if (const auto pWidgets = Context.find<norva::gamewindow::TSidebarWidgetsManager>())
    {
        QObject::connect(pSwitcher.get(), &TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
                         pWidgets.get(),
                         &norva::gamewindow::TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions);
    }
    if (const auto pPanels = Context.find<norva::gamewindow::TSidebarPanelsManager>())
    {
        QObject::connect(pSwitcher.get(), &TClientOptionsModeSwitcher::configureSidebarFromClientOptions, pPanels.get(),
                         &norva::gamewindow::TSidebarPanelsManager::reorderPanelsFromOptions);
    }
    Context.publish(pSwitcher);
}

void TClientOptionsModeClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pSwitcher = Context.find<TClientOptionsModeSwitcher>())
    {
        Context.addGameActionHandler(pSwitcher.get());
    }
}

void TClientOptionsModeClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                       const norva::client::TGameSessionChange& Change)
{
    if (const auto pSwitcher = Context.find<TClientOptionsModeSwitcher>())
    {
        pSwitcher->connectToGameSession(Change.pNewSession);
    }
}

} // namespace norva::config
