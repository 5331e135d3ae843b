#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::traceroptions
{

// The game client's location-search options dialog in the game window's dialog placeholder: made
// once, it opens on the client's show-options action, publishes its apply into the client's
// router and follows each session hand-over.
class TTracerOptionsDialogClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        TracerOptionsDialog,
        // The dialog publishes into the client's router and takes its actions.
        TracerOptionsDialogRouting,
        // The dialog closes and follows the new session's options.
        TracerOptionsDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TTracerOptionsDialogClientModule* moduleOfPhase(EPhase);

    TTracerOptionsDialogClientModule();
};

} // namespace norva::traceroptions
