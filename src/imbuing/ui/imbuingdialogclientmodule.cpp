#include "imbuing/ui/imbuingdialogclientmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "config/clientoptions.h"
#include "contracts/window/igamewindow.h"
#include "game/premiumtimestorage.h"
#include "imbuing/ui/imbuingdialogcontroller.h"

namespace norva::imbuing
{

TImbuingDialogClientModule::TImbuingDialogClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    dialog<TImbuingDialogController>("m_pImbuingDialogController", ImbuingDialog,
                                     [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                                     {
                                         return std::make_shared<TImbuingDialogController>(
                                             Context.qmlEngine(), pPlaceholder,
                                             Context.find<norva::config::TClientOptions>(),
                                             Context.find<norva::appearances::TAppearanceInstanceFactory>());
                                     })
        .publishesIn(ImbuingDialogRouting)
        .followsSessionIn(ImbuingDialogFollowsSession, &TImbuingDialogController::setGameSession)
        .takesIn<norva::game::TPremiumTimeStorage>(ImbuingDialogFollowsSession,
                                                   &TImbuingDialogController::setPremiumTimeStorage);
}

} // namespace norva::imbuing
