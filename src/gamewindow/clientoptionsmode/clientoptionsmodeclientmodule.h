#pragma once

#include "contracts/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's options mode switcher: made with the game window (its dialog placeholder gives
// the window height), it lays the sidebars out again after a switch, takes the client's game
// actions and follows each session hand-over.
class TClientOptionsModeClientModule : public norva::contracts::IClientModule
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

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::contracts::TClientModuleContext& Context, int Phase,
                           const norva::contracts::TGameSessionChange& Change) override;
};

} // namespace norva::gamewindow
