#include "gamewindow/inspect/inspectdialogsclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/inspect/inspectobjectdialogcontroller.h"
#include "gamewindow/inspect/inspectplayerdialogcontroller.h"

namespace norva::gamewindow
{

void TInspectDialogsClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TInspectObjectDialogController>("m_pInspectObjectDialogController");
    Services.declare<TInspectPlayerDialogController>("m_pInspectPlayerDialogController");
}

void TInspectDialogsClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == InspectDialogs)
    {
        Services.provides<TInspectObjectDialogController, TInspectPlayerDialogController>()
            .needs<TGameWindowController>();
    }
}

void TInspectDialogsClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != InspectDialogs)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    QQuickItem* pPlaceholder = pGameWindow->findItem(QStringLiteral("dialogPlaceholder"));
    const auto pClientOptions = Context.find<norva::config::TClientOptions>();
    Context.publish(
        std::make_shared<TInspectObjectDialogController>(Context.qmlEngine(), pPlaceholder, pClientOptions));
    Context.publish(
        std::make_shared<TInspectPlayerDialogController>(Context.qmlEngine(), pPlaceholder, pClientOptions));
}

void TInspectDialogsClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pObjectDialog = Context.find<TInspectObjectDialogController>())
    {
        Context.addGameActionPublisherAndHandler(pObjectDialog.get());
    }
    if (const auto pPlayerDialog = Context.find<TInspectPlayerDialogController>())
    {
        Context.addGameActionPublisher(pPlayerDialog.get());
    }
}

void TInspectDialogsClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                                                    const norva::client::TGameSessionChange& Change)
{
    const auto pObjectDialog = Context.find<TInspectObjectDialogController>();
    const auto pPlayerDialog = Context.find<TInspectPlayerDialogController>();
    if (static_cast<EPhase>(Phase) == InspectDialogsCloseWithSession)
    {
        if (pObjectDialog)
        {
            pObjectDialog->close();
        }
        if (pPlayerDialog)
        {
            pPlayerDialog->close();
        }
        return;
    }
    if (pObjectDialog)
    {
        pObjectDialog->setGameSession(Change.pNewSession);
    }
    if (pPlayerDialog)
    {
        pPlayerDialog->setGameSession(Change.pNewSession);
    }
}

} // namespace norva::gamewindow
