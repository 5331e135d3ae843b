#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::worldmap
{

// The world-map model's parts of a game session: the world-map storage.
class TWorldMapModelSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The world-map storage on the session's movement-speed calculator and clock, without
        // margins, so that its stored volume is exactly the volume asked for.
        WorldMapStorage,
    };

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::worldmap
