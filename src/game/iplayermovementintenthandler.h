#pragma once

#include "creatures/types/creaturelookdirection.h"

namespace norva::game
{

// The walk of a live session as the session and its player protocol handler see it: the client's
// frames wake it, the server's snap-backs and stops end or restart it.
class IPlayerMovementIntentHandler
{
public:
    virtual ~IPlayerMovementIntentHandler() = default;

    // Repeats a held movement key and sends the next step of a path when they are due.
    virtual void wakeUp() = 0;

    // The server put the player back and turned it to the direction; the walk is planned again.
    virtual void onSnapBack(norva::creatures::ECreatureLookDirection Direction) = 0;
    // The server stopped the player: no destination, no path.
    virtual void clearPath() = 0;
};

} // namespace norva::game
