#include "trade/npctrade/session/npctradesessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "container/containerstorage.h"
#include "game/player/playerdata.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/protocolmessagequeue.h"
#include "trade/npctrade/npctradeprotocolmessagehandler.h"
#include "trade/npctrade/npctradestorage.h"

namespace norva::trade
{

namespace
{

using Queue = norva::protocol::TProtocolMessageQueue;
using Handler = TNPCTradeProtocolMessageHandler;

// An error that the NPC trade handler let out of a slot is not caught at the connection: it reaches the
// packet processing, which logs it with the packet and ends the connection.
constexpr norva::game::EServerMessageFailure NPCTradeMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

void connectNPCTradeMessages(Queue* pQueue, Handler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &Queue::receivedNPCOfferMessage, pHandler, &Handler::handleNPCOfferMessage, "NPCOffer",
                         NPCTradeMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedPlayerGoodsMessage, pHandler, &Handler::handlePlayerGoodsMessage,
                         "PlayerGoods", NPCTradeMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedResourceBalanceMessage, pHandler,
                         &Handler::handleResourceBalanceMessage, "ResourceBalance", NPCTradeMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedCloseNPCTradeMessage, pHandler, &Handler::handleCloseNPCTradeMessage,
                         "CloseNPCTrade", NPCTradeMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedDeadMessage, pHandler, &Handler::handleDeadMessage, "Dead",
                         NPCTradeMessageFailure);
}

void connectNPCTradeSends(Queue* pQueue, Handler* pHandler)
{
    QObject::connect(pHandler, &Handler::sendCloseNPCTrade, pQueue, &Queue::sendCloseNPCTrade);
    QObject::connect(pHandler, &Handler::sendLookNPCTrade, pQueue, &Queue::sendLookNPCTrade);
    QObject::connect(pHandler, &Handler::sendInspectObject, pQueue, &Queue::sendInspectObject);
    QObject::connect(pHandler, &Handler::sendBuyObject, pQueue, &Queue::sendBuyObject);
    QObject::connect(pHandler, &Handler::sendSellObject, pQueue, &Queue::sendSellObject);
}

} // namespace

TNPCTradeSessionModule::TNPCTradeSessionModule()
{
    using norva::game::TGameSessionModuleContext;
    part<TNPCTradeStorage>("NPCTradeStorage", NPCTradeStorage,
                           [](TGameSessionModuleContext& Context)
                           {
                               const auto pContainers = Context.require<norva::container::TContainerStorage>();
                               const auto pConfiguration =
                                   Context.find<norva::config::TCharacterConfigurationManager>();
                               return std::make_shared<TNPCTradeStorage>(
                                   Context.require<norva::game::TPlayerData>(), pContainers->getInventoryContainer(),
                                   pConfiguration ? pConfiguration->getSidebarOptions() : nullptr);
                           })
        .needs<norva::container::TContainerStorage, norva::game::TPlayerData>();
    part<Handler>("NPCTradeProtocolMessageHandler", NPCTradeProtocolMessageHandler,
                  [](TGameSessionModuleContext& Context)
                  {
                      return std::make_shared<Handler>(
                          Context.require<TNPCTradeStorage>(),
                          Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService());
                  })
        .needs<TNPCTradeStorage, norva::appearances::TAppearanceInstanceFactory>();
    connects(NPCTradeProtocolMessages, &connectNPCTradeMessages);
    connects(NPCTradeProtocolMessageHandlerSends, &connectNPCTradeSends);
}

} // namespace norva::trade
