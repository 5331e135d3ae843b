#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::tutorial
{

// The tutorial's part of every game session, live or replayed: the handler of the server's
// tutorial hints, whose actions reach the hint dialog through the game-action routing.
class TTutorialSessionModule : public norva::game::TPartsSessionModule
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

    TTutorialSessionModule();
};

} // namespace norva::tutorial
