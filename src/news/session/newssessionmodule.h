#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::news
{

// The news feature's part of a game session: the handler of the server's news notice and login
// value, and the read reports it sends.
class TNewsSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The news protocol handler, without a storage until the news dialog hands it one.
        ProtocolMessageHandler,
        // The queue's news notice and login success to it.
        ProtocolMessages,
        // Its read reports to the queue.
        ProtocolMessageHandlerSends,
    };
    // The table rows name this module through its phases.
    friend TNewsSessionModule* moduleOfPhase(EPhase);

    TNewsSessionModule();
};

} // namespace norva::news
