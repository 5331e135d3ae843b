// Trade, market, store, imbuing and character trade messages.
#include "protocol/protobufclientmessagetranslator.h"

#include "shared/iodevicewriter.h"

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"

namespace norva::protocol
{

using namespace norva::protobuf::protocol;

void TProtobufClientMessageTranslator::writeLookNPCTrade(const GameclientMessageLookNPCTrade& Message)
{
    writeObjectReference(Message.object_identifier());
}

void TProtobufClientMessageTranslator::writeBuyObject(const GameclientMessageBuyObject& Message)
{
    writeObjectReference(Message.object_identifier());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.amount()));
    m_pDeviceWriter->writeBool(Message.ignore_capacity());
    m_pDeviceWriter->writeBool(Message.buy_with_backpacks());
}

void TProtobufClientMessageTranslator::writeSellObject(const GameclientMessageSellObject& Message)
{
    writeObjectReference(Message.object_identifier());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.amount()));
    m_pDeviceWriter->writeBool(Message.ignore_equipped());
}

void TProtobufClientMessageTranslator::writeTradeObject(const GameclientMessageTradeObject& Message)
{
    writePositionAndObject(Message.object_position(), Message.object_identifier());
    m_pDeviceWriter->writeUInt32(Message.creature_id());
}

void TProtobufClientMessageTranslator::writeLookTrade(const GameclientMessageLookTrade& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.trade_side()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.index()));
}

void TProtobufClientMessageTranslator::writeMarketBrowse(const GameclientMessageMarketBrowse& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.browse_type()));
    if (Message.browse_type() == SINGLE_OBJECT)
    {
        writeUpgradeableType(Message.object_type());
    }
}

void TProtobufClientMessageTranslator::writeMarketCreate(const GameclientMessageMarketCreate& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.offer_type()));
    writeUpgradeableType(Message.object_type());
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.amount()));
    m_pDeviceWriter->writeUInt64(Message.piece_price());
    m_pDeviceWriter->writeBool(Message.anonymous());
}

void TProtobufClientMessageTranslator::writeMarketCancel(const GameclientMessageMarketCancel& Message)
{
    m_pDeviceWriter->writeUInt32(Message.offer_id().termination_timestamp());
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.offer_id().termination_timestamp_unique_identifier()));
}

void TProtobufClientMessageTranslator::writeMarketAccept(const GameclientMessageMarketAccept& Message)
{
    m_pDeviceWriter->writeUInt32(Message.offer_id().termination_timestamp());
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.offer_id().termination_timestamp_unique_identifier()));
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.amount()));
}

void TProtobufClientMessageTranslator::writeRequestStoreOffers(const GameclientMessageRequestStoreOffers& Message)
{
    // Open kinds: 0 main page, 1 category deep link, 2 category and filter names, 3 offer deep
    // link, 4 offer id, 5 offer name search. A member the oneof does not hold reads as its
    // default.
    const StoreOpenParameters& parameters = Message.open_parameters();
    const int kind = parameters.open_type();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(kind));
    switch (kind)
    {
    case 1:
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(parameters.category_deeplink()));
        break;
    case 2:
        writeText(parameters.category_and_filter().category_name());
        writeText(parameters.category_and_filter().filter_tag());
        break;
    case 3:
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(parameters.offer_deeplink()));
        break;
    case 4:
        m_pDeviceWriter->writeUInt32(parameters.offer_id());
        break;
    case 5:
        writeText(parameters.offer_name());
        break;
    default:
        break;
    }
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(parameters.sort_order()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(parameters.deeplink_source()));
}

void TProtobufClientMessageTranslator::writeBuyStoreOffer(const GameclientMessageBuyStoreOffer& Message)
{
    const int kind = Message.purchase_type();
    m_pDeviceWriter->writeUInt32(Message.offer_id());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(kind));
    switch (kind)
    {
    case 1: // name change
        writeText(Message.name());
        break;
    case 2: // world change
        writeText(Message.target_world());
        break;
    case 3: // hireling
        writeText(Message.name());
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.sex()));
        break;
    case 4: // main character change
        writeText(Message.main_character_name());
        break;
    case 5: // tournament ticket
        writeText(Message.region_name());
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.vocation()));
        writeText(Message.starting_location_name());
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeOpenTransactionHistory(
    const GameclientMessageOpenTransactionHistory& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.entries_per_page()));
}

