#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::highscores
{

// The highscores' parts of a game session: the storage of the last answer and the protocol
// handler that every session feeds and only a live session lets send.
class THighscoresSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The storage, empty.
        Storage,
        // The protocol handler on the storage.
        ProtocolMessageHandler,
        // The queue's highscores answers to it.
        ProtocolMessages,
        // Its requests to the queue.
        ProtocolMessageHandlerSends,
    };
    // The table rows name this module through its phases.
    friend THighscoresSessionModule* moduleOfPhase(EPhase);

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Parts) const override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::highscores
