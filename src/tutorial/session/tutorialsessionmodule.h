#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::tutorial
{

// The tutorial's part of every game session, live or replayed: the handler of the server's
// tutorial hints, whose actions reach the hint dialog through the game-action routing.
class TTutorialSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The handler, publishing its hint actions.
        TutorialProtocolMessageHandler,
        // The server's tutorial hints reach the handler.
        TutorialHintMessages,
    };
    // The table rows name this module through its phases.
    friend TTutorialSessionModule* moduleOfPhase(EPhase);

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Parts) const override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::tutorial
