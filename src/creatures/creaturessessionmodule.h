#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::creatures
{

// The creatures' parts of a game session: the movement-speed calculator, the creature storage,
// and the unjustified-points storage with its protocol handler and messages.
class TCreaturesSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The creature storage, empty.
        CreatureStorage,
        // The unjustified-points storage, every value 0.
        UnjustifiedPointsStorage,
        // The unjustified-points protocol handler on that storage.
        UnjustifiedPointsProtocolMessageHandler,
        // UnjustifiedPoints and PvpSituations to the unjustified-points handler.
        UnjustifiedPointsMessages,
        // The step-duration calculator the creatures and the world map share, before the server
        // sends its formula.
        MovementSpeedCalculator,
    };

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::creatures
