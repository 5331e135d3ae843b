#pragma once

#include "contracts/module/partsclientmodule.h"

namespace norva::chat
{

// The game client's chat services: the white and black lists kept in the options, and the chat
// mode manager.
class TChatClientModule : public norva::contracts::TPartsClientModule
{
public:
    enum EPhase : int
    {
        // The white and black lists, read from the client options.
        WhiteBlacklist,
        // The chat mode manager.
        ChatModeManager,
        // The chat mode takes the client's actions.
        ChatModeRouting,
    };
    // The table rows name this module through its phases.
    friend TChatClientModule* moduleOfPhase(EPhase);

    TChatClientModule();
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::chat
