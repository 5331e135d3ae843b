#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's highscores dialog in the game window's dialog placeholder: it takes the
// client's open-highscores actions and follows each session hand-over (which closes it).
class THighscoresDialogClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        HighscoresDialog,
        // The dialog takes the client's actions.
        HighscoresDialogRouting,
        // The dialog closes and takes the new session.
        HighscoresDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend THighscoresDialogClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
    void registerQmlTypes() override;
};

} // namespace norva::gamewindow
