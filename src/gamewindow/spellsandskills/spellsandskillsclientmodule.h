#pragma once

#include "contracts/module/iclientmodule.h"

namespace norva::gamewindow
{

// The cooldown bar of the game window: its controller on the window's "cooldownBar" item, kept
// for the whole run. The skills and spell list widgets are sidebar widgets that the widgets
// manager makes when the player opens them.
class TSpellsAndSkillsClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The cooldown bar's controller, after the game window controller.
        CooldownBar,
        // The cooldown bar shows the new session's cooldowns, or idle groups.
        CooldownBarFollowsSession,
        // The cooldown bar on the frame's time.
        CooldownBarFrame,
    };
    // The table rows name this module through its phases.
    friend TSpellsAndSkillsClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::contracts::TClientModuleContext& Context, int Phase,
                           const norva::contracts::TGameSessionChange& Change) override;
    void runFrame(norva::contracts::TClientModuleContext& Context, int Phase,
                  const norva::contracts::TClientFrame& Frame) override;
};

} // namespace norva::gamewindow
