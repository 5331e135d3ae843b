#include "effects/effectssessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "client/module/phaseservices.h"
#include "effects/effectprotocolmessagehandler.h"
#include "effects/effectstorage.h"
#include "effects/numericaleffectrenderprovider.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/nextframeupdater.h"
#include "worldmap/model/worldmapstorage.h"

namespace norva::effects
{

void TEffectsSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TEffectStorage>("EffectStorage");
    Parts.declare<TEffectProtocolMessageHandler>("EffectProtocolMessageHandler");
    Parts.declare<TNumericalEffectRenderProvider>("NumericalEffectRenderProvider");
}

void TEffectsSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case EffectStorage:
        Parts.provides<TEffectStorage>();
        return;
    case NextFrameEffects:
        Parts.needs<TEffectStorage, norva::renderer::TNextFrameUpdater>();
        return;
    case EffectProtocolMessageHandler:
        Parts.provides<TEffectProtocolMessageHandler>()
            .needs<TEffectStorage, norva::appearances::TAppearanceInstanceFactory, norva::worldmap::TWorldMapStorage>();
        return;
    case EffectMessages:
        Parts.needs<TEffectProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case NumericalEffectRenderProvider:
        Parts.provides<TNumericalEffectRenderProvider>().needs<TEffectStorage, norva::worldmap::TWorldMapStorage>();
        return;
    default:
        return;
    }
}

void TEffectsSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case EffectStorage:
        Context.publish(std::make_shared<TEffectStorage>(Context.settings().maximumNumberOfEffects));
        return;
    case NextFrameEffects:
        Context.require<norva::renderer::TNextFrameUpdater>()->addStep(
            [pEffectStorage = Context.require<TEffectStorage>()](const ::shared::TMilliseconds& NextFrameTimestamp)
            { pEffectStorage->update(NextFrameTimestamp); });
        return;
    case EffectProtocolMessageHandler:
        Context.publish(std::make_shared<TEffectProtocolMessageHandler>(
            Context.require<TEffectStorage>(), Context.require<norva::worldmap::TWorldMapStorage>(),
            Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService()));
        return;
    case EffectMessages:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TEffectProtocolMessageHandler;
        Queue* pQueue = Context.require<Queue>().get();
        Handler* pHandler = Context.require<Handler>().get();
        norva::game::connectServerMessage(pQueue, &Queue::receivedGraphicalEffectsMessage, pHandler,
                                          &Handler::handleGraphicalEffectsMessage, "GraphicalEffects");
        norva::game::connectServerMessage(pQueue, &Queue::receivedRemoveGraphicalEffectMessage, pHandler,
                                          &Handler::handleRemoveGraphicalEffectMessage, "RemoveGraphicalEffect");
        return;
    }
    case NumericalEffectRenderProvider:
        Context.publish(std::make_shared<TNumericalEffectRenderProvider>(
            Context.require<TEffectStorage>(), Context.require<norva::worldmap::TWorldMapStorage>()));
        return;
    }
}

} // namespace norva::effects
