#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::container
{

// The game client's container windows: the controller that opens a sidebar window for each
// container of the current session, and the depot's stash dialog, stow confirmation and search.
class TContainerWindowsClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        // The container storage controller on the sidebars, the mouse mapper, the client options
        // and the game window's item; its windows join the widgets manager's layout.
        ContainerStorageController,
        // The stash dialog and the stow confirmation in the window's dialog placeholder, after the
        // storage controller; the depot search as a widget of the sidebar widgets manager.
        DepotWindows,
        // The container windows publish into the client's router and take its actions.
        ContainerStorageRouting,
        // The depot windows publish into the client's router; the stash dialog and the stow
        // confirmation each take its actions at their own place of the handlers' order.
        DepotWindowsRouting,
        StashDialogRouting,
        StashConfirmationRouting,
        // The old session's container windows go; the new session's open as its containers arrive.
        ContainerStorageFollowsSession,
        // The stash dialog closes with the old session; the depot search goes.
        DepotWindowsFollowSession,
        // The cursor over a container slot follows what the slot holds.
        HoveredSlotCursorsFrame,
        // The stow confirmation closes when the session ends.
        StashConfirmationClosesWithSession,
    };
    // The table rows name this module through its phases.
    friend TContainerWindowsClientModule* moduleOfPhase(EPhase);

    TContainerWindowsClientModule();
};

} // namespace norva::container
