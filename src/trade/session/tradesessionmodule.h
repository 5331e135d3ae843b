#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::trade
{

// The trade's parts of a game session: the player-trade game-action handler, which offers objects
// to other players.
class TTradeSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The player-trade game-action handler on the creature storage and the session's
        // game-action context helper.
        PlayerTradeGameActionHandler,
        // It receives the session router's actions.
        PlayerTradeGameActionHandlerReceives,
        // It publishes game actions on the session's router.
        PlayerTradeGameActionHandlerPublishes,
        // Its offers leave through the message queue (a live session's).
        PlayerTradeGameActionHandlerSends,
    };

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::trade
