#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's outfit dialog in the game window's dialog placeholder: made once with the
// client's appearances, options and clipboard, it publishes into the client's router and follows
// each session hand-over.
class TOutfitDialogClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        OutfitDialog,
        // The dialog publishes the chosen outfit and its store action.
        OutfitDialogRouting,
        // The dialog takes the new session's outfit messages and presets.
        OutfitDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TOutfitDialogClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
    void registerQmlTypes() override;
};

} // namespace norva::gamewindow
