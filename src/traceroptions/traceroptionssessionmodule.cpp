#include "traceroptions/traceroptionssessionmodule.h"

#include "client/module/phaseservices.h"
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

} // namespace

void TTracerOptionsSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TTracerOptionsStorage>("TracerOptionsStorage");
    Parts.declare<TracerHandler>("TracerOptionsProtocolMessageHandler");
    Parts.declare<TracerActions>("TracerOptionsGameActionHandler");
}

void TTracerOptionsSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case TracerOptionsStorage:
        Parts.provides<TTracerOptionsStorage>();
        return;
    case TracerOptionsProtocolMessageHandler:
        Parts.provides<TracerHandler>().needs<TTracerOptionsStorage>();
        return;
    case TracerOptionsProtocolMessages:
    case TracerOptionsProtocolMessageHandlerSends:
        Parts.needs<TracerHandler, TracerQueue>();
        return;
    case TracerOptionsGameActionHandler:
        Parts.provides<TracerActions>().needs<TracerHandler, TTracerOptionsStorage>();
        return;
    case TracerOptionsGameActionHandlerReceives:
        Parts.needs<TracerActions>();
        return;
    case TracerOptionsPublishes:
        Parts.needs<TracerHandler, TracerActions>();
        return;
    default:
        return;
    }
}

void TTracerOptionsSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case TracerOptionsStorage:
        Context.publish(std::make_shared<TTracerOptionsStorage>());
        return;
    case TracerOptionsProtocolMessageHandler:
        Context.publish(std::make_shared<TracerHandler>(Context.require<TTracerOptionsStorage>()));
        return;
    case TracerOptionsProtocolMessages:
    {
        using norva::game::connectServerMessage;
        auto* pQueue = Context.require<TracerQueue>().get();
        auto* pHandler = Context.require<TracerHandler>().get();
        connectServerMessage(pQueue, &TracerQueue::receivedTracerSuppressedMessage, pHandler,
                             &TracerHandler::handleTracerSuppressedMessage, "TracerSuppressed");
        connectServerMessage(pQueue, &TracerQueue::receivedUpdateTracerOptionsMessage, pHandler,
                             &TracerHandler::handleUpdateTracerOptionsMessage, "UpdateTracerOptions");
        return;
    }
    case TracerOptionsProtocolMessageHandlerSends:
        QObject::connect(Context.require<TracerHandler>().get(), &TracerHandler::sendSetTracerOptions,
                         Context.require<TracerQueue>().get(), &TracerQueue::sendSetTracerOptions);
        return;
    case TracerOptionsGameActionHandler:
        Context.publish(std::make_shared<TracerActions>(Context.require<TracerHandler>(),
                                                        Context.require<TTracerOptionsStorage>()));
        return;
    case TracerOptionsGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TracerActions>().get());
        return;
    case TracerOptionsPublishes:
        Context.addGameActionPublisher(Context.require<TracerHandler>().get());
        Context.addGameActionPublisher(Context.require<TracerActions>().get());
        return;
    }
}

} // namespace norva::traceroptions
