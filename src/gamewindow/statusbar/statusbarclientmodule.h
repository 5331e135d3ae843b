#pragma once

#include "contracts/module/iclientmodule.h"

namespace norva::gamewindow
{

// The status bar of the game window: its controller, kept for the whole run, which the game window
// controller offers to the window's QML.
class TStatusBarClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The status bar's controller, after the game window controller.
        StatusBar,
        // The status bar publishes into the client's router (the store's experience boosts).
        StatusBarRouting,
        // The status bar shows the new session's player, or nothing.
        StatusBarFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TStatusBarClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void registerQmlTypes() override;
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::contracts::TClientModuleContext& Context, int Phase,
                           const norva::contracts::TGameSessionChange& Change) override;
};

// The status bar's types for QML ("Norva.StatusBar" 1.0); once per process.
void registerStatusBarQmlTypes();

} // namespace norva::gamewindow
