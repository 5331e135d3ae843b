#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::gamewindow
{

// The game client's outfit dialog in the game window's dialog placeholder: made once with the
// client's appearances, options and clipboard, it publishes into the client's router and follows
// each session hand-over.
class TOutfitDialogClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        OutfitDialog,
        // The dialog publishes the chosen outfit and its store action.
        OutfitDialogRouting,
        // The dialog takes the new session's outfit messages and presets.
        OutfitDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TOutfitDialogClientModule* moduleOfPhase(EPhase);

    TOutfitDialogClientModule();
    void registerQmlTypes() override;
};

} // namespace norva::gamewindow
