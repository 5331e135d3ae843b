#pragma once

#include <cstdint>

namespace norva::test
{

class TLocalWorldServer;
struct TLocalWorldSession;

// Wounds of the local world: a hit that leaves the session's character with a share of its
// maximum hit points. The character keeps the new hit points and the client gets the character's
// current data with them. The world's creatures strike nobody by themselves; whoever runs the
// world (a test) deals the hit.
class TLocalWorldWounds
{
public:
    // Leaves the character with the fewest hit points that are still Percent (0..100) of its
    // maximum, and sends them. Returns false, sending nothing, for a session that has not entered
    // the world.
    static bool wound(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Percent);
};

} // namespace norva::test
