#include "gamewindow/imbuing/imbuingdialogclientmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/imbuing/imbuingdialogcontroller.h"

namespace norva::gamewindow
{

void TImbuingDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TImbuingDialogController>("m_pImbuingDialogController");
}

void TImbuingDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == ImbuingDialog)
    {
        Services.provides<TImbuingDialogController>().needs<TGameWindowController>();
    }
}

void TImbuingDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != ImbuingDialog)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    Context.publish(std::make_shared<TImbuingDialogController>(
        Context.qmlEngine(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder")),
        Context.find<norva::config::TClientOptions>(), Context.find<norva::appearances::TAppearanceInstanceFactory>()));
}

void TImbuingDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TImbuingDialogController>())
    {
        Context.addGameActionPublisher(pDialog.get());
    }
}

void TImbuingDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                   const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TImbuingDialogController>())
    {
        pDialog->setGameSession(Change.pNewSession);
        pDialog->setPremiumTimeStorage(Context.find<norva::game::TPremiumTimeStorage>());
    }
}

} // namespace norva::gamewindow
