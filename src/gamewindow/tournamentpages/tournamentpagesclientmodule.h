#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's tournament playtime indicator in the game window: made once with the window,
// it follows each session hand-over.
class TTournamentPagesClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        PlaytimeIndicator,
        // The indicator takes the new session.
        PlaytimeIndicatorFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TTournamentPagesClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
};

} // namespace norva::gamewindow
