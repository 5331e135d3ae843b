// The market: entering it, the details and statistics of one object type, and the offer lists.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

enum EBrowseKind : uint8_t
{
    BrowseExpiredOffers = 1,
    BrowseActiveOffers = 2,
    BrowseSingleObject = 3,
};

// The detail rows of an object type, always all of them, in this order.
constexpr int AssetInfoRowCount = 22;

using TAssetInfoSetter = void (pb::MarketAssetInfo::*)(const std::string&);

const TAssetInfoSetter AssetInfoRows[AssetInfoRowCount] = {
    &pb::MarketAssetInfo::set_armor,
    &pb::MarketAssetInfo::set_attack,
    &pb::MarketAssetInfo::set_capacity,
    &pb::MarketAssetInfo::set_defence,
    &pb::MarketAssetInfo::set_description,
    &pb::MarketAssetInfo::set_expires_after,
    &pb::MarketAssetInfo::set_protection,
    &pb::MarketAssetInfo::set_minimum_level,
    &pb::MarketAssetInfo::set_minimum_magic_level,
    &pb::MarketAssetInfo::set_vocations,
    &pb::MarketAssetInfo::set_spell,
    &pb::MarketAssetInfo::set_skill_boost,
    &pb::MarketAssetInfo::set_charges,
    &pb::MarketAssetInfo::set_weapon_type,
    &pb::MarketAssetInfo::set_weight,
    &pb::MarketAssetInfo::set_imbuement_slots,
    &pb::MarketAssetInfo::set_magic_shield_capacity,
    &pb::MarketAssetInfo::set_cleave,
    &pb::MarketAssetInfo::set_damage_reflection,
    &pb::MarketAssetInfo::set_maximum_range_bonus,
    &pb::MarketAssetInfo::set_classification,
    &pb::MarketAssetInfo::set_tier,
};

} // namespace

void TProtobufServerMessageTranslator::readMarketEnter(pb::GameserverMessageMarketEnter& Message)
{
    Message.set_active_offer_count(m_pStreamReader->readUInt8());
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::UpgradeableAppearanceTypeAndCount* pObject = Message.add_depot_objects();
        readAppearanceTypeUpgradeable(*pObject->mutable_object());
        pObject->set_count(m_pStreamReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readMarketDetail(pb::GameserverMessageMarketDetail& Message)
{
    readAppearanceTypeUpgradeable(*Message.mutable_object_type());
    pb::MarketAssetInfo* pInfo = Message.mutable_asset_info();
    for (const TAssetInfoSetter setter : AssetInfoRows)
    {
        (pInfo->*setter)(readString());
    }
    const uint8_t buyDays = m_pStreamReader->readUInt8();
    for (uint8_t day = 0; day < buyDays; ++day)
    {
        readMarketTransactionStatisticsForOneDay(*Message.add_buy_statistics());
    }
    const uint8_t sellDays = m_pStreamReader->readUInt8();
    for (uint8_t day = 0; day < sellDays; ++day)
    {
        readMarketTransactionStatisticsForOneDay(*Message.add_sell_statistics());
    }
}

void TProtobufServerMessageTranslator::readMarketTransactionStatisticsForOneDay(
    pb::MarketTransactionStatisticsForOneDay& Day)
{
    Day.set_number_of_transactions(m_pStreamReader->readUInt32());
    Day.set_total_price(m_pStreamReader->readUInt64());
    Day.set_highest_price(m_pStreamReader->readUInt64());
    Day.set_lowest_price(m_pStreamReader->readUInt64());
}

void TProtobufServerMessageTranslator::readMarketBrowse(pb::GameserverMessageMarketBrowse& Message)
{
    const uint8_t kind = m_pStreamReader->readUInt8();
    Message.set_browse_type(static_cast<pb::MARKET_BROWSE_TYPE>(kind));
    // Every offer of a single-object list is of the browsed type; the other lists name the type
    // per offer, and an unknown list has none.
    pb::AppearanceTypeUpgradeable browsedType;
    browsedType.set_type_id(0);
    if (kind == BrowseSingleObject)
    {
        readAppearanceTypeUpgradeable(*Message.mutable_object_type());
        browsedType = Message.object_type();
    }
    // The counts are signed on the wire: one with the top bit set means an empty list. Each offer
    // is appended as it is read, so a count beyond the data costs no more memory than the data.
    const auto buyCount = static_cast<int32_t>(m_pStreamReader->readUInt32());
    for (int32_t index = 0; index < buyCount; ++index)
    {
        readMarketOffer(*Message.add_buy_offers(), kind, browsedType);
    }
    const auto sellCount = static_cast<int32_t>(m_pStreamReader->readUInt32());
    for (int32_t index = 0; index < sellCount; ++index)
    {
        readMarketOffer(*Message.add_sell_offers(), kind, browsedType);
    }
}

void TProtobufServerMessageTranslator::readMarketOffer(pb::MarketOffer& Offer, uint8_t BrowseKind,
                                                       const pb::AppearanceTypeUpgradeable& BrowsedType)
{
    pb::MarketOfferID* pId = Offer.mutable_offer_id();
    pId->set_termination_timestamp(m_pStreamReader->readUInt32());
    pId->set_termination_timestamp_unique_identifier(m_pStreamReader->readUInt16());
    const bool ownList = BrowseKind == BrowseExpiredOffers || BrowseKind == BrowseActiveOffers;
    if (ownList)
    {
        readAppearanceTypeUpgradeable(*Offer.mutable_object());
    }
    else
    {
        *Offer.mutable_object() = BrowsedType;
    }
    Offer.set_amount(m_pStreamReader->readUInt16());
    Offer.set_piece_price(m_pStreamReader->readUInt64());
    if (BrowseKind == BrowseExpiredOffers)
    {
        Offer.set_state(static_cast<pb::MARKET_OFFER>(m_pStreamReader->readUInt8()));
    }
    else if (!ownList)
    {
        Offer.set_bidder(readString());
    }
}

} // namespace norva::protocol
