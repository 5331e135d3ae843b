#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::questlog
{

// The game client's quest log dialog in the game window's dialog placeholder: made once, it
// publishes its tracking and widget actions into the client's router, opens for the router's
// quest log action and follows each session hand-over.
class TQuestLogDialogClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        QuestLogDialog,
        // The dialog publishes its actions and receives the action that opens it.
        QuestLogDialogRouting,
        // The dialog closes and takes the new session.
        QuestLogDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TQuestLogDialogClientModule* moduleOfPhase(EPhase);

    TQuestLogDialogClientModule();
};

} // namespace norva::questlog
