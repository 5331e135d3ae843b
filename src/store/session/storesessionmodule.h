#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::store
{

// The store's parts of a game session: the store storage, the protocol handler that every
// session feeds and only a live session lets send, and the handler of the store's game actions.
class TStoreSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The store storage, empty.
        Storage,
        // The protocol handler on the store storage and, when the session has one, the market
        // storage.
        ProtocolMessageHandler,
        // The queue's store messages to it.
        ProtocolMessages,
        // Its store requests to the queue.
        ProtocolMessageHandlerSends,
        // The game-action handler on the protocol handler.
        GameActionHandler,
        // It receives the session router's actions.
        GameActionHandlerReceives,
    };
    // The table rows name this module through its phases.
    friend TStoreSessionModule* moduleOfPhase(EPhase);

    TStoreSessionModule();
};

} // namespace norva::store
