#pragma once

#include "contracts/module/iclientmodule.h"

namespace norva::gamewindow
{

// The action bars of the game window: once its items exist, one manager per side on the items
// "bottomActionBars", "leftActionBars" and "rightActionBars", restored from the client options.
class TActionBarsClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The three managers, after the game window controller.
        ActionBars,
        // The action bars publish into the client's router; their managers take its actions, the
        // bottom one first, then the left and the right one.
        ActionBarsRouting,
        // The buttons are cleared and refilled for the new session's character.
        ActionBarsFollowSession,
        // The buttons' cooldowns on the frame's time.
        CooldownsFrame,
    };
    // The table rows name this module through its phases.
    friend TActionBarsClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::contracts::TClientModuleContext& Context, int Phase,
                           const norva::contracts::TGameSessionChange& Change) override;
    void runFrame(norva::contracts::TClientModuleContext& Context, int Phase,
                  const norva::contracts::TClientFrame& Frame) override;
};

} // namespace norva::gamewindow
