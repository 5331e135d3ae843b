#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::exaltation
{

// The game client's exaltation forge dialog (with its result dialog and message box) in the game
// window's dialog placeholder: it takes the forge's game actions, publishes the pages' requests
// into the client's router, follows each session hand-over and closes when the session ends.
class TExaltationDialogsClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        ExaltationDialogs,
        // The forge dialog takes the forge's actions and publishes its pages' requests.
        ExaltationDialogsRouting,
        // The forge dialog closes and takes the new session.
        ExaltationDialogsFollowSession,
        // An open forge closes with the ended session's play.
        ExaltationDialogsCloseWithSession,
    };
    // The table rows name this module through its phases.
    friend TExaltationDialogsClientModule* moduleOfPhase(EPhase);

    TExaltationDialogsClientModule();
    void registerQmlTypes() override;
};

// The QML types of the forge's controllers; safe to call more than once.
void registerExaltationDialogsQmlTypes();

} // namespace norva::exaltation
