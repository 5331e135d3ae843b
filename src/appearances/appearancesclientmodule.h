#pragma once

#include "contracts/module/partsclientmodule.h"

namespace norva::appearances
{

// The game client's appearance services: the appearances manager, the animation timing's random
// numbers and the appearance-instance factory.
class TAppearancesClientModule : public norva::contracts::TPartsClientModule
{
public:
    enum EPhase : int
    {
        // The appearances manager, empty until the appearances asset arrives.
        Manager,
        // The animation timing draws its random phases from the process-wide generator.
        AnimationRandomness,
        // The appearance-instance factory, whose live instances ask for their sprite sheets.
        InstanceFactory,
    };
    // The table rows name this module through its phases.
    friend TAppearancesClientModule* moduleOfPhase(EPhase);

    TAppearancesClientModule();

private:
    void createInstanceFactory(norva::contracts::TClientModuleContext& Context);
};

} // namespace norva::appearances
