#pragma once

#include "contracts/module/partsclientmodule.h"

namespace norva::worldmap
{

// The game client's frame timing of the world map: the predictor of when the next frame shows.
class TWorldMapClientModule : public norva::contracts::TPartsClientModule
{
public:
    enum EPhase : int
    {
        // The next-frame timestamp predictor, on the client's clock.
        FramePrediction,
    };
    // The table rows name this module through its phases.
    friend TWorldMapClientModule* moduleOfPhase(EPhase);

    TWorldMapClientModule();
};

} // namespace norva::worldmap
