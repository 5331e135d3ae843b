#include "gamewindow/storedialogs/storedialogclientmodule.h"

#include "config/clientoptions.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/storedialogs/storedialogcontroller.h"
#include "gamewindow/storedialogs/storedialogsqmltypes.h"
#include "store/images/dynamicallyloadedimagemanager.h"

namespace norva::gamewindow
{

TStoreDialogClientModule::TStoreDialogClientModule()
    : TDialogClientModule(placeholderOf<TGameWindowController>())
{
    // The dialogs' QML names their controllers' types.
    registerQmlTypesBeforeMaking();
    // The client's store picture manager shows the store's pictures.
    dialog<TStoreDialogController>("m_pStoreDialogController", StoreDialog,
                                   [](norva::client::TClientModuleContext& Context, QQuickItem* pPlaceholder)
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

} // namespace norva::gamewindow