void TProtobufClientMessageTranslator::writeGetTransactionHistory(const GameclientMessageGetTransactionHistory& Message)
{
    m_pDeviceWriter->writeUInt32(Message.page());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.entries_per_page()));
}

void TProtobufClientMessageTranslator::writeGetTransactionDetails(const GameclientMessageGetTransactionDetails& Message)
{
    m_pDeviceWriter->writeUInt32(Message.transaction_id());
}

void TProtobufClientMessageTranslator::writeGetOfferDescription(const GameclientMessageGetOfferDescription& Message)
{
    m_pDeviceWriter->writeUInt32(Message.offer_id());
}

void TProtobufClientMessageTranslator::writeStoreEvent(const GameclientMessageStoreEvent& Message)
{
    const int event = Message.event_type();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(event));
    switch (event)
    {
    case STORE_EVENT_TYPE_VIEWOFFER:
        m_pDeviceWriter->writeUInt32(Message.has_offer_id() ? Message.offer_id() : 0);
        break;
    case STORE_EVENT_TYPE_FILTER_USED:
        writeText(Message.has_filter() ? Message.filter() : std::string());
        break;
    case STORE_EVENT_TYPE_SORT_USED:
        m_pDeviceWriter->writeUInt8(Message.has_sort_order() ? static_cast<quint8>(Message.sort_order()) : 0);
        break;
    case STORE_EVENT_TYPE_STORECLOSED:
        m_pDeviceWriter->writeUInt32(Message.has_open_duration_seconds() ? Message.open_duration_seconds() : 0);
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeTransferCurrency(const GameclientMessageTransferCurrency& Message)
{
    writeText(Message.recipient());
    m_pDeviceWriter->writeUInt32(Message.amount());
}

void TProtobufClientMessageTranslator::writeRequestResourceBalance(
    const GameclientMessageRequestResourceBalance& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.resource_type()));
}

void TProtobufClientMessageTranslator::writeApplyImbuement(const GameclientMessageApplyImbuement& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.slot_id()));
    m_pDeviceWriter->writeUInt32(Message.imbuement_id());
    m_pDeviceWriter->writeBool(Message.use_protection_charm());
}

void TProtobufClientMessageTranslator::writeApplyClearingCharm(const GameclientMessageApplyClearingCharm& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.slot()));
}

void TProtobufClientMessageTranslator::writeCharacterTradeConfigurationAction(
    const GameclientMessageCharacterTradeConfigurationAction& Message)
{
    const int request = Message.action();
    if (request != CHECK_CONFIGURATION && request != CONFIRM_CONFIGURATION)
    {
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(request));
        return;
    }
    const CharacterTradeConfigurationRequest& configuration = Message.configuration();
    const char* name = "GameclientMessageCharacterTradeConfigurationAction";
    checkCount(configuration.highlighted_items_size(), 0xFF, name);
    checkCount(configuration.highlighted_store_items_size(), 0xFF, name);
    checkCount(configuration.highlight_ids_size(), 0xFF, name);

    m_pDeviceWriter->writeUInt8(static_cast<quint8>(request));
    m_pDeviceWriter->writeUInt32(configuration.minimum_bid());
    m_pDeviceWriter->writeUInt32(configuration.auction_end());
    const auto writeItems = [this](const auto& Items)
    {
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Items.size()));
        for (const HighlightsItemType& item : Items)
        {
            const quint16 typeId = static_cast<quint16>(item.type_id());
            m_pDeviceWriter->writeUInt16(typeId);
            if (m_SpecialAppearances.isUpgradeable(typeId))
            {
                m_pDeviceWriter->writeUInt8(static_cast<quint8>(item.upgrade_tier()));
            }
        }
    };
    writeItems(configuration.highlighted_items());
    writeItems(configuration.highlighted_store_items());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(configuration.highlight_ids_size()));
    for (uint32_t id : configuration.highlight_ids())
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(id));
    }
}

} // namespace norva::protocol
