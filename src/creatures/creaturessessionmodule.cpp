#include "creatures/creaturessessionmodule.h"

#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"

namespace norva::creatures
{

void TCreaturesSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TCreatureStorage>("m_pCreatureStorage");
    Parts.declare<TCreatureMovementSpeedCalculator>("m_pCreatureMovementSpeedCalculator");
}

void TCreaturesSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case CreatureStorage:
        Context.publish(std::make_shared<TCreatureStorage>());
        return;
    case MovementSpeedCalculator:
        Context.publish(std::make_shared<TCreatureMovementSpeedCalculator>());
        return;
    }
}

} // namespace norva::creatures
