#include "systemsurvey/systemsurveyclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "shared/clockservice.h"
#include "systemsurvey/slidingfpscounter.h"

namespace systemsurvey
{

TSystemSurveyClientModule::TSystemSurveyClientModule()
{
    partFrom<TSlidingFPSCounter, ::shared::TClockService>("m_pSlidingFPSCounter", FrameCounting);
}

} // namespace systemsurvey
