#include "traceroptions/traceroptionssessionmodule.h"

#include "client/module/phaseservices.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "traceroptions/traceroptionsstorage.h"

namespace norva::traceroptions
{

void TTracerOptionsSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TTracerOptionsStorage>("TracerOptionsStorage");
}

void TTracerOptionsSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case TracerOptionsStorage:
        Parts.provides<TTracerOptionsStorage>();
        return;
    default:
        return;
    }
}

void TTracerOptionsSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case TracerOptionsStorage:
        Context.publish(std::make_shared<TTracerOptionsStorage>());
        return;
    }
}

} // namespace norva::traceroptions
