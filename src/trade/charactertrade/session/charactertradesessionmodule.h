#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::trade
{

// The character trade's part of a game session: the storage of what the server sent about the
// auction of the played character and the handler of its message and requests.
class TCharacterTradeSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        CharacterTradeStorage,
        // The handler on that storage.
        CharacterTradeProtocolMessageHandler,
        // The configuration message it reads.
        CharacterTradeProtocolMessages,
        // Its requests, sent through the message queue.
        CharacterTradeProtocolMessageHandlerSends,
    };
    // The table rows name this module through its phases.
    friend TCharacterTradeSessionModule* moduleOfPhase(EPhase);

    TCharacterTradeSessionModule();
};

} // namespace norva::trade
