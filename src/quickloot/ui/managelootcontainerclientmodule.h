#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::quickloot
{

// The game client's manage-loot-container dialog in the game window's dialog placeholder, with
// the premium time storage; the client hands it each session and joins it to its game-action
// routing.
class TManageLootContainerClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        ManageLootContainerDialog,
        // The dialog publishes into the client's router and takes its actions.
        ManageLootContainerRouting,
        // The dialog closes and follows the new session's quick loot.
        ManageLootContainerFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TManageLootContainerClientModule* moduleOfPhase(EPhase);

    TManageLootContainerClientModule();
};

} // namespace norva::quickloot
