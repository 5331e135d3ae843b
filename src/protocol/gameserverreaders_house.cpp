// The cyclopedia's houses: the result of a house action, the character's house information and
// the current state of houses.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_house.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

enum EHouseState : uint8_t
{
    HouseAuctioned = 0,
    HouseUnoccupied = 1,
    HouseRented = 2,
    HouseTransferPending = 3,
    HouseMoveOutPending = 4,
};

constexpr uint8_t HouseActionBid = 1;
constexpr uint8_t HouseActionSucceeded = 0;

} // namespace

void TProtobufServerMessageTranslator::readCyclopediaHouseActionResult(
    pb::GameserverMessageCyclopediaHouseActionResult& Message)
{
    Message.set_house_id(m_pStreamReader->readUInt32());
    const uint8_t action = m_pStreamReader->readUInt8();
    Message.set_action(static_cast<pb::HOUSE_ACTION>(action));
    const uint8_t result = m_pStreamReader->readUInt8();
    Message.set_result(result);
    if (action == HouseActionBid && result == HouseActionSucceeded)
    {
        Message.set_outbidden(m_pStreamReader->readBool());
    }
}

void TProtobufServerMessageTranslator::readCyclopediaStaticHouseData(
    pb::GameserverMessageCyclopediaStaticHouseData& Message)
{
    Message.set_character_house_value(m_pStreamReader->readUInt32());
    Message.set_character_house_byte_1(m_pStreamReader->readUInt8());
    Message.set_character_house_byte_2(m_pStreamReader->readUInt8());
    Message.set_character_house_byte_3(m_pStreamReader->readUInt8());
    Message.set_house_limit_1(m_pStreamReader->readUInt8());
    Message.set_house_limit_2(m_pStreamReader->readUInt8());
    Message.set_house_limit_3(m_pStreamReader->readUInt8());
    const uint8_t firstCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < firstCount; ++index)
    {
        Message.add_house_ids_flag_0(m_pStreamReader->readUInt32());
    }
    const uint16_t secondCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < secondCount; ++index)
    {
        Message.add_house_ids_flag_1(m_pStreamReader->readUInt32());
    }
}

void TProtobufServerMessageTranslator::readCyclopediaCurrentHouseData(
    pb::GameserverMessageCyclopediaCurrentHouseData& Message)
{
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        readHouseData(*Message.add_houses());
    }
}

void TProtobufServerMessageTranslator::readHouseData(pb::HouseData& House)
{
    House.set_house_id(m_pStreamReader->readUInt32());
    House.set_is_rentable(m_pStreamReader->readBool());
    const uint8_t state = m_pStreamReader->readUInt8();
    House.set_state(static_cast<pb::HOUSE_STATE>(state));
    if (state == HouseAuctioned)
    {
        House.set_highest_bidder_name(readString());
        const bool ownLimit = m_pStreamReader->readBool();
        House.set_own_bid_limit_set(ownLimit);
        House.set_disable_bid_reason(m_pStreamReader->readUInt8());
        // Nobody has bid yet: no end time and no highest bid.
        if (!House.highest_bidder_name().empty())
        {
            House.set_auction_end(m_pStreamReader->readUInt32());
            House.set_highest_bid(m_pStreamReader->readUInt64());
        }
        if (ownLimit)
        {
            House.set_own_bid_limit(m_pStreamReader->readUInt64());
        }
        return;
    }
    if (state != HouseRented && state != HouseTransferPending && state != HouseMoveOutPending)
    {
        // Unoccupied, or a state this client does not know: nothing follows.
        return;
    }
    // Transfer and move-out pending houses are rented houses with more data.
    House.set_renter_name(readString());
    House.set_paid_until(m_pStreamReader->readUInt32());
    const bool ownHouse = m_pStreamReader->readBool();
    House.set_is_own_house(ownHouse);
    if (ownHouse)
    {
        House.set_disable_move_out_reason(m_pStreamReader->readUInt8());
        House.set_disable_transfer_reason(m_pStreamReader->readUInt8());
    }
    if (state == HouseTransferPending)
    {
        House.set_transfer_time(m_pStreamReader->readUInt32());
        House.set_new_owner_name(readString());
        House.set_has_new_owner_accepted(m_pStreamReader->readBool());
        House.set_transfer_price(m_pStreamReader->readUInt64());
        const bool offeredToMe = m_pStreamReader->readBool();
        House.set_is_house_offered_to_me(offeredToMe);
        if (offeredToMe)
        {
            House.set_disable_accept_transfer_reason(m_pStreamReader->readUInt8());
            House.set_disable_reject_transfer_reason(m_pStreamReader->readUInt8());
        }
        if (ownHouse)
        {
            House.set_disable_cancel_transfer_reason(m_pStreamReader->readUInt8());
        }
    }
    else if (state == HouseMoveOutPending)
    {
        House.set_move_out_time(m_pStreamReader->readUInt32());
        if (ownHouse)
        {
            House.set_disable_cancel_move_out_reason(m_pStreamReader->readUInt8());
        }
    }
}

} // namespace norva::protocol
