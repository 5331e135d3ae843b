#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::highscores
{

// The highscores' parts of a game session: the storage of the last answer and the protocol
// handler that every session feeds and only a live session lets send.
class THighscoresSessionModule : public norva::game::TPartsSessionModule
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

    THighscoresSessionModule();
};

} // namespace norva::highscores
