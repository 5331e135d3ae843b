#include "cyclopedia/cyclopediasessionmodule.h"

#include "client/module/phaseservices.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"

namespace norva::cyclopedia
{

void TCyclopediaSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TCyclopediaMapStorage>("CyclopediaMapStorage");
}

void TCyclopediaSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case MapStorage:
        Parts.provides<TCyclopediaMapStorage>();
        return;
    case MapStorageFollowsPlayer:
        Parts.needs<TCyclopediaMapStorage, norva::creatures::TCreatureStorage>();
        return;
    default:
        return;
    }
}

void TCyclopediaSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case MapStorage:
        Context.publish(std::make_shared<TCyclopediaMapStorage>());
        return;
    case MapStorageFollowsPlayer:
        QObject::connect(Context.require<norva::creatures::TCreatureStorage>().get(),
                         &norva::creatures::TCreatureStorage::playerAdded,
                         Context.require<TCyclopediaMapStorage>().get(),
                         &TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession);
        return;
    case MapStaticData:
        if (const auto pMapStorage = Context.find<TCyclopediaMapStorage>())
        {
            pMapStorage->setStaticDataStorage(Context.handedOver<TCyclopediaMapStaticDataStorage>());
        }
        return;
    }
}

} // namespace norva::cyclopedia
