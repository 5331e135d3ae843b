#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::creatures
{

// The creatures' parts of a game session: the movement-speed calculator and the creature storage.
class TCreaturesSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The creature storage, empty.
        CreatureStorage,
        // The step-duration calculator the creatures and the world map share, before the server
        // sends its formula.
        MovementSpeedCalculator,
    };

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::creatures
