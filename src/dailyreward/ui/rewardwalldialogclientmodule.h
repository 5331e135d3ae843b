#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::dailyreward
{

// The game client's reward wall in the game window's dialog placeholder: it opens and closes on
// the session's daily reward actions, publishes the collect, history and store actions, and
// follows each session hand-over (which closes it) with the client's premium time storage.
class TRewardWallDialogClientModule : public norva::contracts::TDialogClientModule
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

    TRewardWallDialogClientModule();
    void registerQmlTypes() override;
};

} // namespace norva::dailyreward
