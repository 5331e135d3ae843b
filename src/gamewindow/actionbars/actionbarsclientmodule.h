#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The action bars of the game window: once its items exist, one manager per side on the items
// "bottomActionBars", "leftActionBars" and "rightActionBars", restored from the client options.
class TActionBarsClientModule : public norva::client::IClientModule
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

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
    void runFrame(norva::client::TClientModuleContext& Context, int Phase,
                  const norva::client::TClientFrame& Frame) override;
};

} // namespace norva::gamewindow
