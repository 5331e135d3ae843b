#include "news/session/newssessionmodule.h"

#include "client/module/phaseservices.h"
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

} // namespace

void TNewsSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<NewsHandler>("NewsProtocolMessageHandler");
}

void TNewsSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case ProtocolMessageHandler:
        Parts.provides<NewsHandler>();
        return;
    case ProtocolMessages:
    case ProtocolMessageHandlerSends:
        Parts.needs<NewsHandler, NewsQueue>();
        return;
    default:
        return;
    }
}

void TNewsSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ProtocolMessageHandler:
        Context.publish(std::make_shared<NewsHandler>());
        return;
    case ProtocolMessages:
    {
        using norva::game::connectServerMessage;
        auto* pQueue = Context.require<NewsQueue>().get();
        auto* pHandler = Context.require<NewsHandler>().get();
        connectServerMessage(pQueue, &NewsQueue::receivedShowGameNewsMessage, pHandler,
                             &NewsHandler::handleShowGameNewsMessage, "ShowGameNews");
        connectServerMessage(pQueue, &NewsQueue::receivedLoginSuccessMessage, pHandler,
                             &NewsHandler::handleLoginSuccessMessage, "LoginSuccess");
        return;
    }
    case ProtocolMessageHandlerSends:
        QObject::connect(Context.require<NewsHandler>().get(), &NewsHandler::sendMarkGameNewsAsRead,
                         Context.require<NewsQueue>().get(), &NewsQueue::sendMarkGameNewsAsRead);
        return;
    }
}

} // namespace norva::news
