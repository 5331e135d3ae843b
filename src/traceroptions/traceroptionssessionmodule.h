#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::traceroptions
{

// The location-search options' part of a game session: the storage that mirrors them.
class TTracerOptionsSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The options at their defaults: guild and party allowed, both whitelists empty.
        TracerOptionsStorage,
    };
    // The table rows name this module through its phases.
    friend TTracerOptionsSessionModule* moduleOfPhase(EPhase);

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Parts) const override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::traceroptions
