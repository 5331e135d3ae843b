#include "gamewindow/managelootcontainer/managelootcontainerclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/managelootcontainer/managelootcontainerdialogcontroller.h"

namespace norva::gamewindow
{

void TManageLootContainerClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TManageLootContainerDialogController>("m_pManageLootContainerDialogController");
}

void TManageLootContainerClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case ManageLootContainerDialog:
        Services.provides<TManageLootContainerDialogController>().needs<TGameWindowController>();
        return;
    default:
        return;
    }
}

void TManageLootContainerClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != ManageLootContainerDialog)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    const auto pDialog = std::make_shared<TManageLootContainerDialogController>(
        Context.qmlEngine(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder")),
        Context.find<norva::config::TClientOptions>());
    pDialog->setPremiumTimeStorage(Context.find<norva::game::TPremiumTimeStorage>());
    Context.publish(pDialog);
}

void TManageLootContainerClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    Context.addGameActionPublisherAndHandler(Context.find<TManageLootContainerDialogController>().get());
}

void TManageLootContainerClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                         const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TManageLootContainerDialogController>())
    {
        pDialog->setGameSession(Change.pNewSession);
    }
}

} // namespace norva::gamewindow
