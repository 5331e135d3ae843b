#include "questlog/questlogsessionmodule.h"

#include "client/module/phaseservices.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/protocolmessagequeue.h"
#include "questlog/questloggameactionhandler.h"
#include "questlog/questlogprotocolmessagehandler.h"
#include "questlog/questlogstorage.h"

namespace norva::questlog
{

namespace
{

using Queue = norva::protocol::TProtocolMessageQueue;
using Handler = TQuestLogProtocolMessageHandler;
using ActionHandler = TQuestLogGameActionHandler;
using Manager = norva::config::TCharacterConfigurationManager;

} // namespace

void TQuestLogSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TQuestLogStorage>("QuestLogStorage");
    Parts.declare<Handler>("QuestLogProtocolMessageHandler");
    Parts.declare<ActionHandler>("QuestLogGameActionHandler");
}

void TQuestLogSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storage:
        Parts.provides<TQuestLogStorage>();
        return;
    case ConfigurationBlock:
        Parts.needs<TQuestLogStorage, Manager>();
        return;
    case ProtocolMessageHandler:
        Parts.provides<Handler>().needs<TQuestLogStorage>();
        return;
    case ProtocolMessages:
        Parts.needs<Handler, Queue>();
        return;
    case GameActionHandler:
        Parts.provides<ActionHandler>().needs<TQuestLogStorage>();
        return;
    case Sends:
        Parts.needs<Handler, ActionHandler, Queue>();
        return;
    case GameActionHandlerReceives:
        Parts.needs<ActionHandler>();
        return;
    default:
        return;
    }
}

void TQuestLogSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storage:
        Context.publish(std::make_shared<TQuestLogStorage>());
        return;
    case ConfigurationBlock:
        Context.require<Manager>()->addBlock(Context.require<TQuestLogStorage>());
        return;
    case ProtocolMessageHandler:
        Context.publish(std::make_shared<Handler>(Context.clockService(), Context.require<TQuestLogStorage>()));
        return;
    case ProtocolMessages:
    {
        using norva::game::connectServerMessage;
        auto* pQueue = Context.require<Queue>().get();
        auto* pHandler = Context.require<Handler>().get();
        connectServerMessage(pQueue, &Queue::receivedQuestLogMessage, pHandler, &Handler::handleQuestLogMessage,
                             "QuestLog");
        connectServerMessage(pQueue, &Queue::receivedQuestLineMessage, pHandler, &Handler::handleQuestLineMessage,
                             "QuestLine");
        connectServerMessage(pQueue, &Queue::receivedTrackedQuestflagsMessage, pHandler,
                             &Handler::handleTrackedQuestflagsMessage, "TrackQuestflags");
        return;
    }
    case GameActionHandler:
        Context.publish(std::make_shared<ActionHandler>(Context.require<TQuestLogStorage>()));
        return;
    case Sends:
    {
        auto* pQueue = Context.require<Queue>().get();
        auto* pHandler = Context.require<Handler>().get();
        auto* pActionHandler = Context.require<ActionHandler>().get();
        QObject::connect(pHandler, &Handler::sendGetQuestLog, pQueue, &Queue::sendGetQuestLog);
        QObject::connect(pHandler, &Handler::sendGetQuestLine, pQueue, &Queue::sendGetQuestLine);
        QObject::connect(pHandler, &Handler::sendTrackQuestflags, pQueue, &Queue::sendTrackQuestflags);
        QObject::connect(pActionHandler, &ActionHandler::sendTrackQuestflags, pQueue, &Queue::sendTrackQuestflags);
        return;
    }
    case GameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<ActionHandler>().get());
        return;
    }
}

} // namespace norva::questlog
