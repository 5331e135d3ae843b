#include "questlog/ui/questlogdialogclientmodule.h"

#include "gamewindow/gamewindowcontroller.h"
#include "questlog/ui/questlogcontroller.h"

namespace norva::questlog
{

TQuestLogDialogClientModule::TQuestLogDialogClientModule()
    : TDialogClientModule(placeholderOf<gamewindow::TGameWindowController>())
{
    dialog<TQuestLogController>("m_pQuestLogController", QuestLogDialog)
        .publishesAndHandlesIn(QuestLogDialogRouting)
        .followsSessionIn(QuestLogDialogFollowsSession, &TQuestLogController::connectToGameSession);
}

} // namespace norva::questlog
