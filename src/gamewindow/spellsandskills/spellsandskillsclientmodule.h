#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The cooldown bar of the game window: its controller on the window's "cooldownBar" item, kept
// for the whole run. The skills and spell list widgets are sidebar widgets that the widgets
// manager makes when the player opens them.
class TSpellsAndSkillsClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The cooldown bar's controller, after the game window controller.
        CooldownBar,
    };

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::gamewindow
