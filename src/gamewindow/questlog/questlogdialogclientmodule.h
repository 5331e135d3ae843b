#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's quest log dialog in the game window's dialog placeholder: made once, it
// publishes its tracking and widget actions into the client's router, opens for the router's
// quest log action and follows each session hand-over.
class TQuestLogDialogClientModule : public norva::client::IClientModule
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

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
};

} // namespace norva::gamewindow
