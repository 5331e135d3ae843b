#include "effects/effectssessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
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

TEffectsSessionModule::TEffectsSessionModule()
{
    using norva::game::TGameSessionModuleContext;
    using Queue = norva::protocol::TProtocolMessageQueue;
    using Handler = TEffectProtocolMessageHandler;
    part<TEffectStorage>("EffectStorage", EffectStorage,
                         [](TGameSessionModuleContext& Context)
                         { return std::make_shared<TEffectStorage>(Context.settings().maximumNumberOfEffects); });
    everyFrame<norva::renderer::TNextFrameUpdater, TEffectStorage>(NextFrameEffects, &TEffectStorage::update);
    part<Handler>("EffectProtocolMessageHandler", EffectProtocolMessageHandler,
                  [](TGameSessionModuleContext& Context)
                  {
                      return std::make_shared<Handler>(
                          Context.require<TEffectStorage>(), Context.require<norva::worldmap::TWorldMapStorage>(),
                          Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService());
                  })
        .needs<TEffectStorage, norva::appearances::TAppearanceInstanceFactory, norva::worldmap::TWorldMapStorage>();
    receives<Queue, Handler>(EffectMessages, &Queue::receivedGraphicalEffectsMessage,
                             &Handler::handleGraphicalEffectsMessage, "GraphicalEffects");
    receives<Queue, Handler>(EffectMessages, &Queue::receivedRemoveGraphicalEffectMessage,
                             &Handler::handleRemoveGraphicalEffectMessage, "RemoveGraphicalEffect");
    partFrom<TNumericalEffectRenderProvider, TEffectStorage, norva::worldmap::TWorldMapStorage>(
        "NumericalEffectRenderProvider", NumericalEffectRenderProvider);
}

} // namespace norva::effects
