#include "systemsurvey/systemsurveyclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/phaseservices.h"
#include "shared/clockservice.h"
#include "systemsurvey/slidingfpscounter.h"

namespace systemsurvey
{

void TSystemSurveyClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TSlidingFPSCounter>("m_pSlidingFPSCounter");
}

void TSystemSurveyClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case FrameCounting:
        Services.provides<TSlidingFPSCounter>().needs<::shared::TClockService>();
        return;
    default:
        return;
    }
}

void TSystemSurveyClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case FrameCounting:
        Context.publish(std::make_shared<TSlidingFPSCounter>(Context.require<::shared::TClockService>()));
        return;
    }
}

} // namespace systemsurvey
