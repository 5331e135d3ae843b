#include "traceroptions/ui/traceroptionsdialogclientmodule.h"

#include "contracts/window/igamewindow.h"
#include "traceroptions/ui/traceroptionsdialogcontroller.h"

namespace norva::traceroptions
{

TTracerOptionsDialogClientModule::TTracerOptionsDialogClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    dialog<TTracerOptionsDialogController>("m_pTracerOptionsDialogController", TracerOptionsDialog)
        .publishesAndHandlesIn(TracerOptionsDialogRouting)
        .followsSessionIn(TracerOptionsDialogFollowsSession, &TTracerOptionsDialogController::connectToGameSession);
}

} // namespace norva::traceroptions
