#pragma once

#include "contracts/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's lens help: once the game window stands, the lens-help manager over its
// "mainFrame" item, published, with the window's cursor following its lens; the client's
// game-action wiring makes it take the game actions.
class TLenshelpClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The manager on the QML engine and the game window controller's root item.
        LenshelpManager,
        // The lens help takes the client's actions.
        LenshelpRouting,
    };
    // The table rows name this module through its phases.
    friend TLenshelpClientModule* moduleOfPhase(EPhase);

    TLenshelpClientModule();
    ~TLenshelpClientModule() override;

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::gamewindow
