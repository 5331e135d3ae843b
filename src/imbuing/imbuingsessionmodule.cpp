#include "imbuing/imbuingsessionmodule.h"

#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::imbuing
{

namespace
{

using ImbuingQueue = norva::protocol::TProtocolMessageQueue;
using ImbuingHandler = TImbuingProtocolMessageHandler;

void connectImbuingMessages(ImbuingQueue* pQueue, ImbuingHandler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &ImbuingQueue::receivedImbuingDialogRefreshMessage, pHandler,
                         &ImbuingHandler::handleImbuingDialogRefreshMessage, "ImbuingDialogRefresh");
    connectServerMessage(pQueue, &ImbuingQueue::receivedShowMessageDialogMessage, pHandler,
                         &ImbuingHandler::handleShowMessageDialogMessage, "ShowMessageDialog");
    connectServerMessage(pQueue, &ImbuingQueue::receivedCloseImbuingDialogMessage, pHandler,
                         &ImbuingHandler::handleCloseImbuingDialogMessage, "CloseImbuingDialog");
    connectServerMessage(pQueue, &ImbuingQueue::receivedDeadMessage, pHandler, &ImbuingHandler::handleDeadMessage,
                         "Dead");
}

void connectImbuingSends(ImbuingQueue* pQueue, ImbuingHandler* pHandler)
{
    QObject::connect(pHandler, &ImbuingHandler::sendApplyImbuement, pQueue, &ImbuingQueue::sendApplyImbuement);
    QObject::connect(pHandler, &ImbuingHandler::sendApplyClearingCharm, pQueue, &ImbuingQueue::sendApplyClearingCharm);
    QObject::connect(pHandler, &ImbuingHandler::sendCloseImbuingDialog, pQueue, &ImbuingQueue::sendCloseImbuingDialog);
}

} // namespace

TImbuingSessionModule::TImbuingSessionModule()
{
    partFrom<TImbuingStorage>("ImbuingStorage", ImbuingStorage);
    partFrom<ImbuingHandler, TImbuingStorage>("ImbuingProtocolMessageHandler", ImbuingProtocolMessageHandler);
    connects(ImbuingProtocolMessages, &connectImbuingMessages);
    connects(ImbuingProtocolMessageHandlerSends, &connectImbuingSends);
}

} // namespace norva::imbuing
