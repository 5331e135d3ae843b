#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::tournament
{

// The tournament's parts of a game session: the information, leaderboard and leaderboard-widget
// storages and the protocol handler that every session feeds and only a live session lets send.
class TTournamentSessionModule : public norva::game::IGameSessionModule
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

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Parts) const override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::tournament
