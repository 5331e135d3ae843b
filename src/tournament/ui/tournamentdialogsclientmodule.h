#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::tournament
{

// The game client's tournament dialog and ticket configuration dialog in the game window's dialog
// placeholder: they take the tournament's game actions, publish their requests into the client's
// router, follow each session hand-over and close when the session ends.
class TTournamentDialogsClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        TournamentDialogs,
        // The tournament dialog takes the tournament's actions and publishes its requests.
        TournamentDialogRouting,
        // The ticket configuration dialog the same.
        TicketConfigurationRouting,
        // The dialogs close and take the new session and the premium time.
        TournamentDialogsFollowSession,
        // Open dialogs close with the ended session's play.
        TournamentDialogsCloseWithSession,
    };
    // The table rows name this module through its phases.
    friend TTournamentDialogsClientModule* moduleOfPhase(EPhase);

    TTournamentDialogsClientModule();
    void registerQmlTypes() override;
};

// The QML types of the tournament's controllers; safe to call more than once.
void registerTournamentDialogsQmlTypes();

} // namespace norva::tournament
