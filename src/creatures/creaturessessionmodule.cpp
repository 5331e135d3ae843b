#include "creatures/creaturessessionmodule.h"

#include "creatures/creaturestorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"

namespace norva::creatures
{

void TCreaturesSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TCreatureStorage>("m_pCreatureStorage");
}

void TCreaturesSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case CreatureStorage:
        Context.publish(std::make_shared<TCreatureStorage>());
        return;
    }
}

} // namespace norva::creatures
