#include "input/session/inputsessionmodule.h"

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

namespace
{

using Queue = norva::protocol::TProtocolMessageQueue;

void connectGenericActionSends(Queue* pQueue, TGenericGameActionHandler* pHandler)
{
    using Handler = TGenericGameActionHandler;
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
}

void connectUseWithActionSends(Queue* pQueue, TUseWithGameActionHandler* pHandler)
{
    using Handler = TUseWithGameActionHandler;
    QObject::connect(pHandler, &Handler::sendUseTwoObjects, pQueue, &Queue::sendUseTwoObjects);
    QObject::connect(pHandler, &Handler::sendUseOnCreature, pQueue, &Queue::sendUseOnCreature);
}

} // namespace

TInputSessionModule::TInputSessionModule()
{
    partFrom<TGenericGameActionHandler, norva::container::TContainerStorage, norva::protocol::TGameActionContextHelper,
             norva::config::TClientOptions, norva::config::TCharacterConfigurationManager,
             norva::shared::TNorvaFileSystemHelper>("GenericGameActionHandler", GenericGameActionHandler);
    connects(GenericGameActionHandlerSends, &connectGenericActionSends);
    handles<TGenericGameActionHandler>(GenericGameActionHandlerReceives);
    publishes<TGenericGameActionHandler>(GenericGameActionHandlerPublishes);
    partFrom<TUseWithGameActionHandler, norva::protocol::TGameActionContextHelper>("UseWithGameActionHandler",
                                                                                   UseWithGameActionHandler);
    handles<TUseWithGameActionHandler>(UseWithGameActionHandlerReceives);
    publishes<TUseWithGameActionHandler>(UseWithGameActionHandlerPublishes);
    step(GenericGameActionHandlerHuntingSessionReset,
         [](norva::game::TGameSessionModuleContext& Context)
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
         })
        .needs<TGenericGameActionHandler>();
    connects(UseWithGameActionHandlerSends, &connectUseWithActionSends);
}

} // namespace norva::input
