#include "gamewindow/traceroptions/traceroptionsdialogclientmodule.h"

#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/traceroptions/traceroptionsdialogcontroller.h"

namespace norva::gamewindow
{

TTracerOptionsDialogClientModule::TTracerOptionsDialogClientModule()
    : TDialogClientModule(placeholderOf<TGameWindowController>())
{
    dialog<TTracerOptionsDialogController>("m_pTracerOptionsDialogController", TracerOptionsDialog)
        .publishesAndHandlesIn(TracerOptionsDialogRouting)
        .followsSessionIn(TracerOptionsDialogFollowsSession, &TTracerOptionsDialogController::connectToGameSession);
}

} // namespace norva::gamewindow
