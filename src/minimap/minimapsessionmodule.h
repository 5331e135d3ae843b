#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::minimap
{

// The minimap's part of a game session: the protocol handler of the markers the game server
// places, which exists while the session holds the client's marker storage.
class TMinimapSessionModule : public norva::game::IGameSessionModule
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

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Parts) const override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::minimap
