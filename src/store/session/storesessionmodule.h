#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::store
{

// The store's parts of a game session: the store storage, the protocol handler that every
// session feeds and only a live session lets send, and the handler of the store's game actions.
class TStoreSessionModule : public norva::game::IGameSessionModule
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

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Parts) const override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::store
