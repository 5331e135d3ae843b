#pragma once

#include "client/module/iclientmodule.h"

namespace systemsurvey
{

// The game client's frame counting: the sliding frame-rate counter of the per-frame step.
class TSystemSurveyClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The sliding frame-rate counter, on the client's clock.
        FrameCounting,
    };
    // The table rows name this module through its phases.
    friend TSystemSurveyClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
};

} // namespace systemsurvey
