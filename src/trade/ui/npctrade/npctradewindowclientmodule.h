#pragma once

#include "contracts/module/iclientmodule.h"

namespace norva::trade
{

// The game client's NPC trade widget: tells the sidebar widgets manager how to make it when a
// trader's offer arrives.
class TNPCTradeWindowClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The NPC trade widget's kind on the sidebar widgets manager.
        NPCTradeWidgetKind,
    };
    // The table rows name this module through its phases.
    friend TNPCTradeWindowClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::trade
