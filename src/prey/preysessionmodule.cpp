#include "prey/preysessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "client/module/phaseservices.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "prey/preygameactionhandler.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::prey
{

namespace
{

using PreyQueue = norva::protocol::TProtocolMessageQueue;
using PreyHandler = TPreyProtocolMessageHandler;

// An invalid enumeration value of a prey message leaves the handler and reaches the packet
// processing, as every enumeration error of the protocol does.
constexpr norva::game::EServerMessageFailure PreyMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

void connectPreyMessages(PreyQueue* pQueue, PreyHandler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &PreyQueue::receivedPreyTimeLeftMessage, pHandler,
                         &PreyHandler::handlePreyTimeLeftMessage, "PreyTimeLeft", PreyMessageFailure);
    connectServerMessage(pQueue, &PreyQueue::receivedPreyDataMessage, pHandler, &PreyHandler::handlePreyDataMessage,
                         "PreyData", PreyMessageFailure);
    connectServerMessage(pQueue, &PreyQueue::receivedPreyPricesMessage, pHandler, &PreyHandler::handlePreyPricesMessage,
                         "PreyPrices", PreyMessageFailure);
    connectServerMessage(pQueue, &PreyQueue::receivedResourceBalanceMessage, pHandler,
                         &PreyHandler::handleResourceBalanceMessage, "ResourceBalance", PreyMessageFailure);
    connectServerMessage(pQueue, &PreyQueue::receivedShowMessageDialogMessage, pHandler,
                         &PreyHandler::handleShowMessageDialogMessage, "ShowMessageDialog", PreyMessageFailure);
    connectServerMessage(pQueue, &PreyQueue::receivedPreyHuntingTaskDataMessage, pHandler,
                         &PreyHandler::handlePreyHuntingTaskDataMessage, "PreyHuntingTaskData", PreyMessageFailure);
    connectServerMessage(pQueue, &PreyQueue::receivedPreyHuntingTaskBaseDataMessage, pHandler,
                         &PreyHandler::handlePreyHuntingTaskBaseDataMessage, "PreyHuntingTaskBaseData",
                         PreyMessageFailure);
}

} // namespace

void TPreySessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TPreyStorage>("PreyStorage");
    Parts.declare<TPreyHuntingTaskStorage>("PreyHuntingTaskStorage");
    Parts.declare<TPreyProtocolMessageHandler>("PreyProtocolMessageHandler");
    Parts.declare<TPreyGameActionHandler>("PreyGameActionHandler");
}

void TPreySessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storages:
        Parts.provides<TPreyStorage, TPreyHuntingTaskStorage>();
        return;
    case ProtocolMessageHandler:
        Parts.provides<PreyHandler>()
            .needs<TPreyStorage, TPreyHuntingTaskStorage, norva::appearances::TAppearanceInstanceFactory>();
        return;
    case ProtocolMessages:
    case ProtocolMessageHandlerSends:
        Parts.needs<PreyHandler, PreyQueue>();
        return;
    case GameActionHandler:
        Parts.provides<TPreyGameActionHandler>().needs<PreyHandler>();
        return;
    case GameActionHandlerReceives:
        Parts.needs<TPreyGameActionHandler>();
        return;
    default:
        return;
    }
}

void TPreySessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storages:
        Context.publish(std::make_shared<TPreyStorage>(Context.clockService()));
        Context.publish(std::make_shared<TPreyHuntingTaskStorage>(Context.clockService()));
        return;
    case ProtocolMessageHandler:
        Context.publish(
            std::make_shared<PreyHandler>(Context.require<TPreyStorage>(), Context.require<TPreyHuntingTaskStorage>(),
                                          Context.require<norva::appearances::TAppearanceInstanceFactory>()));
        return;
    case ProtocolMessages:
        connectPreyMessages(Context.require<PreyQueue>().get(), Context.require<PreyHandler>().get());
        return;
    case ProtocolMessageHandlerSends:
    {
        auto* pQueue = Context.require<PreyQueue>().get();
        auto* pHandler = Context.require<PreyHandler>().get();
        QObject::connect(pHandler, &PreyHandler::sendPreyAction, pQueue, &PreyQueue::sendPreyAction);
        QObject::connect(pHandler, &PreyHandler::sendPreyHuntingTaskAction, pQueue,
                         &PreyQueue::sendPreyHuntingTaskAction);
        return;
    }
    case GameActionHandler:
        Context.publish(std::make_shared<TPreyGameActionHandler>(Context.require<PreyHandler>()));
        return;
    case GameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TPreyGameActionHandler>().get());
        return;
    }
}

} // namespace norva::prey
