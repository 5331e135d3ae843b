#include "traceroptions/ui/traceroptionsdialogclientmodule.h"

#include "gamewindow/gamewindowcontroller.h"
#include "traceroptions/ui/traceroptionsdialogcontroller.h"

namespace norva::traceroptions
{

TTracerOptionsDialogClientModule::TTracerOptionsDialogClientModule()
    : TDialogClientModule(placeholderOf<gamewindow::TGameWindowController>())
{
    dialog<TTracerOptionsDialogController>("m_pTracerOptionsDialogController", TracerOptionsDialog)
        .publishesAndHandlesIn(TracerOptionsDialogRouting)
        .followsSessionIn(TracerOptionsDialogFollowsSession, &TTracerOptionsDialogController::connectToGameSession);
}

} // namespace norva::traceroptions
