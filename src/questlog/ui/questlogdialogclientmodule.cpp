#include "questlog/ui/questlogdialogclientmodule.h"

#include "contracts/window/igamewindow.h"
#include "questlog/ui/questlogcontroller.h"

namespace norva::questlog
{

TQuestLogDialogClientModule::TQuestLogDialogClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    dialog<TQuestLogController>("m_pQuestLogController", QuestLogDialog)
        .publishesAndHandlesIn(QuestLogDialogRouting)
        .followsSessionIn(QuestLogDialogFollowsSession, &TQuestLogController::connectToGameSession);
}

} // namespace norva::questlog
