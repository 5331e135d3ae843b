#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::questlog
{

// The quest log's parts of a game session: the storage, also a block of the character's
// configuration, the protocol handler that every session feeds and only a live session lets
// send, and the handler of the tracking actions.
class TQuestLogSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The storage, empty.
        Storage,
        // The storage as a block of the character configuration manager, before the character's
        // settings load.
        ConfigurationBlock,
        // The protocol handler on the session's clock and the storage.
        ProtocolMessageHandler,
        // The queue's quest log, quest line and tracked-quest-flag messages to it.
        ProtocolMessages,
        // The game-action handler on the storage.
        GameActionHandler,
        // The requests of both handlers to the queue.
        Sends,
        // The game-action handler receives the session router's actions.
        GameActionHandlerReceives,
    };
    // The table rows name this module through its phases.
    friend TQuestLogSessionModule* moduleOfPhase(EPhase);

    TQuestLogSessionModule();
};

} // namespace norva::questlog
