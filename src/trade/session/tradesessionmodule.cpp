#include "trade/session/tradesessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "creatures/creaturestorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolmessagequeue.h"
#include "trade/gameactions/playertradegameactionhandler.h"
#include "trade/playertrade/playertradeprotocolmessagehandler.h"
#include "trade/playertrade/playertradestorage.h"

namespace norva::trade
{

namespace
{

using Queue = norva::protocol::TProtocolMessageQueue;
using Handler = TPlayerTradeProtocolMessageHandler;

// An error that the player trade handler let out of a slot is not caught at the connection: it reaches the
// packet processing, which logs it with the packet and ends the connection.
constexpr norva::game::EServerMessageFailure PlayerTradeMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

void connectPlayerTradeMessages(Queue* pQueue, Handler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &Queue::receivedOwnOfferMessage, pHandler, &Handler::handleOwnOfferMessage, "OwnOffer",
                         PlayerTradeMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedCounterOfferMessage, pHandler, &Handler::handleCounterOfferMessage,
                         "CounterOffer", PlayerTradeMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedCloseTradeMessage, pHandler, &Handler::handleCloseTradeMessage,
                         "CloseTrade", PlayerTradeMessageFailure);
}

void connectPlayerTradeSends(Queue* pQueue, Handler* pHandler)
{
    QObject::connect(pHandler, &Handler::sendLookTrade, pQueue, &Queue::sendLookTrade);
    QObject::connect(pHandler, &Handler::sendInspectObject, pQueue, &Queue::sendInspectObject);
    QObject::connect(pHandler, &Handler::sendAcceptTrade, pQueue, &Queue::sendAcceptTrade);
    QObject::connect(pHandler, &Handler::sendRejectTrade, pQueue, &Queue::sendRejectTrade);
}

} // namespace

TTradeSessionModule::TTradeSessionModule()
{
    partFrom<TPlayerTradeGameActionHandler, norva::creatures::TCreatureStorage,
             norva::protocol::TGameActionContextHelper>("PlayerTradeGameActionHandler", PlayerTradeGameActionHandler);
    handles<TPlayerTradeGameActionHandler>(PlayerTradeGameActionHandlerReceives);
    publishes<TPlayerTradeGameActionHandler>(PlayerTradeGameActionHandlerPublishes);
    relays<TPlayerTradeGameActionHandler, Queue>(
        PlayerTradeGameActionHandlerSends, &TPlayerTradeGameActionHandler::sendTradeObject, &Queue::sendTradeObject);
    partFrom<TPlayerTradeStorage>("PlayerTradeStorage", PlayerTradeStorage);
    part<Handler>("PlayerTradeProtocolMessageHandler", PlayerTradeProtocolMessageHandler,
                  [](norva::game::TGameSessionModuleContext& Context)
                  {
                      return std::make_shared<Handler>(
                          Context.require<TPlayerTradeStorage>(),
                          Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService());
                  })
        .needs<TPlayerTradeStorage, norva::appearances::TAppearanceInstanceFactory>();
    connects(PlayerTradeProtocolMessages, &connectPlayerTradeMessages);
    connects(PlayerTradeProtocolMessageHandlerSends, &connectPlayerTradeSends);
}

} // namespace norva::trade
