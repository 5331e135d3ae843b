#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::gamewindow
{

// The game client's inspect-object and inspect-player dialogs in the game window's dialog
// placeholder: the object dialog takes the client's inspect actions, both publish into the
// client's router, follow each session hand-over and close when the session ends.
class TInspectDialogsClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        InspectDialogs,
        // The object dialog takes the inspect action; both publish their clipboard and cyclopedia
        // actions.
        InspectDialogsRouting,
        // Both close and take the new session.
        InspectDialogsFollowSession,
        // Open dialogs close with the ended session's play.
        InspectDialogsCloseWithSession,
    };
    // The table rows name this module through its phases.
    friend TInspectDialogsClientModule* moduleOfPhase(EPhase);

    TInspectDialogsClientModule();
};

} // namespace norva::gamewindow
