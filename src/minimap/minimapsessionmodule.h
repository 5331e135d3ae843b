#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::minimap
{

// The minimap's part of a game session: the protocol handler of the markers the game server
// places, which exists while the session holds the client's marker storage.
class TMinimapSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // With a marker storage handed over: a fresh minimap protocol handler on it and the
        // session's clock, taking CyclopediaMapData; without one: no handler.
        ProtocolMessageHandler,
    };
    // The table rows name this module through its phases.
    friend TMinimapSessionModule* moduleOfPhase(EPhase);

    TMinimapSessionModule();
};

} // namespace norva::minimap
