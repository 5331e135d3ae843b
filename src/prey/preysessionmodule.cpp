#include "prey/preysessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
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

// Its prey and hunting-task actions to the queue.
void connectPreySends(PreyQueue* pQueue, PreyHandler* pHandler)
{
    QObject::connect(pHandler, &PreyHandler::sendPreyAction, pQueue, &PreyQueue::sendPreyAction);
    QObject::connect(pHandler, &PreyHandler::sendPreyHuntingTaskAction, pQueue, &PreyQueue::sendPreyHuntingTaskAction);
}

} // namespace

TPreySessionModule::TPreySessionModule()
{
    part<TPreyStorage>("PreyStorage", Storages,
                       [](norva::game::TGameSessionModuleContext& Context)
                       { return std::make_shared<TPreyStorage>(Context.clockService()); });
    part<TPreyHuntingTaskStorage>("PreyHuntingTaskStorage", Storages,
                                  [](norva::game::TGameSessionModuleContext& Context)
                                  { return std::make_shared<TPreyHuntingTaskStorage>(Context.clockService()); });
    partFrom<PreyHandler, TPreyStorage, TPreyHuntingTaskStorage, norva::appearances::TAppearanceInstanceFactory>(
        "PreyProtocolMessageHandler", ProtocolMessageHandler);
    connects(ProtocolMessages, &connectPreyMessages);
    connects(ProtocolMessageHandlerSends, &connectPreySends);
    partFrom<TPreyGameActionHandler, PreyHandler>("PreyGameActionHandler", GameActionHandler);
    handles<TPreyGameActionHandler>(GameActionHandlerReceives);
}

} // namespace norva::prey
