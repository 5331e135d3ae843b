#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's dialogs that follow the game session, made in the game window's dialog
// placeholder once the window exists, and put on the client's game-action router.
class TSessionDialogsClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The dialogs under the game window's dialog placeholder, on the client's router.
        SessionDialogs,
    };

    TSessionDialogsClientModule();
    ~TSessionDialogsClientModule() override;

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void registerQmlTypes() override;
};

} // namespace norva::gamewindow
