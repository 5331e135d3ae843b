#pragma once

#include "creatures/types/creaturelookdirection.h"

namespace norva::game
{

// The walk of a live session as the player protocol handler sees it: the server's snap-backs and
// stops end or restart the client's own walk.
class IPlayerMovementIntentHandler
{
public:
    virtual ~IPlayerMovementIntentHandler() = default;

    // The server put the player back and turned it to the direction; the walk is planned again.
    virtual void onSnapBack(norva::creatures::ECreatureLookDirection Direction) = 0;
    // The server stopped the player: no destination, no path.
    virtual void clearPath() = 0;
};

} // namespace norva::game
