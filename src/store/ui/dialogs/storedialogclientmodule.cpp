#include "store/ui/dialogs/storedialogclientmodule.h"

#include "config/clientoptions.h"
#include "contracts/window/igamewindow.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "store/ui/dialogs/storedialogcontroller.h"
#include "store/ui/dialogs/storedialogsqmltypes.h"

namespace norva::store
{

TStoreDialogClientModule::TStoreDialogClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    // The dialogs' QML names their controllers' types.
    registerQmlTypesBeforeMaking();
    // The client's store picture manager shows the store's pictures.
    dialog<TStoreDialogController>("m_pStoreDialogController", StoreDialog,
                                   [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                                   {
                                       return std::make_shared<TStoreDialogController>(
                                           Context.find<norva::store::TDynamicallyLoadedImageManager>(),
                                           Context.find<norva::config::TClientOptions>(), Context.qmlEngine(),
                                           pPlaceholder);
                                   })
        .publishesAndHandlesIn(StoreDialogRouting)
        .followsSessionIn(StoreDialogFollowsSession, &TStoreDialogController::setGameSession);
}

void TStoreDialogClientModule::registerQmlTypes()
{
    registerStoreDialogsQmlTypes();
}

} // namespace norva::store
