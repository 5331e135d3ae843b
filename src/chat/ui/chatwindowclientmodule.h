#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::chat
{

// The game client's chat window on the game window's "chat" item and the white and black list
// dialog, both in the window's dialog placeholder and on the client's game-action router.
class TChatWindowClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        // The chat window's controller with its views, tabs and chat dialogs.
        ChatWindow,
        // The dialog that edits the white and black lists.
        WhiteBlacklistDialog,
        // The chat window publishes into the client's router and takes its actions.
        ChatWindowRouting,
        // The white and black list dialog takes the client's actions.
        WhiteBlacklistRouting,
        // The chat window stores the old session's channels and shows the new session's tabs.
        ChatWindowFollowsSession,
        // The white and black list dialog closes when the session ends.
        WhiteBlacklistClosesWithSession,
    };
    // The table rows name this module through its phases.
    friend TChatWindowClientModule* moduleOfPhase(EPhase);

    TChatWindowClientModule();
    ~TChatWindowClientModule() override;

    void registerQmlTypes() override;
};

} // namespace norva::chat
