#include "screenshot/session/screenshotsessionmodule.h"

#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "screenshot/session/screenshotprotocolmessagehandler.h"

namespace norva::screenshot
{

namespace
{

using ScreenshotQueue = norva::protocol::TProtocolMessageQueue;
using ScreenshotHandler = TScreenshotProtocolMessageHandler;

void connectScreenshotMessages(ScreenshotQueue* pQueue, ScreenshotHandler* pHandler)
{
    norva::game::connectServerMessage(pQueue, &ScreenshotQueue::receivedScreenshotEventMessage, pHandler,
                                      &ScreenshotHandler::handleScreenshotEventMessage, "ScreenshotEvent");
}

} // namespace

TScreenshotSessionModule::TScreenshotSessionModule()
{
    partFrom<ScreenshotHandler>("ScreenshotProtocolMessageHandler", ScreenshotProtocolMessageHandler);
    step(ScreenshotProtocolMessageHandler, [](norva::game::TGameSessionModuleContext& Context)
         { Context.addGameActionPublisher(Context.require<ScreenshotHandler>().get()); });
    connects(ScreenshotEventMessages, &connectScreenshotMessages);
}

} // namespace norva::screenshot
