#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::prey
{

// The game client's prey dialog in the game window's dialog placeholder: it takes the client's
// open-prey-dialog actions, publishes its pages' actions into the client's router, follows each
// session hand-over and closes when the session ends.
class TPreyDialogClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        PreyDialog,
        // The dialog takes the client's actions and publishes its own.
        PreyDialogRouting,
        // The dialog closes and takes the new session.
        PreyDialogFollowsSession,
        // An open dialog closes with the ended session's play.
        PreyDialogClosesWithSession,
    };
    // The table rows name this module through its phases.
    friend TPreyDialogClientModule* moduleOfPhase(EPhase);

    TPreyDialogClientModule();
    void registerQmlTypes() override;
};

} // namespace norva::prey
