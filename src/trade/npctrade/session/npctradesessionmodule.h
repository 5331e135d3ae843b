#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::trade
{

// The NPC trade's part of a game session: the trade storage and the handler of the trade's
// server messages and requests.
class TNPCTradeSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The storage on the session's player data, the inventory of its container storage and
        // the character's sidebar options.
        NPCTradeStorage,
        // The handler on that storage, the appearance-instance factory and the session's clock.
        NPCTradeProtocolMessageHandler,
        // The offer, player goods, resource balance, close and death messages it reads.
        NPCTradeProtocolMessages,
        // Its requests, sent through the message queue.
        NPCTradeProtocolMessageHandlerSends,
    };
    // The table rows name this module through its phases.
    friend TNPCTradeSessionModule* moduleOfPhase(EPhase);

    TNPCTradeSessionModule();
};

} // namespace norva::trade
