#include "imbuing/imbuingsessionmodule.h"

#include "client/module/phaseservices.h"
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

} // namespace

void TImbuingSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TImbuingStorage>("ImbuingStorage");
    Parts.declare<TImbuingProtocolMessageHandler>("ImbuingProtocolMessageHandler");
}

void TImbuingSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case ImbuingStorage:
        Parts.provides<TImbuingStorage>();
        return;
    case ImbuingProtocolMessageHandler:
        Parts.provides<ImbuingHandler>().needs<TImbuingStorage>();
        return;
    case ImbuingProtocolMessages:
    case ImbuingProtocolMessageHandlerSends:
        Parts.needs<ImbuingHandler, ImbuingQueue>();
        return;
    default:
        return;
    }
}

void TImbuingSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ImbuingStorage:
        Context.publish(std::make_shared<TImbuingStorage>());
        return;
    case ImbuingProtocolMessageHandler:
        Context.publish(std::make_shared<ImbuingHandler>(Context.require<TImbuingStorage>()));
        return;
    case ImbuingProtocolMessages:
    {
        using norva::game::connectServerMessage;
        ImbuingQueue* pQueue = Context.require<ImbuingQueue>().get();
        ImbuingHandler* pHandler = Context.require<ImbuingHandler>().get();
        connectServerMessage(pQueue, &ImbuingQueue::receivedImbuingDialogRefreshMessage, pHandler,
                             &ImbuingHandler::handleImbuingDialogRefreshMessage, "ImbuingDialogRefresh");
        connectServerMessage(pQueue, &ImbuingQueue::receivedShowMessageDialogMessage, pHandler,
                             &ImbuingHandler::handleShowMessageDialogMessage, "ShowMessageDialog");
        connectServerMessage(pQueue, &ImbuingQueue::receivedCloseImbuingDialogMessage, pHandler,
                             &ImbuingHandler::handleCloseImbuingDialogMessage, "CloseImbuingDialog");
        connectServerMessage(pQueue, &ImbuingQueue::receivedDeadMessage, pHandler, &ImbuingHandler::handleDeadMessage,
                             "Dead");
        return;
    }
    case ImbuingProtocolMessageHandlerSends:
    {
        ImbuingQueue* pQueue = Context.require<ImbuingQueue>().get();
        const ImbuingHandler* pHandler = Context.require<ImbuingHandler>().get();
        QObject::connect(pHandler, &ImbuingHandler::sendApplyImbuement, pQueue, &ImbuingQueue::sendApplyImbuement);
        QObject::connect(pHandler, &ImbuingHandler::sendApplyClearingCharm, pQueue,
                         &ImbuingQueue::sendApplyClearingCharm);
        QObject::connect(pHandler, &ImbuingHandler::sendCloseImbuingDialog, pQueue,
                         &ImbuingQueue::sendCloseImbuingDialog);
        return;
    }
    }
}

} // namespace norva::imbuing
