#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's tournament dialog and ticket configuration dialog in the game window's dialog
// placeholder: they take the tournament's game actions, publish their requests into the client's
// router, follow each session hand-over and close when the session ends.
class TTournamentDialogsClientModule : public norva::client::IClientModule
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

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void registerQmlTypes() override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
};

// The QML types of the tournament's controllers; safe to call more than once.
void registerTournamentDialogsQmlTypes();

} // namespace norva::gamewindow
