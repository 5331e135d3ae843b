#pragma once

#include "client/module/iclientmodule.h"

namespace norva::trade
{

// The game client's NPC trade widget: tells the sidebar widgets manager how to make it when a
// trader's offer arrives.
class TNPCTradeWindowClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The NPC trade widget's kind on the sidebar widgets manager.
        NPCTradeWidgetKind,
    };
    // The table rows name this module through its phases.
    friend TNPCTradeWindowClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::trade
