#include "gamewindow/inspect/inspectdialogsclientmodule.h"

#include "config/clientoptions.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/inspect/inspectobjectdialogcontroller.h"
#include "gamewindow/inspect/inspectplayerdialogcontroller.h"

namespace norva::gamewindow
{

TInspectDialogsClientModule::TInspectDialogsClientModule()
    : TDialogClientModule(placeholderOf<TGameWindowController>())
{
    dialog<TInspectObjectDialogController>("m_pInspectObjectDialogController", InspectDialogs,
                                           [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                                           {
                                               return std::make_shared<TInspectObjectDialogController>(
                                                   Context.qmlEngine(), pPlaceholder,
                                                   Context.find<norva::config::TClientOptions>());
                                           })
        .publishesAndHandlesIn(InspectDialogsRouting)
        .closesIn(InspectDialogsCloseWithSession, &TInspectObjectDialogController::close)
        .followsSessionIn(InspectDialogsFollowSession, &TInspectObjectDialogController::setGameSession);
    dialog<TInspectPlayerDialogController>("m_pInspectPlayerDialogController", InspectDialogs,
                                           [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                                           {
                                               return std::make_shared<TInspectPlayerDialogController>(
                                                   Context.qmlEngine(), pPlaceholder,
                                                   Context.find<norva::config::TClientOptions>());
                                           })
        .publishesIn(InspectDialogsRouting)
        .closesIn(InspectDialogsCloseWithSession, &TInspectPlayerDialogController::close)
        .followsSessionIn(InspectDialogsFollowSession, &TInspectPlayerDialogController::setGameSession);
}

} // namespace norva::gamewindow
