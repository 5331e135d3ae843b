#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's lens help: once the game window stands, the lens-help manager over its
// "mainFrame" item, published, with the window's cursor following its lens; the client's
// game-action wiring makes it take the game actions.
class TLenshelpClientModule : public norva::client::IClientModule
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

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::gamewindow
