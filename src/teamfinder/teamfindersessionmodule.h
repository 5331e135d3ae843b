#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::teamfinder
{

// The team finder's parts of a game session: its storage and the protocol handler that every
// session feeds, that only a live session lets send, and that rejects black-listed applicants
// once the client hands the session its white and black list.
class TTeamFinderSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The team finder storage, empty.
        Storage,
        // The protocol handler on the storage.
        ProtocolMessageHandler,
        // The queue's leader and member messages to it.
        ProtocolMessages,
        // Its assemble-team and join-team messages to the queue.
        ProtocolMessageHandlerSends,
        // The client's white and black list to the handler.
        WhiteBlacklist,
    };
    // The table rows name this module through its phases.
    friend TTeamFinderSessionModule* moduleOfPhase(EPhase);

    TTeamFinderSessionModule();
};

} // namespace norva::teamfinder
