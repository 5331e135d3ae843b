#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::traceroptions
{

// The location-search options' part of a game session: the storage that mirrors them, the
// protocol handler that every session feeds and only a live session lets send, and the handler
// of the options' game actions.
class TTracerOptionsSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The options at their defaults: guild and party allowed, both whitelists empty.
        TracerOptionsStorage,
        // The protocol handler on the storage.
        TracerOptionsProtocolMessageHandler,
        // The queue's suppressed-search and options messages to it.
        TracerOptionsProtocolMessages,
        // Its options requests to the queue.
        TracerOptionsProtocolMessageHandlerSends,
        // The game-action handler on the protocol handler and the storage.
        TracerOptionsGameActionHandler,
        // It receives the session router's actions.
        TracerOptionsGameActionHandlerReceives,
        // The suppressed-search action and the toggle's status line go to the router.
        TracerOptionsPublishes,
    };
    // The table rows name this module through its phases.
    friend TTracerOptionsSessionModule* moduleOfPhase(EPhase);

    TTracerOptionsSessionModule();
};

} // namespace norva::traceroptions
