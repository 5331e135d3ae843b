#include "traceroptions/traceroptionssessionmodule.h"

#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/protocolmessagequeue.h"
#include "traceroptions/traceroptionsgameactionhandler.h"
#include "traceroptions/traceroptionsprotocolmessagehandler.h"
#include "traceroptions/traceroptionsstorage.h"

namespace norva::traceroptions
{

namespace
{

using TracerQueue = norva::protocol::TProtocolMessageQueue;
using TracerHandler = TTracerOptionsProtocolMessageHandler;
using TracerActions = TTracerOptionsGameActionHandler;

void connectTracerMessages(TracerQueue* pQueue, TracerHandler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &TracerQueue::receivedTracerSuppressedMessage, pHandler,
                         &TracerHandler::handleTracerSuppressedMessage, "TracerSuppressed");
    connectServerMessage(pQueue, &TracerQueue::receivedUpdateTracerOptionsMessage, pHandler,
                         &TracerHandler::handleUpdateTracerOptionsMessage, "UpdateTracerOptions");
}

void connectTracerSends(TracerQueue* pQueue, TracerHandler* pHandler)
{
    QObject::connect(pHandler, &TracerHandler::sendSetTracerOptions, pQueue, &TracerQueue::sendSetTracerOptions);
}

} // namespace

TTracerOptionsSessionModule::TTracerOptionsSessionModule()
{
    partFrom<TTracerOptionsStorage>("TracerOptionsStorage", TracerOptionsStorage);
    partFrom<TracerHandler, TTracerOptionsStorage>("TracerOptionsProtocolMessageHandler",
                                                   TracerOptionsProtocolMessageHandler);
    connects(TracerOptionsProtocolMessages, &connectTracerMessages);
    connects(TracerOptionsProtocolMessageHandlerSends, &connectTracerSends);
    partFrom<TracerActions, TracerHandler, TTracerOptionsStorage>("TracerOptionsGameActionHandler",
                                                                  TracerOptionsGameActionHandler);
    handles<TracerActions>(TracerOptionsGameActionHandlerReceives);
    publishes<TracerHandler>(TracerOptionsPublishes);
    publishes<TracerActions>(TracerOptionsPublishes);
}

} // namespace norva::traceroptions
