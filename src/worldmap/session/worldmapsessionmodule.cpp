#include "worldmap/session/worldmapsessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "creatures/protocol/creatureprotocolmessagehandler.h"
#include "effects/effectstorage.h"
#include "game/player/playerdata.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "input/gameactions/genericobjectgameactionprovider.h"
#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/nextframeupdater.h"
#include "renderer/softwarescenegraph.h"
#include "renderer/volume/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/gameactions/worldmapgameactionhandler.h"
#include "worldmap/gameactions/worldmapgameactionprovider.h"
#include "worldmap/hudrender/creaturehudrenderprovider.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/protocol/worldmapprotocolmessagehandler.h"
#include "worldmap/render/worldmappicker.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

namespace norva::worldmap
{

// An error that the map handler let out of a slot is not caught at the connection: it reaches the
// packet processing, which logs it with the packet and ends the connection.
constexpr norva::game::EServerMessageFailure MapMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

namespace
{

constexpr int32_t MarginBefore = 1;
constexpr int32_t MarginAfter = 2;

void connectWorldmapProtocolMessages(norva::game::TGameSessionModuleContext& Context)
{
    using Queue = norva::protocol::TProtocolMessageQueue;
    using Handler = TWorldmapProtocolMessageHandler;
    const auto pQueue = Context.require<Queue>();
    const auto pHandler = Context.require<Handler>();
    Queue* const q = pQueue.get();
    Handler* const h = pHandler.get();
    using norva::game::connectServerMessage;
    connectServerMessage(q, &Queue::receivedCreateOnMapMessage, h, &Handler::handleCreateOnMapMessage, "CreateOnMap",
                         MapMessageFailure);
    connectServerMessage(q, &Queue::receivedChangeOnMapMessage, h, &Handler::handleChangeOnMapMessage, "ChangeOnMap",
                         MapMessageFailure);
    connectServerMessage(q, &Queue::receivedDeleteOnMapMessage, h, &Handler::handleDeleteOnMapMessage, "DeleteOnMap",
                         MapMessageFailure);
    connectServerMessage(q, &Queue::receivedFullMapMessage, h, &Handler::handleFullMapMessage, "FullMap",
                         MapMessageFailure);
    connectServerMessage(q, &Queue::receivedLeftColumnMessage, h, &Handler::handleLeftColumnMessage, "LeftColumn",
                         MapMessageFailure);
    connectServerMessage(q, &Queue::receivedRightColumnMessage, h, &Handler::handleRightColumnMessage, "RightColumn",
                         MapMessageFailure);
    connectServerMessage(q, &Queue::receivedTopRowMessage, h, &Handler::handleTopRowMessage, "TopRow",
                         MapMessageFailure);
    connectServerMessage(q, &Queue::receivedBottomRowMessage, h, &Handler::handleBottomRowMessage, "BottomRow",
                         MapMessageFailure);
    connectServerMessage(q, &Queue::receivedTopFloorMessage, h, &Handler::handleTopFloorMessage, "TopFloor",
                         MapMessageFailure);
    connectServerMessage(q, &Queue::receivedBottomFloorMessage, h, &Handler::handleBottomFloorMessage, "BottomFloor",
                         MapMessageFailure);
    connectServerMessage(q, &Queue::receivedFieldDataMessage, h, &Handler::handleFieldDataMessage, "FieldData",
                         MapMessageFailure);
    connectServerMessage(q, &Queue::receivedAmbientLightMessage, h, &Handler::handleAmbientLightMessage, "AmbientLight",
                         MapMessageFailure);
    connectServerMessage(q, &Queue::receivedNorvaTimeMessage, h, &Handler::handleNorvaTimeMessage, "NorvaTime",
                         MapMessageFailure);
}

} // namespace

void TWorldMapSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TWorldMapViewport>("WorldMapViewport");
    Parts.declare<TWorldMapStorage>("WorldMapStorage");
    Parts.declare<TAmbientLightStorage>("AmbientLightStorage");
    Parts.declare<TWorldmapProtocolMessageHandler>("WorldmapProtocolMessageHandler");
    Parts.declare<TWorldMapGameActionHandler>("WorldMapGameActionHandler");
    Parts.declare<norva::renderer::TWorldMapCamera>("WorldMapCamera");
    Parts.declare<norva::renderer::TRenderVolumeProvider>("RenderVolumeProvider");
    Parts.declare<TWorldMapRenderProvider>("WorldMapRenderProvider");
    Parts.declare<TWorldMapPicker>("WorldMapPicker");
    Parts.declare<TWorldMapGameActionProvider>("WorldMapGameActionProvider");
    Parts.declare<TCreatureHUDRenderProvider>("CreatureHUDRenderProvider");
}

void TWorldMapSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Viewport:
        Parts.provides<TWorldMapViewport>();
        return;
    case ViewportMargins:
        Parts.needs<TWorldMapViewport>();
        return;
    case WorldMapStorage:
        Parts.provides<TWorldMapStorage>().needs<norva::creatures::TCreatureMovementSpeedCalculator>();
        return;
    case AmbientLightStorage:
        Parts.provides<TAmbientLightStorage>();
        return;
    case NextFrameAmbientLight:
        Parts.needs<TAmbientLightStorage, norva::renderer::TNextFrameUpdater>();
        return;
    case WorldmapProtocolMessageHandler:
        Parts.provides<TWorldmapProtocolMessageHandler>()
            .needs<TAmbientLightStorage, TWorldMapStorage, TWorldMapViewport,
                   norva::appearances::TAppearanceInstanceFactory, norva::creatures::TCreatureProtocolMessageHandler,
                   norva::creatures::TCreatureStorage, norva::effects::TEffectStorage>();
        return;
    case WorldmapProtocolMessages:
        Parts.needs<TWorldmapProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case WorldmapProtocolMinimapTileStorage:
        Parts.needs<TWorldmapProtocolMessageHandler>();
        return;
    case NextFrameWorldMapAnimations:
        Parts.needs<TWorldMapStorage, norva::renderer::TNextFrameUpdater>();
        return;
    case WorldMapGameActionHandler:
        Parts.provides<TWorldMapGameActionHandler>().needs<norva::protocol::TGameActionContextHelper>();
        return;
    case WorldMapGameActionHandlerReceives:
        Parts.needs<TWorldMapGameActionHandler>();
        return;
    case WorldMapGameActionHandlerSends:
        Parts.needs<TWorldMapGameActionHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case Camera:
        Parts.provides<norva::renderer::TWorldMapCamera>();
        return;
    case RenderVolumeProvider:
        Parts.provides<norva::renderer::TRenderVolumeProvider>().needs<TWorldMapStorage, TWorldMapViewport>();
        return;
    case WorldMapRenderProvider:
        Parts.provides<TWorldMapRenderProvider>()
            .needs<TAmbientLightStorage, TWorldMapStorage, norva::appearances::TAppearanceInstanceFactory,
                   norva::config::TClientOptions, norva::creatures::TCreatureStorage, norva::effects::TEffectStorage,
                   norva::renderer::TRenderVolumeProvider>();
        return;
    case WorldMapPicker:
        Parts.provides<TWorldMapPicker>()
            .needs<TWorldMapRenderProvider, TWorldMapStorage, norva::renderer::TRenderVolumeProvider>();
        return;
    case WorldMapGameActionProvider:
        Parts.provides<TWorldMapGameActionProvider>()
            .needs<TWorldMapPicker, norva::input::TGenericObjectGameActionProvider>();
        return;
    case CreatureHUDRenderProvider:
        Parts.provides<TCreatureHUDRenderProvider>()
            .needs<TWorldMapRenderProvider, TWorldMapStorage, TWorldMapViewport, norva::config::TClientOptions,
                   norva::creatures::TCreatureStorage, norva::game::TPlayerData>();
        return;
    default:
        return;
    }
}

void TWorldMapSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case Viewport:
        Context.publish(std::make_shared<TWorldMapViewport>());
        return;
    case ViewportMargins:
    {
        const auto pViewport = Context.require<TWorldMapViewport>();
        pViewport->setHorizontalMargins(MarginBefore, MarginAfter);
        pViewport->setVerticalMargins(MarginBefore, MarginAfter);
        return;
    }
    case WorldMapStorage:
    {
        auto pStorage = std::make_shared<TWorldMapStorage>(
            Context.require<norva::creatures::TCreatureMovementSpeedCalculator>(), Context.clockService());
        pStorage->setHorizontalMargins(0, 0);
        pStorage->setVerticalMargins(0, 0);
        Context.publish(std::move(pStorage));
        return;
    }
    case AmbientLightStorage:
        Context.publish(std::make_shared<TAmbientLightStorage>(Context.settings().millisecondsForAmbientLightChange));
        return;
    case NextFrameAmbientLight:
        Context.require<norva::renderer::TNextFrameUpdater>()->addStep(
            [pAmbientLight = Context.require<TAmbientLightStorage>()](const ::shared::TMilliseconds& NextFrameTimestamp)
            { pAmbientLight->update(NextFrameTimestamp); });
        return;
    case WorldmapProtocolMessageHandler:
        Context.publish(std::make_shared<TWorldmapProtocolMessageHandler>(
            Context.require<TWorldMapStorage>(), Context.require<TAmbientLightStorage>(),
            Context.require<norva::creatures::TCreatureStorage>(), Context.require<norva::effects::TEffectStorage>(),
            Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService(),
            Context.require<TWorldMapViewport>(),
            Context.require<norva::creatures::TCreatureProtocolMessageHandler>()));
        return;
    case WorldmapProtocolMessages:
        connectWorldmapProtocolMessages(Context);
        return;
    case WorldmapProtocolMinimapTileStorage:
        Context.require<TWorldmapProtocolMessageHandler>()->setMinimapTileStorage(
            Context.handedOver<norva::minimap::TMinimapTileStorage>());
        return;
    case NextFrameWorldMapAnimations:
        Context.require<norva::renderer::TNextFrameUpdater>()->addStep(
            [pStorage = Context.require<TWorldMapStorage>()](const ::shared::TMilliseconds& NextFrameTimestamp)
            { pStorage->advanceAnimations(NextFrameTimestamp); });
        return;
    case WorldMapGameActionHandler:
        Context.publish(
            std::make_shared<TWorldMapGameActionHandler>(Context.require<norva::protocol::TGameActionContextHelper>()));
        return;
    case WorldMapGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TWorldMapGameActionHandler>().get());
        return;
    case WorldMapGameActionHandlerSends:
        QObject::connect(Context.require<TWorldMapGameActionHandler>().get(),
                         &TWorldMapGameActionHandler::sendMoveObject,
                         Context.require<norva::protocol::TProtocolMessageQueue>().get(),
                         &norva::protocol::TProtocolMessageQueue::sendMoveObject);
        return;
    case Camera:
        Context.publish(std::make_shared<norva::renderer::TWorldMapCamera>());
        return;
    case RenderVolumeProvider:
        Context.publish(std::make_shared<norva::renderer::TRenderVolumeProvider>(Context.require<TWorldMapViewport>(),
                                                                                 Context.require<TWorldMapStorage>()));
        return;
    case WorldMapRenderProvider:
    {
        auto pProvider = std::make_shared<TWorldMapRenderProvider>(
            Context.require<norva::renderer::TRenderVolumeProvider>(), Context.require<TWorldMapStorage>(),
            Context.require<norva::creatures::TCreatureStorage>(), Context.require<TAmbientLightStorage>(),
            Context.require<norva::effects::TEffectStorage>(), Context.require<norva::config::TClientOptions>(),
            Context.require<norva::appearances::TAppearanceInstanceFactory>()->getTracker());
        // The renderer chosen at start-up is the scene graph's backend for the whole run.
        pProvider->setSoftwareRenderer(norva::renderer::isSoftwareSceneGraph());
        Context.publish(std::move(pProvider));
        return;
    }
    case WorldMapPicker:
        Context.publish(std::make_shared<TWorldMapPicker>(Context.require<norva::renderer::TRenderVolumeProvider>(),
                                                          Context.require<TWorldMapRenderProvider>(),
                                                          Context.require<TWorldMapStorage>()));
        return;
    case WorldMapGameActionProvider:
        Context.publish(std::make_shared<TWorldMapGameActionProvider>(
            Context.require<TWorldMapPicker>(), Context.require<norva::input::TGenericObjectGameActionProvider>()));
        return;
    case CreatureHUDRenderProvider:
        Context.publish(std::make_shared<TCreatureHUDRenderProvider>(
            Context.require<TWorldMapStorage>(), Context.require<norva::creatures::TCreatureStorage>(),
            Context.require<TWorldMapViewport>(), Context.require<TWorldMapRenderProvider>(),
            Context.require<norva::game::TPlayerData>(), Context.require<norva::config::TClientOptions>()));
        return;
    }
}

} // namespace norva::worldmap
