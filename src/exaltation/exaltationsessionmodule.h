#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::exaltation
{

// The exaltation forge's part of a game session: the storage, the protocol handler on it (which
// every session feeds and only a live session lets send) and the handler of the forge dialog's
// game actions.
class TExaltationSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The forge storage with the values of a new storage.
        ExaltationStorage,
        // The protocol handler on that storage.
        ExaltationProtocolMessageHandler,
        // The forge's messages, its resource balances and its message dialogs, from the queue.
        ExaltationProtocolMessages,
        // Its client messages to the queue.
        ExaltationProtocolMessageHandlerSends,
        // The game-action handler on the protocol handler and the storage.
        ExaltationGameActionHandler,
        // It receives the session router's actions.
        ExaltationGameActionHandlerReceives,
        // The protocol handler's actions for the forge dialog go to the router.
        ExaltationProtocolMessageHandlerPublishes,
    };
    // The table rows name this module through its phases.
    friend TExaltationSessionModule* moduleOfPhase(EPhase);

    TExaltationSessionModule();
};

} // namespace norva::exaltation
