#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's exaltation forge dialog (with its result dialog and message box) in the game
// window's dialog placeholder: it takes the forge's game actions, publishes the pages' requests
// into the client's router, follows each session hand-over and closes when the session ends.
class TExaltationDialogsClientModule : public norva::client::IClientModule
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

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void registerQmlTypes() override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
};

// The QML types of the forge's controllers; safe to call more than once.
void registerExaltationDialogsQmlTypes();

} // namespace norva::gamewindow
