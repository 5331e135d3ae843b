#include "tutorial/session/tutorialsessionmodule.h"

#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "tutorial/tutorialprotocolmessagehandler.h"

namespace norva::tutorial
{

namespace
{

using TutorialQueue = norva::protocol::TProtocolMessageQueue;
using TutorialHandler = TTutorialProtocolMessageHandler;

void connectTutorialMessages(TutorialQueue* pQueue, TutorialHandler* pHandler)
{
    norva::game::connectServerMessage(pQueue, &TutorialQueue::receivedTutorialHintMessage, pHandler,
                                      &TutorialHandler::handleTutorialHintMessage, "TutorialHint");
}

} // namespace

TTutorialSessionModule::TTutorialSessionModule()
{
    partFrom<TutorialHandler>("TutorialProtocolMessageHandler", TutorialProtocolMessageHandler);
    step(TutorialProtocolMessageHandler, [](norva::game::TGameSessionModuleContext& Context)
         { Context.addGameActionPublisher(Context.require<TutorialHandler>().get()); });
    connects(TutorialHintMessages, &connectTutorialMessages);
}

} // namespace norva::tutorial
