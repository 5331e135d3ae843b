#include "worldmap/worldmapclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/phaseservices.h"
#include "shared/clockservice.h"
#include "worldmap/nextframetimestamppredictor.h"

namespace norva::worldmap
{

void TWorldMapClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TNextFrameTimestampPredictor>("m_pNextFrameTimestampPredictor");
}

void TWorldMapClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case FramePrediction:
        Services.provides<TNextFrameTimestampPredictor>().needs<::shared::TClockService>();
        return;
    default:
        return;
    }
}

void TWorldMapClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case FramePrediction:
        Context.publish(std::make_shared<TNextFrameTimestampPredictor>(Context.require<::shared::TClockService>()));
        return;
    }
}

} // namespace norva::worldmap
