#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::creatures
{

// The creatures' parts of a game session: the creature storage.
class TCreaturesSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The creature storage, empty.
        CreatureStorage,
    };

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::creatures
