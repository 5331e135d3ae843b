#include "exaltation/exaltationsessionmodule.h"

#include "exaltation/exaltationgameactionhandler.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::exaltation
{

namespace
{

using ForgeQueue = norva::protocol::TProtocolMessageQueue;
using ForgeHandler = TExaltationProtocolMessageHandler;

void connectExaltationMessages(ForgeQueue* pQueue, ForgeHandler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &ForgeQueue::receivedResourceBalanceMessage, pHandler,
                         &ForgeHandler::handleResourceBalanceMessage, "ResourceBalance");
    connectServerMessage(pQueue, &ForgeQueue::receivedExaltationBaseDataMessage, pHandler,
                         &ForgeHandler::handleExaltationBaseDataMessage, "ExaltationBaseData");
    connectServerMessage(pQueue, &ForgeQueue::receivedCloseExaltationDialogMessage, pHandler,
                         &ForgeHandler::handleCloseExaltationDialogMessage, "CloseExaltationDialog");
    connectServerMessage(pQueue, &ForgeQueue::receivedExaltationDialogRefreshMessage, pHandler,
                         &ForgeHandler::handleExaltationDialogRefreshMessage, "ExaltationDialogRefresh");
    connectServerMessage(pQueue, &ForgeQueue::receivedExaltationHistoryMessage, pHandler,
                         &ForgeHandler::handleExaltationHistoryMessage, "ExaltationHistory");
    // A fusion bonus without a client value is a protocol error: it reaches the packet processing.
    connectServerMessage(pQueue, &ForgeQueue::receivedExaltationResultMessage, pHandler,
                         &ForgeHandler::handleExaltationResultMessage, "ExaltationResult",
                         norva::game::EServerMessageFailure::ReachesThePacketProcessing);
    connectServerMessage(pQueue, &ForgeQueue::receivedShowMessageDialogMessage, pHandler,
                         &ForgeHandler::handleShowMessageDialogMessage, "ShowMessageDialog");
}

// Its forge actions and history requests to the queue.
void connectExaltationSends(ForgeQueue* pQueue, ForgeHandler* pHandler)
{
    QObject::connect(pHandler, &ForgeHandler::sendExaltationAction, pQueue, &ForgeQueue::sendExaltationAction);
    QObject::connect(pHandler, &ForgeHandler::sendOpenExaltationHistory, pQueue,
                     &ForgeQueue::sendOpenExaltationHistory);
}

} // namespace

TExaltationSessionModule::TExaltationSessionModule()
{
    partFrom<TExaltationStorage>("ExaltationStorage", ExaltationStorage);
    partFrom<ForgeHandler, TExaltationStorage>("ExaltationProtocolMessageHandler", ExaltationProtocolMessageHandler);
    connects(ExaltationProtocolMessages, &connectExaltationMessages);
    connects(ExaltationProtocolMessageHandlerSends, &connectExaltationSends);
    partFrom<TExaltationGameActionHandler, ForgeHandler, TExaltationStorage>("ExaltationGameActionHandler",
                                                                             ExaltationGameActionHandler);
    handles<TExaltationGameActionHandler>(ExaltationGameActionHandlerReceives);
    publishes<ForgeHandler>(ExaltationProtocolMessageHandlerPublishes);
}

} // namespace norva::exaltation
