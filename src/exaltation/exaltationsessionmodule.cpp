#include "exaltation/exaltationsessionmodule.h"

#include "client/module/phaseservices.h"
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

} // namespace

void TExaltationSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TExaltationStorage>("ExaltationStorage");
    Parts.declare<TExaltationProtocolMessageHandler>("ExaltationProtocolMessageHandler");
    Parts.declare<TExaltationGameActionHandler>("ExaltationGameActionHandler");
}

void TExaltationSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case ExaltationStorage:
        Parts.provides<TExaltationStorage>();
        return;
    case ExaltationProtocolMessageHandler:
        Parts.provides<ForgeHandler>().needs<TExaltationStorage>();
        return;
    case ExaltationProtocolMessages:
    case ExaltationProtocolMessageHandlerSends:
        Parts.needs<ForgeHandler, ForgeQueue>();
        return;
    case ExaltationGameActionHandler:
        Parts.provides<TExaltationGameActionHandler>().needs<ForgeHandler, TExaltationStorage>();
        return;
    case ExaltationGameActionHandlerReceives:
        Parts.needs<TExaltationGameActionHandler>();
        return;
    case ExaltationProtocolMessageHandlerPublishes:
        Parts.needs<ForgeHandler>();
        return;
    default:
        return;
    }
}

void TExaltationSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ExaltationStorage:
        Context.publish(std::make_shared<TExaltationStorage>());
        return;
    case ExaltationProtocolMessageHandler:
        Context.publish(std::make_shared<ForgeHandler>(Context.require<TExaltationStorage>()));
        return;
    case ExaltationProtocolMessages:
        connectExaltationMessages(Context.require<ForgeQueue>().get(), Context.require<ForgeHandler>().get());
        return;
    case ExaltationProtocolMessageHandlerSends:
    {
        auto* pQueue = Context.require<ForgeQueue>().get();
        auto* pHandler = Context.require<ForgeHandler>().get();
        QObject::connect(pHandler, &ForgeHandler::sendExaltationAction, pQueue, &ForgeQueue::sendExaltationAction);
        QObject::connect(pHandler, &ForgeHandler::sendOpenExaltationHistory, pQueue,
                         &ForgeQueue::sendOpenExaltationHistory);
        return;
    }
    case ExaltationGameActionHandler:
        Context.publish(std::make_shared<TExaltationGameActionHandler>(Context.require<ForgeHandler>(),
                                                                       Context.require<TExaltationStorage>()));
        return;
    case ExaltationGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TExaltationGameActionHandler>().get());
        return;
    case ExaltationProtocolMessageHandlerPublishes:
        Context.addGameActionPublisher(Context.require<ForgeHandler>().get());
        return;
    }
}

} // namespace norva::exaltation
