#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::tournament
{

// The tournament's parts of a game session: the information, leaderboard and leaderboard-widget
// storages and the protocol handler that every session feeds and only a live session lets send.
class TTournamentSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The three storages, empty; the information storage on a clock of its own.
        Storages,
        // The protocol handler on the three storages.
        ProtocolMessageHandler,
        // The queue's tournament, message and resource-balance messages to it.
        ProtocolMessages,
        // Its tournament requests to the queue.
        ProtocolMessageHandlerSends,
        // Its game actions to the session's router.
        Publishes,
    };
    // The table rows name this module through its phases.
    friend TTournamentSessionModule* moduleOfPhase(EPhase);

    TTournamentSessionModule();
};

} // namespace norva::tournament
