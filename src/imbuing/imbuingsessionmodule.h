#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::imbuing
{

// Imbuing's parts of a game session: the storage of the last dialog data and the protocol
// handler on it, which every session feeds and only a live session lets send.
class TImbuingSessionModule : public norva::game::IGameSessionModule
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

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Parts) const override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::imbuing
