#pragma once

#include "contracts/module/partsclientmodule.h"

namespace norva::game
{

// The game client's services of the game subsystem: the trader storage, the game action router
// (through whose internal router the client's services exchange game actions) and the premium
// time storage.
class TGameClientModule : public norva::contracts::TPartsClientModule
{
public:
    enum EPhase : int
    {
        // The trader storage, empty.
        TraderStorage,
        // The game action router with its internal router.
        ActionRouter,
        // The premium time storage, on the client's clock.
        PremiumTime,
        // The client's router becomes the router of the modules' routing.
        GameActionRouting,
    };
    // The table rows name this module through its phases.
    friend TGameClientModule* moduleOfPhase(EPhase);

    TGameClientModule();
    // Names the internal router as the router of the client's game actions.
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::game
