#include "questlog/questlogsessionmodule.h"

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

void connectQuestLogMessages(Queue* pQueue, Handler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &Queue::receivedQuestLogMessage, pHandler, &Handler::handleQuestLogMessage,
                         "QuestLog");
    connectServerMessage(pQueue, &Queue::receivedQuestLineMessage, pHandler, &Handler::handleQuestLineMessage,
                         "QuestLine");
    connectServerMessage(pQueue, &Queue::receivedTrackedQuestflagsMessage, pHandler,
                         &Handler::handleTrackedQuestflagsMessage, "TrackQuestflags");
}

} // namespace

TQuestLogSessionModule::TQuestLogSessionModule()
{
    partFrom<TQuestLogStorage>("QuestLogStorage", Storage);
    step(ConfigurationBlock, [](norva::game::TGameSessionModuleContext& Context)
         { Context.require<Manager>()->addBlock(Context.require<TQuestLogStorage>()); })
        .needs<TQuestLogStorage, Manager>();
    part<Handler>("QuestLogProtocolMessageHandler", ProtocolMessageHandler,
                  [](norva::game::TGameSessionModuleContext& Context)
                  { return std::make_shared<Handler>(Context.clockService(), Context.require<TQuestLogStorage>()); })
        .needs<TQuestLogStorage>();
    connects(ProtocolMessages, &connectQuestLogMessages);
    partFrom<ActionHandler, TQuestLogStorage>("QuestLogGameActionHandler", GameActionHandler);
    step(Sends,
         [](norva::game::TGameSessionModuleContext& Context)
         {
             auto* pQueue = Context.require<Queue>().get();
             auto* pHandler = Context.require<Handler>().get();
             auto* pActionHandler = Context.require<ActionHandler>().get();
             QObject::connect(pHandler, &Handler::sendGetQuestLog, pQueue, &Queue::sendGetQuestLog);
             QObject::connect(pHandler, &Handler::sendGetQuestLine, pQueue, &Queue::sendGetQuestLine);
             QObject::connect(pHandler, &Handler::sendTrackQuestflags, pQueue, &Queue::sendTrackQuestflags);
             QObject::connect(pActionHandler, &ActionHandler::sendTrackQuestflags, pQueue, &Queue::sendTrackQuestflags);
         })
        .needs<Handler, ActionHandler, Queue>();
    handles<ActionHandler>(GameActionHandlerReceives);
}

} // namespace norva::questlog
