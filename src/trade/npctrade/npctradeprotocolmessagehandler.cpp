#include "trade/npctrade/npctradeprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/specialmeaningappearanceids.h"
#include "shared/clockservice.h"
#include "trade/npctrade/npctradablegood.h"
#include "trade/npctrade/npctradeobjectidentifier.h"
#include "trade/npctrade/npctradestorage.h"

namespace norva::trade
{

namespace pb = norva::protobuf::protocol;

TNPCTradeProtocolMessageHandler::TNPCTradeProtocolMessageHandler(
    std::shared_ptr<TNPCTradeStorage> pStorage,
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pStorage(std::move(pStorage))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
{
}

TNPCTradeProtocolMessageHandler::~TNPCTradeProtocolMessageHandler() = default;

void TNPCTradeProtocolMessageHandler::closeNPCTrade()
{
    emit sendCloseNPCTrade(pb::GameclientMessageCloseNPCTrade());
}

void TNPCTradeProtocolMessageHandler::lookNPCTrade(const TNPCTradableGood& Good)
{
    pb::GameclientMessageLookNPCTrade Message;
    fillTradeObjectIdentifier(Good.appearanceInstance, *Message.mutable_object_identifier());
    emit sendLookNPCTrade(Message);
}

void TNPCTradeProtocolMessageHandler::inspectGood(
    const std::shared_ptr<norva::appearances::TAppearanceInstance>& pInstance)
{
    pb::GameclientMessageInspectObject Message;
    Message.set_location(pb::LOCATION_IDENTIFIER_NPCTRADE);
    fillTradeObjectIdentifier(pInstance, *Message.mutable_object_identifier());
    emit sendInspectObject(Message);
}

void TNPCTradeProtocolMessageHandler::buyObject(const TNPCTradableGood& Good, std::uint8_t Amount, bool IgnoreCapacity,
                                                bool BuyWithBackpacks)
{
    pb::GameclientMessageBuyObject Message;
    fillTradeObjectIdentifier(Good.appearanceInstance, *Message.mutable_object_identifier());
    Message.set_amount(Amount);
    Message.set_ignore_capacity(IgnoreCapacity);
    Message.set_buy_with_backpacks(BuyWithBackpacks);
    emit sendBuyObject(Message);
}

void TNPCTradeProtocolMessageHandler::sellObject(const TNPCTradableGood& Good, std::uint8_t Amount, bool IgnoreEquipped)
{
    pb::GameclientMessageSellObject Message;
    fillTradeObjectIdentifier(Good.appearanceInstance, *Message.mutable_object_identifier());
    Message.set_amount(Amount);
    Message.set_ignore_equipped(IgnoreEquipped);
    emit sendSellObject(Message);
}

void TNPCTradeProtocolMessageHandler::handleNPCOfferMessage(const pb::GameserverMessageNPCOffer& Message)
{
    TNPCTradeInventory Inventory;
    Inventory.traderName = QString::fromStdString(Message.npc_name());
    Inventory.goods.reserve(std::size_t(Message.offers_size()));
    for (const pb::NPCOffer& Offer : Message.offers())
    {
        norva::appearances::TAppearanceInstanceCreation Creation;
        Creation.startTime = m_pClock ? m_pClock->elapsedMilliseconds() : 0;
        TNPCTradableGood Good;
        if (m_pFactory)
        {
            Good.appearanceInstance =
                m_pFactory->createFromMessage(Offer.object(), norva::worldmap::TWorldMapCoordinate{0, 0, 0}, Creation);
        }
        Good.name = QString::fromStdString(Offer.name());
        Good.weight = Offer.weight();
        Good.sellPrice = Offer.sell_price();
        Good.buyPrice = Offer.buy_price();
        Inventory.goods.push_back(std::move(Good));
    }
    if (!m_pStorage)
    {
        return;
    }
    m_pStorage->setTraderInventory(Inventory);
    TNPCTradeCurrency Currency;
    if (Message.has_currency_object_type_id() && Message.currency_object_type_id() != 0)
    {
        const auto TypeId = std::uint16_t(Message.currency_object_type_id() & 0xFFFF);
        if (TypeId != norva::appearances::TSpecialMeaningAppearanceIds::GoldCoinId)
        {
            Currency = TObjectTypeCurrency{TypeId};
        }
    }
    else if (Message.has_currency_name() && !Message.currency_name().empty())
    {
        Currency = TQuestFlagCurrency{QString::fromStdString(Message.currency_name())};
    }
    m_pStorage->setTradeCurrency(Currency);
    emit requestOpenNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handlePlayerGoodsMessage(const pb::GameserverMessagePlayerGoods& Message)
{
    TNPCTradeStorage::TPlayerGoods Goods;
    for (const pb::AppearanceTypeAndCount& Entry : Message.goods())
    {
        Goods[std::uint16_t(Entry.type_id())] = std::uint8_t(Entry.count());
    }
    if (m_pStorage)
    {
        m_pStorage->setPlayerGoods(Goods);
    }
}

void TNPCTradeProtocolMessageHandler::handleResourceBalanceMessage(const pb::GameserverMessageResourceBalance& Message)
{
    if (int(Message.resource_type()) != QuestFlagCurrencyResourceType || !m_pStorage)
    {
        return;
    }
    m_pStorage->setQuestFlagCurrencyBalance(Message.signed_balance());
}

void TNPCTradeProtocolMessageHandler::handleCloseNPCTradeMessage(const pb::GameserverMessageCloseNPCTrade&)
{
    if (m_pStorage)
    {
        TNPCTradeInventory Empty;
        Empty.traderName = qtTrId("dummy_unknown");
        m_pStorage->setTraderInventory(Empty);
    }
    emit requestCloseNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handleDeadMessage(const pb::GameserverMessageDead&)
{
    emit requestCloseNPCTradeWidget();
}

} // namespace norva::trade

#include "moc_npctradeprotocolmessagehandler.cpp"
