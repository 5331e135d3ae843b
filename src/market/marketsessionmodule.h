#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::market
{

// The market's parts of a game session: the market storage, the protocol handler that every
// session feeds and only a live session lets send, and the handler of the market-browse game
// action.
class TMarketSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The market storage, empty, on the session's appearances and player data.
        Storage,
        // The protocol handler on the storage.
        ProtocolMessageHandler,
        // The queue's market messages and texts to it.
        ProtocolMessages,
        // Its market requests to the queue.
        ProtocolMessageHandlerSends,
        // The game-action handler on the protocol handler.
        GameActionHandler,
        // It receives the session router's actions.
        GameActionHandlerReceives,
    };
    // The table rows name this module through its phases.
    friend TMarketSessionModule* moduleOfPhase(EPhase);

    TMarketSessionModule();
};

} // namespace norva::market
