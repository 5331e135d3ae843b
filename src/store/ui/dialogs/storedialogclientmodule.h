#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::store
{

// The game client's store dialog in the game window's dialog placeholder: made once with the
// client's options and the client's store picture manager, it publishes into the client's router, receives
// its actions and follows each session hand-over.
class TStoreDialogClientModule : public norva::contracts::TDialogClientModule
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

    TStoreDialogClientModule();
    void registerQmlTypes() override;
};

} // namespace norva::store
