#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's market dialog in the game window's dialog placeholder: made once with the
// client's options, it publishes into the client's router and follows each session hand-over.
class TMarketDialogClientModule : public norva::client::IClientModule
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

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
};

} // namespace norva::gamewindow
