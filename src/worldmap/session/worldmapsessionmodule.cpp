#include "worldmap/session/worldmapsessionmodule.h"

#include "creatures/creaturemovementspeedcalculator.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/nextframeupdater.h"
#include "worldmap/actions/worldmapgameactionhandler.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

namespace norva::worldmap
{

namespace
{

constexpr int32_t MarginBefore = 1;
constexpr int32_t MarginAfter = 2;

} // namespace

void TWorldMapSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TWorldMapViewport>("m_pWorldMapViewport");
    Parts.declare<TWorldMapStorage>("m_pWorldMapStorage");
    Parts.declare<TAmbientLightStorage>("m_pAmbientLightStorage");
    Parts.declare<TWorldMapGameActionHandler>("m_pWorldMapGameActionHandler");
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
    }
}

} // namespace norva::worldmap
