#include "news/session/newssessionmodule.h"

#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "news/newsprotocolmessagehandler.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::news
{

namespace
{

using NewsQueue = norva::protocol::TProtocolMessageQueue;
using NewsHandler = TNewsProtocolMessageHandler;

void connectNewsMessages(NewsQueue* pQueue, NewsHandler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &NewsQueue::receivedShowGameNewsMessage, pHandler,
                         &NewsHandler::handleShowGameNewsMessage, "ShowGameNews");
    connectServerMessage(pQueue, &NewsQueue::receivedLoginSuccessMessage, pHandler,
                         &NewsHandler::handleLoginSuccessMessage, "LoginSuccess");
}

void connectNewsSends(NewsQueue* pQueue, NewsHandler* pHandler)
{
    QObject::connect(pHandler, &NewsHandler::sendMarkGameNewsAsRead, pQueue, &NewsQueue::sendMarkGameNewsAsRead);
}

} // namespace

TNewsSessionModule::TNewsSessionModule()
{
    partFrom<NewsHandler>("NewsProtocolMessageHandler", ProtocolMessageHandler);
    connects(ProtocolMessages, &connectNewsMessages);
    connects(ProtocolMessageHandlerSends, &connectNewsSends);
}

} // namespace norva::news
