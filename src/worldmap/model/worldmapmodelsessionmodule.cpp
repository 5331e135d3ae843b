#include "worldmap/model/worldmapmodelsessionmodule.h"

#include "creatures/creaturemovementspeedcalculator.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "worldmap/model/worldmapstorage.h"

namespace norva::worldmap
{

void TWorldMapModelSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TWorldMapStorage>("m_pWorldMapStorage");
}

void TWorldMapModelSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case WorldMapStorage: {
        auto pStorage = std::make_shared<TWorldMapStorage>(
            Context.require<norva::creatures::TCreatureMovementSpeedCalculator>(), Context.clockService());
        pStorage->setHorizontalMargins(0, 0);
        pStorage->setVerticalMargins(0, 0);
        Context.publish(std::move(pStorage));
        return;
    }
    }
}

} // namespace norva::worldmap
