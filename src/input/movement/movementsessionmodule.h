#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::input
{

// Walking's part of a live game session: the movement intent handler with the player's creature,
// the minimap's path-finding data and a step in every frame, the movement game-action handler
// that feeds it, their client messages through the player protocol handler, and the server's
// snap-backs and stops.
class TMovementSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The intent handler on the session's configuration, options, clock, world map,
        // creatures, speed calculator and player data; it follows the player creature (now or
        // once it is added), runs in the frame step and on the session's movement timer.
        IntentHandler,
        // The movement game-action handler holding the intent handler.
        GameActionHandler,
        // The intent handler's steps, turns, stops and paths to the player protocol handler's
        // requests, both handlers' cancel to its cancel; the intent handler attached to it, which
        // passes the server's snap-backs and stops on.
        MovementSends,
        // Both handlers take what the session's internal router delivers.
        Receives,
        // Both handlers publish into the internal router.
        Publishes,
        // The minimap tile storage handed over becomes the path-finding provider.
        PathFindingProvider,
    };
    // The table rows name this module through its phases.
    friend TMovementSessionModule* moduleOfPhase(EPhase);

    TMovementSessionModule();
};

} // namespace norva::input
