#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::trade
{

// The character trade's part of a game session: the storage of what the server sent about the
// auction of the played character and the handler of its message and requests.
class TCharacterTradeSessionModule : public norva::game::IGameSessionModule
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

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Parts) const override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::trade
