#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's reward wall in the game window's dialog placeholder: it opens and closes on
// the session's daily reward actions, publishes the collect, history and store actions, and
// follows each session hand-over (which closes it) with the client's premium time storage.
class TRewardWallDialogClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        RewardWallDialog,
        // The wall takes the client's actions and publishes its own.
        RewardWallDialogRouting,
        // The wall closes and takes the new session and the premium time storage.
        RewardWallDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TRewardWallDialogClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
    void registerQmlTypes() override;
};

} // namespace norva::gamewindow
