#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's location-search options dialog in the game window's dialog placeholder: made
// once, it opens on the client's show-options action, publishes its apply into the client's
// router and follows each session hand-over.
class TTracerOptionsDialogClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        TracerOptionsDialog,
        // The dialog publishes into the client's router and takes its actions.
        TracerOptionsDialogRouting,
        // The dialog closes and follows the new session's options.
        TracerOptionsDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TTracerOptionsDialogClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
};

} // namespace norva::gamewindow
