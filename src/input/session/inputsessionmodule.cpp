#include "input/session/inputsessionmodule.h"

#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "container/containerstorage.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionreset.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "input/genericgameactionhandler.h"
#include "input/usewithgameactionhandler.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/norvafilesystemhelper.h"

namespace norva::input
{

void TInputSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TGenericGameActionHandler>("GenericGameActionHandler");
    Parts.declare<TUseWithGameActionHandler>("UseWithGameActionHandler");
}

void TInputSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case GenericGameActionHandler:
        Parts.provides<TGenericGameActionHandler>()
            .needs<norva::config::TCharacterConfigurationManager, norva::config::TClientOptions,
                   norva::container::TContainerStorage, norva::protocol::TGameActionContextHelper,
                   norva::shared::TNorvaFileSystemHelper>();
        return;
    case GenericGameActionHandlerSends:
        Parts.needs<TGenericGameActionHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case GenericGameActionHandlerReceives:
        Parts.needs<TGenericGameActionHandler>();
        return;
    case GenericGameActionHandlerPublishes:
        Parts.needs<TGenericGameActionHandler>();
        return;
    case UseWithGameActionHandler:
        Parts.provides<TUseWithGameActionHandler>().needs<norva::protocol::TGameActionContextHelper>();
        return;
    case UseWithGameActionHandlerReceives:
        Parts.needs<TUseWithGameActionHandler>();
        return;
    case UseWithGameActionHandlerPublishes:
        Parts.needs<TUseWithGameActionHandler>();
        return;
    case UseWithGameActionHandlerSends:
        Parts.needs<TUseWithGameActionHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case GenericGameActionHandlerHuntingSessionReset:
        Parts.needs<TGenericGameActionHandler>();
        return;
    default:
        return;
    }
}

void TInputSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case GenericGameActionHandler:
        Context.publish(std::make_shared<TGenericGameActionHandler>(
            Context.require<norva::container::TContainerStorage>(),
            Context.require<norva::protocol::TGameActionContextHelper>(),
            Context.require<norva::config::TClientOptions>(),
            Context.require<norva::config::TCharacterConfigurationManager>(),
            Context.require<norva::shared::TNorvaFileSystemHelper>()));
        return;
    case GenericGameActionHandlerSends:
    {
        using Handler = TGenericGameActionHandler;
        using Queue = norva::protocol::TProtocolMessageQueue;
        const Handler* pHandler = Context.require<Handler>().get();
        Queue* pQueue = Context.require<Queue>().get();
        QObject::connect(pHandler, &Handler::sendToggleWrapState, pQueue, &Queue::sendToggleWrapState);
        QObject::connect(pHandler, &Handler::sendTurnObject, pQueue, &Queue::sendTurnObject);
        QObject::connect(pHandler, &Handler::sendConfigureShowOffSocket, pQueue, &Queue::sendConfigureShowOffSocket);
        QObject::connect(pHandler, &Handler::sendUseObject, pQueue, &Queue::sendUseObject);
        QObject::connect(pHandler, &Handler::sendLook, pQueue, &Queue::sendLook);
        QObject::connect(pHandler, &Handler::sendBrowseField, pQueue, &Queue::sendBrowseField);
        QObject::connect(pHandler, &Handler::sendMoveObject, pQueue, &Queue::sendMoveObject);
        QObject::connect(pHandler, &Handler::sendQuitGame, pQueue, &Queue::sendQuitGame);
        QObject::connect(pHandler, &Handler::sendThankYou, pQueue, &Queue::sendThankYou);
        QObject::connect(pHandler, &Handler::sendRequestResourceBalance, pQueue, &Queue::sendRequestResourceBalance);
        QObject::connect(pHandler, &Handler::sendTeleport, pQueue, &Queue::sendTeleport);
        return;
    }
    case GenericGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TGenericGameActionHandler>().get());
        return;
    case GenericGameActionHandlerPublishes:
        Context.addGameActionPublisher(Context.require<TGenericGameActionHandler>().get());
        return;
    case UseWithGameActionHandler:
        Context.publish(
            std::make_shared<TUseWithGameActionHandler>(Context.require<norva::protocol::TGameActionContextHelper>()));
        return;
    case UseWithGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TUseWithGameActionHandler>().get());
        return;
    case UseWithGameActionHandlerPublishes:
        Context.addGameActionPublisher(Context.require<TUseWithGameActionHandler>().get());
        return;
    case GenericGameActionHandlerHuntingSessionReset:
    {
        // The storages are the session's own, as long as the handler lives; a session without an
        // analyser leaves it out of the reset.
        namespace cyc = norva::cyclopedia;
        cyc::THuntingSessionStorages Storages;
        Storages.pGainWaste = Context.find<cyc::TGainWasteStorage>();
        Storages.pImpact = Context.find<cyc::TImpactStorage>();
        Storages.pDamageInput = Context.find<cyc::TDamageInputStorage>();
        Storages.pHuntingSession = Context.find<cyc::THuntingSessionStorage>();
        Storages.pProgress = Context.find<cyc::TProgressStorage>();
        Storages.pItemTracking = Context.find<cyc::TItemTrackingStorage>();
        Context.require<TGenericGameActionHandler>()->setHuntingSessionReset(
            [Storages] { norva::cyclopedia::resetHuntingSession(Storages); });
        return;
    }
    case UseWithGameActionHandlerSends:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TUseWithGameActionHandler;
        Queue* const pQueue = Context.require<Queue>().get();
        const Handler* const pHandler = Context.require<Handler>().get();
        QObject::connect(pHandler, &Handler::sendUseTwoObjects, pQueue, &Queue::sendUseTwoObjects);
        QObject::connect(pHandler, &Handler::sendUseOnCreature, pQueue, &Queue::sendUseOnCreature);
        return;
    }
    }
}

} // namespace norva::input
