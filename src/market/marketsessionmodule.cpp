#include "market/marketsessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "client/module/phaseservices.h"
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

} // namespace

void TMarketSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TMarketStorage>("MarketStorage");
    Parts.declare<TMarketProtocolMessageHandler>("MarketProtocolMessageHandler");
    Parts.declare<TMarketGameActionHandler>("MarketGameActionHandler");
}

void TMarketSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storage:
        Parts.provides<TMarketStorage>()
            .needs<norva::appearances::TAppearanceInstanceFactory, norva::game::TPlayerData>();
        return;
    case ProtocolMessageHandler:
        Parts.provides<MarketHandler>().needs<TMarketStorage>();
        return;
    case ProtocolMessages:
    case ProtocolMessageHandlerSends:
        Parts.needs<MarketHandler, MarketQueue>();
        return;
    case GameActionHandler:
        Parts.provides<TMarketGameActionHandler>().needs<MarketHandler>();
        return;
    case GameActionHandlerReceives:
        Parts.needs<TMarketGameActionHandler>();
        return;
    default:
        return;
    }
}

void TMarketSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storage:
        Context.publish(
            std::make_shared<TMarketStorage>(Context.require<norva::appearances::TAppearanceInstanceFactory>(),
                                             Context.require<norva::game::TPlayerData>()));
        return;
    case ProtocolMessageHandler:
        Context.publish(std::make_shared<MarketHandler>(Context.require<TMarketStorage>()));
        return;
    case ProtocolMessages:
        connectMarketMessages(Context.require<MarketQueue>().get(), Context.require<MarketHandler>().get());
        return;
    case ProtocolMessageHandlerSends:
    {
        auto* pQueue = Context.require<MarketQueue>().get();
        auto* pHandler = Context.require<MarketHandler>().get();
        QObject::connect(pHandler, &MarketHandler::sendMarketBrowse, pQueue, &MarketQueue::sendMarketBrowse);
        QObject::connect(pHandler, &MarketHandler::sendMarketLeave, pQueue, &MarketQueue::sendMarketLeave);
        QObject::connect(pHandler, &MarketHandler::sendMarketCancel, pQueue, &MarketQueue::sendMarketCancel);
        QObject::connect(pHandler, &MarketHandler::sendMarketAccept, pQueue, &MarketQueue::sendMarketAccept);
        QObject::connect(pHandler, &MarketHandler::sendMarketCreate, pQueue, &MarketQueue::sendMarketCreate);
        return;
    }
    case GameActionHandler:
        Context.publish(std::make_shared<TMarketGameActionHandler>(Context.require<MarketHandler>()));
        return;
    case GameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TMarketGameActionHandler>().get());
        return;
    }
}

} // namespace norva::market
