#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::prey
{

// The prey system's parts of a game session: the prey and hunting-task storages, the protocol
// handler that every session feeds and only a live session lets send, and the handler of the
// prey page's game actions.
class TPreySessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The prey and hunting-task storages, empty, on the session's clock.
        Storages,
        // The protocol handler on the two storages and the appearance-instance factory.
        ProtocolMessageHandler,
        // The queue's prey, hunting-task, resource-balance and message-dialog messages to it.
        ProtocolMessages,
        // Its prey and hunting-task actions to the queue.
        ProtocolMessageHandlerSends,
        // The game-action handler on the protocol handler.
        GameActionHandler,
        // It receives the session router's actions.
        GameActionHandlerReceives,
    };
    // The table rows name this module through its phases.
    friend TPreySessionModule* moduleOfPhase(EPhase);

    TPreySessionModule();
};

} // namespace norva::prey
