#include "worldmap/worldmapclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "shared/clockservice.h"
#include "worldmap/nextframetimestamppredictor.h"

namespace norva::worldmap
{

TWorldMapClientModule::TWorldMapClientModule()
{
    partFrom<TNextFrameTimestampPredictor, ::shared::TClockService>("m_pNextFrameTimestampPredictor", FramePrediction);
}

} // namespace norva::worldmap
