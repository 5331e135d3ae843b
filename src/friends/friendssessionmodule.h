#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::friends
{

// The friend system's parts of a game session: the friends storages, empty at the start, and the
// protocol handler that every session feeds and only a live session lets send.
class TFriendsSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The three list storages and the friends storage over them.
        Storages,
        // The protocol handler on the friends storage.
        ProtocolMessageHandler,
        // The queue's friend-system data messages to it.
        ProtocolMessages,
        // Its friend-system actions to the queue.
        ProtocolMessageHandlerSends,
    };
    // The table rows name this module through its phases.
    friend TFriendsSessionModule* moduleOfPhase(EPhase);

    TFriendsSessionModule();
};

} // namespace norva::friends
