#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's store dialog in the game window's dialog placeholder: made once with the
// client's options and the client's store picture manager, it publishes into the client's router, receives
// its actions and follows each session hand-over.
class TStoreDialogClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        StoreDialog,
        // The dialog publishes the store's text messages and requests, and hears the tournament
        // ticket configuration open.
        StoreDialogRouting,
        // The dialog closes and takes the new session's store storage and protocol handler.
        StoreDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TStoreDialogClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void registerQmlTypes() override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
};

} // namespace norva::gamewindow
