#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's chat window on the game window's "chat" item and the white and black list
// dialog, both in the window's dialog placeholder and on the client's game-action router.
class TChatWindowClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The chat window's controller with its views, tabs and chat dialogs.
        ChatWindow,
        // The dialog that edits the white and black lists.
        WhiteBlacklistDialog,
    };

    TChatWindowClientModule();
    ~TChatWindowClientModule() override;

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void registerQmlTypes() override;
};

} // namespace norva::gamewindow
