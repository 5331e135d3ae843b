#include "gamewindow/storedialogs/storedialogclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/storedialogs/storedialogcontroller.h"
#include "gamewindow/storedialogs/storedialogsqmltypes.h"
#include "store/images/dynamicallyloadedimagemanager.h"

namespace norva::gamewindow
{

void TStoreDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TStoreDialogController>("m_pStoreDialogController");
}

void TStoreDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == StoreDialog)
    {
        Services.provides<TStoreDialogController>().needs<TGameWindowController>();
    }
}

void TStoreDialogClientModule::registerQmlTypes()
{
    registerStoreDialogsQmlTypes();
}

void TStoreDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != StoreDialog)
    {
        return;
    }
    // The dialogs' QML names their controllers' types.
    registerStoreDialogsQmlTypes();
    const auto pGameWindow = Context.require<TGameWindowController>();
    // The client's store picture manager shows the store's pictures.
    Context.publish(std::make_shared<TStoreDialogController>(
        Context.find<norva::store::TDynamicallyLoadedImageManager>(), Context.find<norva::config::TClientOptions>(),
        Context.qmlEngine(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder"))));
}

void TStoreDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TStoreDialogController>())
    {
        Context.addGameActionPublisherAndHandler(pDialog.get());
    }
}

void TStoreDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                 const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TStoreDialogController>())
    {
        pDialog->setGameSession(Change.pNewSession);
    }
}

} // namespace norva::gamewindow
