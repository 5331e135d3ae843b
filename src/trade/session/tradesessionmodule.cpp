#include "trade/session/tradesessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "client/module/phaseservices.h"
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

// An error that the player trade handler let out of a slot is not caught at the connection: it reaches the
// packet processing, which logs it with the packet and ends the connection.
constexpr norva::game::EServerMessageFailure PlayerTradeMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

void TTradeSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TPlayerTradeGameActionHandler>("PlayerTradeGameActionHandler");
    Parts.declare<TPlayerTradeStorage>("PlayerTradeStorage");
    Parts.declare<TPlayerTradeProtocolMessageHandler>("PlayerTradeProtocolMessageHandler");
}

void TTradeSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case PlayerTradeGameActionHandler:
        Parts.provides<TPlayerTradeGameActionHandler>()
            .needs<norva::creatures::TCreatureStorage, norva::protocol::TGameActionContextHelper>();
        return;
    case PlayerTradeGameActionHandlerReceives:
        Parts.needs<TPlayerTradeGameActionHandler>();
        return;
    case PlayerTradeGameActionHandlerPublishes:
        Parts.needs<TPlayerTradeGameActionHandler>();
        return;
    case PlayerTradeGameActionHandlerSends:
        Parts.needs<TPlayerTradeGameActionHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case PlayerTradeStorage:
        Parts.provides<TPlayerTradeStorage>();
        return;
    case PlayerTradeProtocolMessageHandler:
        Parts.provides<TPlayerTradeProtocolMessageHandler>()
            .needs<TPlayerTradeStorage, norva::appearances::TAppearanceInstanceFactory>();
        return;
    case PlayerTradeProtocolMessages:
        Parts.needs<TPlayerTradeProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case PlayerTradeProtocolMessageHandlerSends:
        Parts.needs<TPlayerTradeProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    default:
        return;
    }
}

void TTradeSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case PlayerTradeGameActionHandler:
        Context.publish(std::make_shared<TPlayerTradeGameActionHandler>(
            Context.require<norva::creatures::TCreatureStorage>(),
            Context.require<norva::protocol::TGameActionContextHelper>()));
        return;
    case PlayerTradeGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TPlayerTradeGameActionHandler>().get());
        return;
    case PlayerTradeGameActionHandlerPublishes:
        Context.addGameActionPublisher(Context.require<TPlayerTradeGameActionHandler>().get());
        return;
    case PlayerTradeGameActionHandlerSends:
        QObject::connect(Context.require<TPlayerTradeGameActionHandler>().get(),
                         &TPlayerTradeGameActionHandler::sendTradeObject,
                         Context.require<norva::protocol::TProtocolMessageQueue>().get(),
                         &norva::protocol::TProtocolMessageQueue::sendTradeObject);
        return;
    case PlayerTradeStorage:
        Context.publish(std::make_shared<TPlayerTradeStorage>());
        return;
    case PlayerTradeProtocolMessageHandler:
        Context.publish(std::make_shared<TPlayerTradeProtocolMessageHandler>(
            Context.require<TPlayerTradeStorage>(), Context.require<norva::appearances::TAppearanceInstanceFactory>(),
            Context.clockService()));
        return;
    case PlayerTradeProtocolMessages:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TPlayerTradeProtocolMessageHandler;
        auto* pQueue = Context.require<Queue>().get();
        auto* pHandler = Context.require<Handler>().get();
        using norva::game::connectServerMessage;
        connectServerMessage(pQueue, &Queue::receivedOwnOfferMessage, pHandler, &Handler::handleOwnOfferMessage,
                             "OwnOffer", PlayerTradeMessageFailure);
        connectServerMessage(pQueue, &Queue::receivedCounterOfferMessage, pHandler, &Handler::handleCounterOfferMessage,
                             "CounterOffer", PlayerTradeMessageFailure);
        connectServerMessage(pQueue, &Queue::receivedCloseTradeMessage, pHandler, &Handler::handleCloseTradeMessage,
                             "CloseTrade", PlayerTradeMessageFailure);
        return;
    }
    case PlayerTradeProtocolMessageHandlerSends:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TPlayerTradeProtocolMessageHandler;
        auto* pQueue = Context.require<Queue>().get();
        auto* pHandler = Context.require<Handler>().get();
        QObject::connect(pHandler, &Handler::sendLookTrade, pQueue, &Queue::sendLookTrade);
        QObject::connect(pHandler, &Handler::sendInspectObject, pQueue, &Queue::sendInspectObject);
        QObject::connect(pHandler, &Handler::sendAcceptTrade, pQueue, &Queue::sendAcceptTrade);
        QObject::connect(pHandler, &Handler::sendRejectTrade, pQueue, &Queue::sendRejectTrade);
        return;
    }
    }
}

} // namespace norva::trade
