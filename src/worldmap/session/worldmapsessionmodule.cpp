#include "worldmap/session/worldmapsessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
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

using Queue = norva::protocol::TProtocolMessageQueue;

void connectWorldmapProtocolMessages(Queue* q, TWorldmapProtocolMessageHandler* h)
{
    using Handler = TWorldmapProtocolMessageHandler;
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

void connectWorldMapActionSends(Queue* pQueue, TWorldMapGameActionHandler* pHandler)
{
    QObject::connect(pHandler, &TWorldMapGameActionHandler::sendMoveObject, pQueue, &Queue::sendMoveObject);
}

} // namespace

TWorldMapSessionModule::TWorldMapSessionModule()
{
    using norva::game::TGameSessionModuleContext;
    using norva::renderer::TNextFrameUpdater;
    partFrom<TWorldMapViewport>("WorldMapViewport", Viewport);
    step(ViewportMargins,
         [](TGameSessionModuleContext& Context)
         {
             const auto pViewport = Context.require<TWorldMapViewport>();
             pViewport->setHorizontalMargins(MarginBefore, MarginAfter);
             pViewport->setVerticalMargins(MarginBefore, MarginAfter);
         })
        .needs<TWorldMapViewport>();
    part<TWorldMapStorage>("WorldMapStorage", WorldMapStorage,
                           [](TGameSessionModuleContext& Context)
                           {
                               auto pStorage = std::make_shared<TWorldMapStorage>(
                                   Context.require<norva::creatures::TCreatureMovementSpeedCalculator>(),
                                   Context.clockService());
                               pStorage->setHorizontalMargins(0, 0);
                               pStorage->setVerticalMargins(0, 0);
                               return pStorage;
                           })
        .needs<norva::creatures::TCreatureMovementSpeedCalculator>();
    part<TAmbientLightStorage>(
        "AmbientLightStorage", AmbientLightStorage, [](TGameSessionModuleContext& Context)
        { return std::make_shared<TAmbientLightStorage>(Context.settings().millisecondsForAmbientLightChange); });
    everyFrame<TNextFrameUpdater, TAmbientLightStorage>(NextFrameAmbientLight, &TAmbientLightStorage::update);
    part<TWorldmapProtocolMessageHandler>(
        "WorldmapProtocolMessageHandler", WorldmapProtocolMessageHandler,
        [](TGameSessionModuleContext& Context)
        {
            return std::make_shared<TWorldmapProtocolMessageHandler>(
                Context.require<TWorldMapStorage>(), Context.require<TAmbientLightStorage>(),
                Context.require<norva::creatures::TCreatureStorage>(), Context.require<norva::effects::TEffectStorage>(),
                Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService(),
                Context.require<TWorldMapViewport>(),
                Context.require<norva::creatures::TCreatureProtocolMessageHandler>());
        })
        .needs<TAmbientLightStorage, TWorldMapStorage, TWorldMapViewport, norva::appearances::TAppearanceInstanceFactory,
               norva::creatures::TCreatureProtocolMessageHandler, norva::creatures::TCreatureStorage,
               norva::effects::TEffectStorage>();
    connects(WorldmapProtocolMessages, &connectWorldmapProtocolMessages);
    step(WorldmapProtocolMinimapTileStorage,
         [](TGameSessionModuleContext& Context)
         {
             Context.require<TWorldmapProtocolMessageHandler>()->setMinimapTileStorage(
                 Context.handedOver<norva::minimap::TMinimapTileStorage>());
         })
        .needs<TWorldmapProtocolMessageHandler>();
    everyFrame<TNextFrameUpdater, TWorldMapStorage>(NextFrameWorldMapAnimations, &TWorldMapStorage::advanceAnimations);
    partFrom<TWorldMapGameActionHandler, norva::protocol::TGameActionContextHelper>("WorldMapGameActionHandler",
                                                                                    WorldMapGameActionHandler);
    handles<TWorldMapGameActionHandler>(WorldMapGameActionHandlerReceives);
    connects(WorldMapGameActionHandlerSends, &connectWorldMapActionSends);
    partFrom<norva::renderer::TWorldMapCamera>("WorldMapCamera", Camera);
    partFrom<norva::renderer::TRenderVolumeProvider, TWorldMapViewport, TWorldMapStorage>("RenderVolumeProvider",
                                                                                          RenderVolumeProvider);
    part<TWorldMapRenderProvider>(
        "WorldMapRenderProvider", WorldMapRenderProvider,
        [](TGameSessionModuleContext& Context)
        {
            auto pProvider = std::make_shared<TWorldMapRenderProvider>(
                Context.require<norva::renderer::TRenderVolumeProvider>(), Context.require<TWorldMapStorage>(),
                Context.require<norva::creatures::TCreatureStorage>(), Context.require<TAmbientLightStorage>(),
                Context.require<norva::effects::TEffectStorage>(), Context.require<norva::config::TClientOptions>(),
                Context.require<norva::appearances::TAppearanceInstanceFactory>()->getTracker());
            // The renderer chosen at start-up is the scene graph's backend for the whole run.
            pProvider->setSoftwareRenderer(norva::renderer::isSoftwareSceneGraph());
            return pProvider;
        })
        .needs<TAmbientLightStorage, TWorldMapStorage, norva::appearances::TAppearanceInstanceFactory,
               norva::config::TClientOptions, norva::creatures::TCreatureStorage, norva::effects::TEffectStorage,
               norva::renderer::TRenderVolumeProvider>();
    partFrom<TWorldMapPicker, norva::renderer::TRenderVolumeProvider, TWorldMapRenderProvider, TWorldMapStorage>(
        "WorldMapPicker", WorldMapPicker);
    partFrom<TWorldMapGameActionProvider, TWorldMapPicker, norva::input::TGenericObjectGameActionProvider>(
        "WorldMapGameActionProvider", WorldMapGameActionProvider);
    partFrom<TCreatureHUDRenderProvider, TWorldMapStorage, norva::creatures::TCreatureStorage, TWorldMapViewport,
             TWorldMapRenderProvider, norva::game::TPlayerData, norva::config::TClientOptions>(
        "CreatureHUDRenderProvider", CreatureHUDRenderProvider);
}

} // namespace norva::worldmap
