#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::trade
{

// The trade's parts of a game session: the player-trade game-action handler, which offers objects
// to other players, and the storage and protocol handler of the trade's offers.
class TTradeSessionModule : public norva::game::TPartsSessionModule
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
        // The two offers of a trade between players, empty.
        PlayerTradeStorage,
        // The handler of the server's trade offers, on that storage, the instance factory and
        // the session's clock.
        PlayerTradeProtocolMessageHandler,
        // The offers and the close it reads, connected from the message queue.
        PlayerTradeProtocolMessages,
        // The look, inspect, accept and reject requests, sent through the message queue.
        PlayerTradeProtocolMessageHandlerSends,
    };
    // The table rows name this module through its phases.
    friend TTradeSessionModule* moduleOfPhase(EPhase);

    TTradeSessionModule();
};

} // namespace norva::trade
