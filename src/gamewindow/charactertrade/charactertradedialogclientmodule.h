#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's character trade dialog in the game window's dialog placeholder: made once,
// opened by the game action that asks for it, and following each session hand-over.
class TCharacterTradeDialogClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        CharacterTradeDialog,
        // The dialog takes the action that opens it and publishes into the router.
        CharacterTradeDialogRouting,
        // The dialog closes and follows the new session's character trade storage.
        CharacterTradeDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TCharacterTradeDialogClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
};

} // namespace norva::gamewindow
