#pragma once

#include <vector>

namespace norva::test
{

class TLocalWorldServer;
struct TLocalWorldSession;

// Conditions of the local world: the states (poisoned 0, burning 1, ... as the player-state
// message numbers them) that the session's character is under. The client gets the whole set as
// the player's state message. The world's creatures afflict nobody by themselves; whoever runs
// the world (a test) sets the states.
class TLocalWorldConditions
{
public:
    // Puts the character under exactly these states (0 to 31; others are left out) and sends
    // them. Returns false, sending nothing, for a session that has not entered the world.
    static bool afflict(TLocalWorldServer& Server, TLocalWorldSession& Session, const std::vector<int>& States);
};

} // namespace norva::test
