#include "trade/npctrade/session/npctradesessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "client/module/phaseservices.h"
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

// An error that the NPC trade handler let out of a slot is not caught at the connection: it reaches the
// packet processing, which logs it with the packet and ends the connection.
constexpr norva::game::EServerMessageFailure NPCTradeMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

void TNPCTradeSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TNPCTradeStorage>("NPCTradeStorage");
    Parts.declare<TNPCTradeProtocolMessageHandler>("NPCTradeProtocolMessageHandler");
}

void TNPCTradeSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case NPCTradeStorage:
        Parts.provides<TNPCTradeStorage>().needs<norva::container::TContainerStorage, norva::game::TPlayerData>();
        return;
    case NPCTradeProtocolMessageHandler:
        Parts.provides<TNPCTradeProtocolMessageHandler>()
            .needs<TNPCTradeStorage, norva::appearances::TAppearanceInstanceFactory>();
        return;
    case NPCTradeProtocolMessages:
        Parts.needs<TNPCTradeProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case NPCTradeProtocolMessageHandlerSends:
        Parts.needs<TNPCTradeProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    default:
        return;
    }
}

void TNPCTradeSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    using Queue = norva::protocol::TProtocolMessageQueue;
    using Handler = TNPCTradeProtocolMessageHandler;
    switch (static_cast<EPhase>(Phase))
    {
    case NPCTradeStorage:
    {
        const auto pContainers = Context.require<norva::container::TContainerStorage>();
        const auto pConfiguration = Context.find<norva::config::TCharacterConfigurationManager>();
        Context.publish(std::make_shared<TNPCTradeStorage>(
            Context.require<norva::game::TPlayerData>(), pContainers->getInventoryContainer(),
            pConfiguration ? pConfiguration->getSidebarOptions() : nullptr));
        return;
    }
    case NPCTradeProtocolMessageHandler:
        Context.publish(std::make_shared<Handler>(Context.require<TNPCTradeStorage>(),
                                                  Context.require<norva::appearances::TAppearanceInstanceFactory>(),
                                                  Context.clockService()));
        return;
    case NPCTradeProtocolMessages:
    {
        auto* pQueue = Context.require<Queue>().get();
        auto* pHandler = Context.require<Handler>().get();
        using norva::game::connectServerMessage;
        connectServerMessage(pQueue, &Queue::receivedNPCOfferMessage, pHandler, &Handler::handleNPCOfferMessage,
                             "NPCOffer", NPCTradeMessageFailure);
        connectServerMessage(pQueue, &Queue::receivedPlayerGoodsMessage, pHandler, &Handler::handlePlayerGoodsMessage,
                             "PlayerGoods", NPCTradeMessageFailure);
        connectServerMessage(pQueue, &Queue::receivedResourceBalanceMessage, pHandler,
                             &Handler::handleResourceBalanceMessage, "ResourceBalance", NPCTradeMessageFailure);
        connectServerMessage(pQueue, &Queue::receivedCloseNPCTradeMessage, pHandler,
                             &Handler::handleCloseNPCTradeMessage, "CloseNPCTrade", NPCTradeMessageFailure);
        connectServerMessage(pQueue, &Queue::receivedDeadMessage, pHandler, &Handler::handleDeadMessage, "Dead",
                             NPCTradeMessageFailure);
        return;
    }
    case NPCTradeProtocolMessageHandlerSends:
    {
        auto* pQueue = Context.require<Queue>().get();
        auto* pHandler = Context.require<Handler>().get();
        QObject::connect(pHandler, &Handler::sendCloseNPCTrade, pQueue, &Queue::sendCloseNPCTrade);
        QObject::connect(pHandler, &Handler::sendLookNPCTrade, pQueue, &Queue::sendLookNPCTrade);
        QObject::connect(pHandler, &Handler::sendInspectObject, pQueue, &Queue::sendInspectObject);
        QObject::connect(pHandler, &Handler::sendBuyObject, pQueue, &Queue::sendBuyObject);
        QObject::connect(pHandler, &Handler::sendSellObject, pQueue, &Queue::sendSellObject);
        return;
    }
    }
}

} // namespace norva::trade
