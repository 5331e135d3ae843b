#include "gamewindow/questlog/questlogdialogclientmodule.h"

#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/questlog/questlogcontroller.h"

namespace norva::gamewindow
{

TQuestLogDialogClientModule::TQuestLogDialogClientModule()
    : TDialogClientModule(placeholderOf<TGameWindowController>())
{
    dialog<TQuestLogController>("m_pQuestLogController", QuestLogDialog)
        .publishesAndHandlesIn(QuestLogDialogRouting)
        .followsSessionIn(QuestLogDialogFollowsSession, &TQuestLogController::connectToGameSession);
}

} // namespace norva::gamewindow
