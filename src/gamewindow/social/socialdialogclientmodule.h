#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's social dialog in the game window's dialog placeholder and the social button
// of the button bar: made once, both publish into the client's router, the dialog also takes the
// router's actions, and both follow each session hand-over.
class TSocialDialogClientModule : public norva::client::IClientModule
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

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void registerQmlTypes() override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
};

} // namespace norva::gamewindow
