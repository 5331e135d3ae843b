#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::gamewindow
{

// The game client's blessings dialog in the game window's dialog placeholder: it publishes its
// store actions into the client's router and follows each session hand-over together with the
// client's premium time.
class TBlessingsDialogClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        BlessingsDialog,
        // The dialog publishes its store actions.
        BlessingsDialogRouting,
        // The dialog closes and takes the new session and premium time storage.
        BlessingsDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TBlessingsDialogClientModule* moduleOfPhase(EPhase);

    TBlessingsDialogClientModule();
    void registerQmlTypes() override;
};

} // namespace norva::gamewindow
