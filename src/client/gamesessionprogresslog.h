#pragma once

#include <QString>

namespace norva::game
{
class IGameSession;
}

namespace norva::protobuf::protocol
{
class GameserverMessageFullMap;
}

namespace norva::protocol
{
class TProtocolMessageQueue;
}

namespace norva::client
{

// Writes one info line to the log for each step of a session on its way into the world: the
// game login, the world entry, every full map and the player's own creature. The lines carry
// positions and counts, never the account's secrets. The connections end with the session.
void logGameSessionProgress(norva::game::IGameSession& Session, norva::protocol::TProtocolMessageQueue& Queue);

// "Full map at [x,y,z]: <n> fields with things, <m> creatures" for the position the map is
// centred on.
QString describeFullMap(const norva::protobuf::protocol::GameserverMessageFullMap& Message);

} // namespace norva::client
