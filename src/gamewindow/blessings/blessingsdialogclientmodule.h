#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's blessings dialog in the game window's dialog placeholder: it publishes its
// store actions into the client's router and follows each session hand-over together with the
// client's premium time.
class TBlessingsDialogClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        BlessingsDialog,
        // The dialog publishes its store actions.
        BlessingsDialogRouting,
        // The dialog closes and takes the new session and premium time storage.
        BlessingsDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TBlessingsDialogClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
    void registerQmlTypes() override;
};

} // namespace norva::gamewindow
