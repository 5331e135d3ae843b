#pragma once

#include "client/module/iclientmodule.h"

namespace norva::qmlcomponents
{

// The game client's lens help: once the game window stands, the lens-help manager over its
// "mainFrame" item, published and taking the game actions (the one that switches the mode on).
class TLenshelpClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The manager on the QML engine and the game window controller's root item.
        LenshelpManager,
    };

    TLenshelpClientModule();
    ~TLenshelpClientModule() override;

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    // The manager, once it exists, handles the game actions (the routing runs again when the game
    // window becomes the main window).
    void connectGameActionRouting(norva::client::TClientModuleContext& Context) override;
};

} // namespace norva::qmlcomponents
