#include "quickloot/ui/managelootcontainerclientmodule.h"

#include "config/clientoptions.h"
#include "contracts/window/igamewindow.h"
#include "game/premiumtimestorage.h"
#include "quickloot/ui/managelootcontainerdialogcontroller.h"

namespace norva::quickloot
{

TManageLootContainerClientModule::TManageLootContainerClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    dialog<TManageLootContainerDialogController>(
        "m_pManageLootContainerDialogController", ManageLootContainerDialog,
        [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
        {
            const auto pDialog = std::make_shared<TManageLootContainerDialogController>(
                Context.qmlEngine(), pPlaceholder, Context.find<norva::config::TClientOptions>());
            pDialog->setPremiumTimeStorage(Context.find<norva::game::TPremiumTimeStorage>());
            return pDialog;
        })
        .publishesAndHandlesIn(ManageLootContainerRouting)
        .followsSessionIn(ManageLootContainerFollowsSession, &TManageLootContainerDialogController::setGameSession);
}

} // namespace norva::quickloot
