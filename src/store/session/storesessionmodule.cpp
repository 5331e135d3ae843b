#include "store/session/storesessionmodule.h"

#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "market/marketstorage.h"
#include "protocol/protocolmessagequeue.h"
#include "store/handlers/storegameactionhandler.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "store/storestorage.h"

namespace norva::store
{

namespace
{

using StoreQueue = norva::protocol::TProtocolMessageQueue;
using StoreHandler = TStoreProtocolMessageHandler;

// An invalid enumeration value of a store message leaves the handler and reaches the packet
// processing, as every enumeration error of the protocol does.
constexpr norva::game::EServerMessageFailure StoreMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

void connectStoreMessages(StoreQueue* pQueue, StoreHandler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &StoreQueue::receivedLoginSuccessMessage, pHandler,
                         &StoreHandler::handleLoginSuccessMessage, "LoginSuccess", StoreMessageFailure);
    connectServerMessage(pQueue, &StoreQueue::receivedStoreCategoriesMessage, pHandler,
                         &StoreHandler::handleStoreCategoriesMessage, "StoreCategories", StoreMessageFailure);
    connectServerMessage(pQueue, &StoreQueue::receivedStoreOffersMessage, pHandler,
                         &StoreHandler::handleStoreOffersMessage, "StoreOffers", StoreMessageFailure);
    connectServerMessage(pQueue, &StoreQueue::receivedRequestPurchaseDataMessage, pHandler,
                         &StoreHandler::handleRequestPurchaseDataMessage, "RequestPurchaseData", StoreMessageFailure);
    connectServerMessage(pQueue, &StoreQueue::receivedCreditBalanceMessage, pHandler,
                         &StoreHandler::handleCreditBalanceMessage, "CreditBalance", StoreMessageFailure);
    connectServerMessage(pQueue, &StoreQueue::receivedUpdatingShopBalanceMessage, pHandler,
                         &StoreHandler::handleUpdatingShopBalanceMessage, "UpdatingShopBalance", StoreMessageFailure);
    connectServerMessage(pQueue, &StoreQueue::receivedTransactionHistoryMessage, pHandler,
                         &StoreHandler::handleTransactionHistoryMessage, "TransactionHistory", StoreMessageFailure);
    connectServerMessage(pQueue, &StoreQueue::receivedStoreSuccessMessage, pHandler,
                         &StoreHandler::handleStoreSuccessMessage, "StoreSuccess", StoreMessageFailure);
    connectServerMessage(pQueue, &StoreQueue::receivedStoreErrorMessage, pHandler,
                         &StoreHandler::handleStoreErrorMessage, "StoreError", StoreMessageFailure);
    connectServerMessage(pQueue, &StoreQueue::receivedSetStoreButtonDeeplinkMessage, pHandler,
                         &StoreHandler::handleSetStoreButtonDeeplinkMessage, "SetStoreButtonDeeplink",
                         StoreMessageFailure);
    connectServerMessage(pQueue, &StoreQueue::receivedStoreButtonIndicatorsMessage, pHandler,
                         &StoreHandler::handleStoreButtonIndicatorsMessage, "StoreButtonIndicators",
                         StoreMessageFailure);
    connectServerMessage(pQueue, &StoreQueue::receivedOfferDescriptionMessage, pHandler,
                         &StoreHandler::handleOfferDescriptionMessage, "OfferDescription", StoreMessageFailure);
    connectServerMessage(pQueue, &StoreQueue::receivedTransactionDetailsMessage, pHandler,
                         &StoreHandler::handleTransactionDetailsMessage, "TransactionDetails", StoreMessageFailure);
}

void connectStoreSends(StoreQueue* pQueue, StoreHandler* pHandler)
{
    QObject::connect(pHandler, &StoreHandler::sendRequestStoreCategories, pQueue,
                     &StoreQueue::sendRequestStoreCategories);
    QObject::connect(pHandler, &StoreHandler::sendRequestStoreOffers, pQueue, &StoreQueue::sendRequestStoreOffers);
    QObject::connect(pHandler, &StoreHandler::sendBuyStoreOffer, pQueue, &StoreQueue::sendBuyStoreOffer);
    QObject::connect(pHandler, &StoreHandler::sendOpenTransactionHistory, pQueue,
                     &StoreQueue::sendOpenTransactionHistory);
    QObject::connect(pHandler, &StoreHandler::sendGetTransactionHistory, pQueue,
                     &StoreQueue::sendGetTransactionHistory);
    QObject::connect(pHandler, &StoreHandler::sendTransferCurrency, pQueue, &StoreQueue::sendTransferCurrency);
    QObject::connect(pHandler, &StoreHandler::sendStoreEvent, pQueue, &StoreQueue::sendStoreEvent);
    QObject::connect(pHandler, &StoreHandler::sendGetOfferDescription, pQueue, &StoreQueue::sendGetOfferDescription);
    QObject::connect(pHandler, &StoreHandler::sendRequestTransactionDetails, pQueue,
                     &StoreQueue::sendOpenTransactionDetails);
}

} // namespace

TStoreSessionModule::TStoreSessionModule()
{
    partFrom<TStoreStorage>("StoreStorage", Storage);
    // The market's storage, when the session has one, takes the confirmed coins of every balance.
    part<StoreHandler>("StoreProtocolMessageHandler", ProtocolMessageHandler,
                       [](norva::game::TGameSessionModuleContext& Context)
                       {
                           return std::make_shared<StoreHandler>(Context.require<TStoreStorage>(),
                                                                 Context.find<norva::market::TMarketStorage>());
                       })
        .needs<TStoreStorage>();
    connects(ProtocolMessages, &connectStoreMessages);
    connects(ProtocolMessageHandlerSends, &connectStoreSends);
    partFrom<TStoreGameActionHandler, StoreHandler>("StoreGameActionHandler", GameActionHandler);
    handles<TStoreGameActionHandler>(GameActionHandlerReceives);
}

} // namespace norva::store
