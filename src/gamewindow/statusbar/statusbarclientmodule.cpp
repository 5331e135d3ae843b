#include "gamewindow/statusbar/statusbarclientmodule.h"

#include "config/clientoptions.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "gamewindow/statusbar/statusbarcontroller.h"

#include <QtQml/qqml.h>

namespace norva::gamewindow
{

void registerStatusBarQmlTypes()
{
    static bool Registered = false;
    if (Registered)
    {
        return;
    }
    Registered = true;
    // The player-state icons are the inventory panel's.
    registerSidebarPanelsQmlTypes();
    qmlRegisterUncreatableType<TStatusBarController>("Norva.StatusBar", 1, 0, "StatusBarController",
                                                     QStringLiteral("made by the game window"));
}

void TStatusBarClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<TStatusBarController>("m_pStatusBarController");
}

void TStatusBarClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == StatusBar)
    {
        Services.provides<TStatusBarController>().needs<TGameWindowController, norva::config::TClientOptions>();
    }
}

void TStatusBarClientModule::registerQmlTypes()
{
    registerStatusBarQmlTypes();
}

void TStatusBarClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != StatusBar)
    {
        return;
    }
    registerStatusBarQmlTypes();
    const auto pController = std::make_shared<TStatusBarController>(Context.require<norva::config::TClientOptions>());
    Context.require<TGameWindowController>()->setStatusBarController(pController.get());
    Context.publish(pController);
}

void TStatusBarClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int)
{
    if (const auto pController = Context.find<TStatusBarController>())
    {
        Context.addGameActionPublisher(pController.get());
    }
}

void TStatusBarClientModule::changeGameSession(norva::contracts::TClientModuleContext& Context, int,
                                               const norva::contracts::TGameSessionChange& Change)
{
    if (const auto pController = Context.find<TStatusBarController>())
    {
        pController->setGameSession(Change.pNewSession);
    }
}

} // namespace norva::gamewindow
