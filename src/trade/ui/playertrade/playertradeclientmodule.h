#pragma once

#include "contracts/module/iclientmodule.h"

namespace norva::trade
{

// The game client's player trade widget: the sidebar widgets manager learns how to make it, and
// opens it whenever the session's trade handler starts a trade.
class TPlayerTradeClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The widget's kind, handed to the sidebar widgets manager.
        PlayerTradeWidget,
    };
    // The table rows name this module through its phases.
    friend TPlayerTradeClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::trade
