#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::market
{

// The game client's market dialog in the game window's dialog placeholder: made once with the
// client's options, it publishes into the client's router and follows each session hand-over.
class TMarketDialogClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        MarketDialog,
        // The dialog publishes its store and coin-page actions.
        MarketDialogRouting,
        // The dialog closes and takes the new session.
        MarketDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TMarketDialogClientModule* moduleOfPhase(EPhase);

    TMarketDialogClientModule();
};

} // namespace norva::market
