#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::imbuing
{

// Imbuing's parts of a game session: the storage of the last dialog data and the protocol
// handler on it, which every session feeds and only a live session lets send.
class TImbuingSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The storage, empty.
        ImbuingStorage,
        // The protocol handler on the storage.
        ImbuingProtocolMessageHandler,
        // The queue's dialog refresh, message box, close and death messages to the handler.
        ImbuingProtocolMessages,
        // The handler's apply, clear and close requests to the queue.
        ImbuingProtocolMessageHandlerSends,
    };
    // The table rows name this module through its phases.
    friend TImbuingSessionModule* moduleOfPhase(EPhase);

    TImbuingSessionModule();
};

} // namespace norva::imbuing
