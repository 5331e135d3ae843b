#pragma once

#include "contracts/module/partsclientmodule.h"

namespace systemsurvey
{

// The game client's frame counting: the sliding frame-rate counter of the per-frame step.
class TSystemSurveyClientModule : public norva::contracts::TPartsClientModule
{
public:
    enum EPhase : int
    {
        // The sliding frame-rate counter, on the client's clock.
        FrameCounting,
    };
    // The table rows name this module through its phases.
    friend TSystemSurveyClientModule* moduleOfPhase(EPhase);

    TSystemSurveyClientModule();
};

} // namespace systemsurvey
