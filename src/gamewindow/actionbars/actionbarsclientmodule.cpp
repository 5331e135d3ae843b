#include "gamewindow/actionbars/actionbarsclientmodule.h"

#include "contracts/module/phaseservices.h"
#include "gamewindow/actionbars/actionbarmanager.h"
#include "gamewindow/actionbars/actionbars.h"
#include "gamewindow/actionbars/actionbartables.h"

#include "chat/chatmodemanager.h"
#include "config/clientoptions.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "gamewindow/gamewindowcontroller.h"
#include "input/eventfiltermanager.h"

namespace norva::gamewindow
{

void TActionBarsClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<TActionBars>("m_pActionBars");
}

void TActionBarsClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case ActionBars:
        Services.provides<TActionBars>().needs<TGameWindowController, norva::input::TEventFilterManager>();
        return;
    default:
        return;
    }
}

void TActionBarsClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != ActionBars)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    Context.publish(std::make_shared<TActionBars>(
        pGameWindow->findItem(QStringLiteral("bottomActionBars")),
        pGameWindow->findItem(QStringLiteral("leftActionBars")),
        pGameWindow->findItem(QStringLiteral("rightActionBars")), Context.qmlEngine(),
        Context.find<norva::config::TClientOptions>(), Context.find<norva::chat::TChatModeManager>(),
        pGameWindow->getGameWindowRoot(), Context.require<norva::input::TEventFilterManager>()));
}

void TActionBarsClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int)
{
    // The presses of action buttons; the toggles of action bars and of their sides.
    const auto pActionBars = Context.find<TActionBars>();
    if (!pActionBars)
    {
        return;
    }
    Context.addGameActionPublisher(pActionBars.get());
    for (const EActionBarPosition Position :
         {ACTION_BAR_POSITION_BOTTOM, ACTION_BAR_POSITION_LEFT, ACTION_BAR_POSITION_RIGHT})
    {
        Context.addGameActionHandler(&pActionBars->manager(Position));
    }
}

void TActionBarsClientModule::changeGameSession(norva::contracts::TClientModuleContext& Context, int,
                                                const norva::contracts::TGameSessionChange& Change)
{
    if (const auto pActionBars = Context.find<TActionBars>())
    {
        pActionBars->setGameSession(Change.pNewSession);
    }
}

void TActionBarsClientModule::runFrame(norva::contracts::TClientModuleContext& Context, int,
                                       const norva::contracts::TClientFrame& Frame)
{
    if (const auto pActionBars = Context.find<TActionBars>())
    {
        pActionBars->updateCooldowns(Frame.nextFrameTimestamp);
    }
}

} // namespace norva::gamewindow
