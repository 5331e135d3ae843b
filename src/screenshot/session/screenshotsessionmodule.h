#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::screenshot
{

// The screenshots' part of a live game session: the handler of the server's screenshot events,
// whose requests go to the client's screenshot manager through the game-action routing.
class TScreenshotSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The handler, publishing its requests.
        ScreenshotProtocolMessageHandler,
        // The server's screenshot events reach the handler.
        ScreenshotEventMessages,
    };
    // The table rows name this module through its phases.
    friend TScreenshotSessionModule* moduleOfPhase(EPhase);

    TScreenshotSessionModule();
};

} // namespace norva::screenshot
