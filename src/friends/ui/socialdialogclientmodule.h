#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::friends
{

// The game client's social dialog in the game window's dialog placeholder and the social button
// of the button bar: made once, both publish into the client's router, the dialog also takes the
// router's actions, and both follow each session hand-over.
class TSocialDialogClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        // The dialog, and the button on the button bar.
        SocialDialog,
        // The dialog publishes and takes the router's actions; the button publishes.
        SocialDialogRouting,
        // The dialog and the button take the new session; the dialog's premium status follows
        // the client's premium time storage.
        SocialDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TSocialDialogClientModule* moduleOfPhase(EPhase);

    TSocialDialogClientModule();
    void registerQmlTypes() override;
};

} // namespace norva::friends
