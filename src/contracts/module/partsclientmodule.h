#pragma once

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/iclientmodule.h"
#include "contracts/module/moduleparts.h"

namespace norva::contracts
{

// A client module that names the services it creates in its constructor, each in the phase that
// creates it (see TModuleParts); its other hooks stay its own overrides.
//
//     partFrom<TNextFrameTimestampPredictor, ::shared::TClockService>("m_pNextFrameTimestampPredictor",
//                                                                     FramePrediction);
class TPartsClientModule : public IClientModule, protected TModuleParts<TClientModuleContext>
{
public:
    void declareServices(TClientServiceRegistry& Services) override { declareNamedParts(Services); }
    void declarePhase(int Phase, TPhaseServices& Services) const override { declarePhaseParts(Phase, Services); }
    void createServices(TClientModuleContext& Context, int Phase) override { runPhaseSteps(Context, Phase); }
};

} // namespace norva::contracts
