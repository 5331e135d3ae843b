#include "market/marketsessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "game/player/playerdata.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "market/marketgameactionhandler.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::market
{

namespace
{

using MarketQueue = norva::protocol::TProtocolMessageQueue;
using MarketHandler = TMarketProtocolMessageHandler;

// An offer state outside its range leaves the handler and reaches the packet processing, as
// every enumeration error of the protocol does.
constexpr norva::game::EServerMessageFailure MarketMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

void connectMarketMessages(MarketQueue* pQueue, MarketHandler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &MarketQueue::receivedMarketEnterMessage, pHandler,
                         &MarketHandler::handleMarketEnterMessage, "MarketEnter", MarketMessageFailure);
    connectServerMessage(pQueue, &MarketQueue::receivedMarketDetailMessage, pHandler,
                         &MarketHandler::handleMarketDetailMessage, "MarketDetail", MarketMessageFailure);
    connectServerMessage(pQueue, &MarketQueue::receivedMarketLeaveMessage, pHandler,
                         &MarketHandler::handleMarketLeaveMessage, "MarketLeave", MarketMessageFailure);
    connectServerMessage(pQueue, &MarketQueue::receivedMarketBrowseMessage, pHandler,
                         &MarketHandler::handleMarketBrowseMessage, "MarketBrowse", MarketMessageFailure);
    connectServerMessage(pQueue, &MarketQueue::receivedMessageMessage, pHandler, &MarketHandler::handleMessageMessage,
                         "Message", MarketMessageFailure);
}

// Its market requests to the queue.
void connectMarketSends(MarketQueue* pQueue, MarketHandler* pHandler)
{
    QObject::connect(pHandler, &MarketHandler::sendMarketBrowse, pQueue, &MarketQueue::sendMarketBrowse);
    QObject::connect(pHandler, &MarketHandler::sendMarketLeave, pQueue, &MarketQueue::sendMarketLeave);
    QObject::connect(pHandler, &MarketHandler::sendMarketCancel, pQueue, &MarketQueue::sendMarketCancel);
    QObject::connect(pHandler, &MarketHandler::sendMarketAccept, pQueue, &MarketQueue::sendMarketAccept);
    QObject::connect(pHandler, &MarketHandler::sendMarketCreate, pQueue, &MarketQueue::sendMarketCreate);
}

} // namespace

TMarketSessionModule::TMarketSessionModule()
{
    partFrom<TMarketStorage, norva::appearances::TAppearanceInstanceFactory, norva::game::TPlayerData>("MarketStorage",
                                                                                                       Storage);
    partFrom<MarketHandler, TMarketStorage>("MarketProtocolMessageHandler", ProtocolMessageHandler);
    connects(ProtocolMessages, &connectMarketMessages);
    connects(ProtocolMessageHandlerSends, &connectMarketSends);
    partFrom<TMarketGameActionHandler, MarketHandler>("MarketGameActionHandler", GameActionHandler);
    handles<TMarketGameActionHandler>(GameActionHandlerReceives);
}

} // namespace norva::market
