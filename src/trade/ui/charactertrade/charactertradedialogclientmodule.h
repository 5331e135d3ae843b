#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::trade
{

// The game client's character trade dialog in the game window's dialog placeholder: made once,
// opened by the game action that asks for it, and following each session hand-over.
class TCharacterTradeDialogClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        CharacterTradeDialog,
        // The dialog takes the action that opens it and publishes into the router.
        CharacterTradeDialogRouting,
        // The dialog closes and follows the new session's character trade storage.
        CharacterTradeDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TCharacterTradeDialogClientModule* moduleOfPhase(EPhase);

    TCharacterTradeDialogClientModule();
};

} // namespace norva::trade
