#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::input
{

// The input component's parts of a game session: the use-with handler, which completes the uses of one
// object on another once the player has chosen the target.
class TInputSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The use-with game-action handler on the session's game-action context helper.
        UseWithGameActionHandler,
        // It receives the session router's actions.
        UseWithGameActionHandlerReceives,
        // It publishes game actions on the session's router.
        UseWithGameActionHandlerPublishes,
        // Its uses leave through the message queue (a live session's).
        UseWithGameActionHandlerSends,
    };

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::input
