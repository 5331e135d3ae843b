#pragma once

#include <QString>

namespace norva::game
{
class IGameSession;
}

namespace norva::worldmap
{
class TWorldMapCoordinate;
class TWorldMapStorage;
} // namespace norva::worldmap

namespace norva::protocol
{
class TProtocolMessageQueue;
}

namespace norva::client
{

// When the log names the player's own creature.
enum class EPlayerCreatureLogging
{
    // As the session announces the creature, with the name it arrived with.
    WhenAnnounced,
    // Once the player's basic data have named it: a tutorial gives the recorded creature the name
    // of the character chosen at login as those data arrive.
    WhenNamedByPlayerData,
};

// Writes one info line to the log for each step of a session on its way into the world: the
// game login, the world entry, every full map (once the session's world map holds it) and the
// player's own creature. The lines carry
// positions and counts, never the account's secrets. The connections end with the session.
void logGameSessionProgress(norva::game::IGameSession& Session, norva::protocol::TProtocolMessageQueue& Queue,
                            EPlayerCreatureLogging PlayerCreature = EPlayerCreatureLogging::WhenAnnounced);

// "Full map at [x,y,z]: <n> fields with things, <m> creatures" for the position the map is
// centred on, counted in the world-map storage: its fields that hold anything and the creatures
// standing on them.
QString describeFullMap(const norva::worldmap::TWorldMapCoordinate& Position,
                        const norva::worldmap::TWorldMapStorage& Storage);

} // namespace norva::client
