// Trade with non-player traders, between players, and the character auction configuration.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/charactertraderecords.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

enum ECharacterTradeDataType : uint8_t
{
    BaseData = 0,
    HighlightsItemsData = 1,
    HighlightsStoreItemsData = 2,
    HighlightsTextualData = 3,
    SummaryData = 4,
};

} // namespace

void TProtobufServerMessageTranslator::readNPCOffer(pb::GameserverMessageNPCOffer& Message)
{
    Message.set_npc_name(readString());
    Message.set_currency_object_type_id(m_pStreamReader->readUInt16());
    Message.set_currency_name(readString());
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::NPCOffer* pOffer = Message.add_offers();
        pb::AppearanceInstance* pObject = pOffer->mutable_object();
        const uint16_t typeId = m_pStreamReader->readUInt16();
        pObject->set_appearance_type_id(typeId);
        // Always one data byte, meaningful only for stacks and liquids.
        const uint8_t data = m_pStreamReader->readUInt8();
        if (m_SpecialAppearances.isCumulative(typeId))
        {
            pObject->MutableExtension(pb::cumulative_object)->set_count(data);
        }
        else if (m_SpecialAppearances.isLiquid(typeId))
        {
            pObject->MutableExtension(pb::liquid_object)->set_liquid_type(data);
        }
        pOffer->set_name(readString());
        pOffer->set_weight(m_pStreamReader->readUInt32());
        pOffer->set_buy_price(m_pStreamReader->readUInt32());
        pOffer->set_sell_price(m_pStreamReader->readUInt32());
    }
}

void TProtobufServerMessageTranslator::readPlayerGoods(pb::GameserverMessagePlayerGoods& Message)
{
    // A leading number the message has no place for.
    m_pStreamReader->readUInt64();
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        pb::AppearanceTypeAndCount* pGood = Message.add_goods();
        pGood->set_type_id(m_pStreamReader->readUInt16());
        pGood->set_count(m_pStreamReader->readUInt8());
    }
}

void TProtobufServerMessageTranslator::readOwnOffer(pb::GameserverMessageOwnOffer& Message)
{
    Message.set_player_name(readString());
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        readAppearanceInstance(*Message.add_offered_objects());
    }
}

void TProtobufServerMessageTranslator::readCounterOffer(pb::GameserverMessageCounterOffer& Message)
{
    Message.set_player_name(readString());
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        readAppearanceInstance(*Message.add_offered_objects());
    }
}

void TProtobufServerMessageTranslator::readCharacterTradeConfiguration(
    pb::GameserverMessageCharacterTradeConfiguration& Message)
{
    const uint8_t type = m_pStreamReader->readUInt8();
    Message.set_data_type(static_cast<pb::CharacterTradeDataType>(type));
    switch (type)
    {
    case BaseData:
    {
        pb::CharacterTradeBaseData* pBase = Message.mutable_base_data();
        pBase->set_character_name(readString());
        pBase->set_level(m_pStreamReader->readUInt16());
        const uint8_t vocation = m_pStreamReader->readUInt8();
        pBase->set_vocation(static_cast<pb::VOCATION>(vocation % PromotedVocationOffset));
        pBase->set_is_promoted(vocation >= PromotedVocationOffset);
        readOutfit(*pBase->mutable_outfit(), true, true, true);
        pBase->set_world_type(static_cast<pb::WORLD_TYPE>(m_pStreamReader->readUInt8()));
        pBase->set_minimum_auction_end(m_pStreamReader->readUInt32());
        pBase->set_maximum_auction_end(m_pStreamReader->readUInt32());
        pBase->set_minimum_minimum_bid(m_pStreamReader->readUInt16());
        const uint8_t conditionCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < conditionCount; ++index)
        {
            pb::CharacterTradeSellCondition* pCondition = pBase->add_sell_conditions();
            pCondition->set_description(readString());
            pCondition->set_is_fulfilled(m_pStreamReader->readBool());
        }
        break;
    }
    case HighlightsItemsData:
    case HighlightsStoreItemsData:
    {
        pb::CharacterTradeHighlightsItemsData* pItems = Message.mutable_highlights_items();
        const uint16_t count = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < count; ++index)
        {
            pb::HighlightsItem* pItem = pItems->add_items();
            const uint16_t typeId = m_pStreamReader->readUInt16();
            pItem->set_type_id(typeId);
            if (m_SpecialAppearances.isUpgradeable(typeId))
            {
                pItem->set_upgrade_tier(m_pStreamReader->readUInt8());
            }
            pItem->set_amount(m_pStreamReader->readUInt32());
        }
        break;
    }
    case HighlightsTextualData:
    {
        pb::CharacterTradeHighlightsTextualData* pTextual = Message.mutable_highlights_textual();
        const uint8_t categoryCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < categoryCount; ++index)
        {
            pb::HighlightsCategoryTextual* pCategory = pTextual->add_categories();
            pCategory->set_category(static_cast<pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY>(m_pStreamReader->readUInt8()));
            pCategory->set_name(readString());
            const uint16_t entryCount = m_pStreamReader->readUInt16();
            for (uint16_t entry = 0; entry < entryCount; ++entry)
            {
                pb::HighLightsData* pEntry = pCategory->add_highlights();
                pEntry->set_highlight_id(m_pStreamReader->readUInt16());
                pEntry->set_text(readString());
            }
        }
        break;
    }
    case SummaryData:
    {
        pb::CharacterTradeSummaryData* pSummary = Message.mutable_summary();
        pSummary->set_auction_fee(m_pStreamReader->readUInt16());
        const uint8_t count = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < count; ++index)
        {
            pSummary->add_error_messages(readString());
        }
        break;
    }
    default:
        break;
    }
}

} // namespace norva::protocol
