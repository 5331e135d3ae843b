#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::chat
{

// The chat's part of a game session: the chat channel storage and the provider of the actions of
// chat tabs and lines.
class TChatSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The channel storage with the local chat and the server log open.
        ChatChannelStorage,
        // The actions of tabs and lines on the channel storage, the provider of the actions on
        // character names and the client options, with bug reports off.
        ChatGameActionProvider,
    };

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::chat
