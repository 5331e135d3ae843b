#pragma once

#include "client/module/iclientmodule.h"

namespace norva::worldmap
{

// The game client's frame timing of the world map: the predictor of when the next frame shows.
class TWorldMapClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The next-frame timestamp predictor, on the client's clock.
        FramePrediction,
    };
    // The table rows name this module through its phases.
    friend TWorldMapClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::worldmap
