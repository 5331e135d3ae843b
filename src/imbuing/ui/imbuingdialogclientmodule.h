#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::imbuing
{

// The game client's imbuing dialog in the game window's dialog placeholder: made once with the
// client's options, appearance instances and premium time, it publishes into the client's router
// and follows each session hand-over.
class TImbuingDialogClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        ImbuingDialog,
        // The dialog publishes its store action.
        ImbuingDialogRouting,
        // The dialog closes and takes the new session; its premium status follows the client's
        // premium time storage.
        ImbuingDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TImbuingDialogClientModule* moduleOfPhase(EPhase);

    TImbuingDialogClientModule();
};

} // namespace norva::imbuing
