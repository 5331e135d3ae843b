#include "gamewindow/traceroptions/traceroptionsdialogclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/traceroptions/traceroptionsdialogcontroller.h"

namespace norva::gamewindow
{

void TTracerOptionsDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TTracerOptionsDialogController>("m_pTracerOptionsDialogController");
}

void TTracerOptionsDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == TracerOptionsDialog)
    {
        Services.provides<TTracerOptionsDialogController>().needs<TGameWindowController>();
    }
}

void TTracerOptionsDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != TracerOptionsDialog)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    Context.publish(std::make_shared<TTracerOptionsDialogController>(
        Context.qmlEngine(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder"))));
}

void TTracerOptionsDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TTracerOptionsDialogController>())
    {
        Context.addGameActionPublisherAndHandler(pDialog.get());
    }
}

void TTracerOptionsDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                         const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TTracerOptionsDialogController>())
    {
        pDialog->connectToGameSession(Change.pNewSession);
    }
}

} // namespace norva::gamewindow
