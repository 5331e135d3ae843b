#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's options mode switcher: made with the game window (its dialog placeholder gives
// the window height), it lays the sidebars out again after a switch, takes the client's game
// actions and follows each session hand-over.
class TClientOptionsModeClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // After the sidebars, whose managers it reconfigures.
        ModeSwitcher,
        ModeSwitcherRouting,
        ModeSwitcherFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TClientOptionsModeClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
};

} // namespace norva::gamewindow
