#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::gamewindow
{

// The game client's options menu in the game window's dialog placeholder: it opens on the
// client's options action, publishes into the client's router, follows each session hand-over
// and shows the frame rate of every frame.
class TOptionsMenuClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        OptionsMenu,
        // Takes the open-options and target-selection actions; publishes the help and inspect
        // actions.
        OptionsMenuRouting,
        // Closes and takes the new session.
        OptionsMenuFollowsSession,
        // Takes the frame rate.
        OptionsMenuFrame,
    };
    // The table rows name this module through its phases.
    friend TOptionsMenuClientModule* moduleOfPhase(EPhase);

    TOptionsMenuClientModule();
    void registerQmlTypes() override;
};

// The QML type of the options menu's controller; safe to call more than once.
void registerOptionsMenuQmlTypes();

} // namespace norva::gamewindow
