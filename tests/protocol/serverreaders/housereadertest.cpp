// House action results, the character's house information and the state of houses.
#include "serverreaderharness.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_house.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

constexpr int HouseActionResultType = 195;
constexpr int StaticHouseDataType = 198;
constexpr int CurrentHouseDataType = 199;

void fillRented(pb::HouseData& House, int State, bool Own)
{
    House.set_house_id(0x1234);
    House.set_is_rentable(true);
    House.set_state(static_cast<pb::HOUSE_STATE>(State));
    House.set_renter_name("R");
    House.set_paid_until(16);
    House.set_is_own_house(Own);
    if (Own)
    {
        House.set_disable_move_out_reason(3);
        House.set_disable_transfer_reason(4);
    }
}

} // namespace

TEST(HouseReaders, actionResultReadsTheOutbidFlagOnlyForASuccessfulBid)
{
    struct Case
    {
        const char* hex;
        int action;
        int result;
        int outbidden; // -1: absent
    };
    const Case cases[] = {
        {"C3 2A000000 01 00 01", 1, 0, 1}, {"C3 2A000000 01 00 00", 1, 0, 0}, {"C3 2A000000 01 03", 1, 3, -1},
        {"C3 2A000000 02 00", 2, 0, -1},   {"C3 2A000000 09 00", 9, 0, -1},
    };
    for (const Case& c : cases)
    {
        pb::GameserverMessageCyclopediaHouseActionResult expected;
        // The id comes first on the wire though it is the second field.
        expected.set_house_id(42);
        expected.set_action(static_cast<pb::HOUSE_ACTION>(c.action));
        expected.set_result(c.result);
        if (c.outbidden >= 0)
        {
            expected.set_outbidden(c.outbidden != 0);
        }
        expectReads(c.hex, HouseActionResultType, expected);
    }
}

TEST(HouseReaders, staticHouseDataWithBothIdListCounts)
{
    pb::GameserverMessageCyclopediaStaticHouseData expected;
    expected.set_character_house_value(0x01020304);
    expected.set_character_house_byte_1(2);
    expected.set_character_house_byte_2(3);
    expected.set_character_house_byte_3(4);
    expected.set_house_limit_1(5);
    expected.set_house_limit_2(6);
    expected.set_house_limit_3(255);
    expected.add_house_ids_flag_0(10);
    expected.add_house_ids_flag_0(11);
    expected.add_house_ids_flag_1(0xFFFFFFFF);
    // A uint8 count for the first list, a uint16 count for the second.
    expectReads("C6 04030201 02 03 04 05 06 FF 02 0A000000 0B000000 0100 FFFFFFFF", StaticHouseDataType, expected);

    pb::GameserverMessageCyclopediaStaticHouseData noIds = expected;
    noIds.clear_house_ids_flag_0();
    noIds.clear_house_ids_flag_1();
    expectReads("C6 04030201 02 03 04 05 06 FF 00 0000", StaticHouseDataType, noIds);
}

TEST(HouseReaders, houseStateAndFlagsDecideTheFieldsOfARecord)
{
    struct Case
    {
        const char* name;
        const char* hex;
        std::function<void(pb::HouseData&)> fill;
    };
    const Case cases[] = {
        {"auctioned, no bids, no own limit", "3412 0000 01 00 0000 00 00",
         [](pb::HouseData& h)
         {
             h.set_house_id(0x1234);
             h.set_is_rentable(true);
             h.set_state(pb::HOUSE_STATE_AUCTIONED);
             h.set_highest_bidder_name("");
             h.set_own_bid_limit_set(false);
             h.set_disable_bid_reason(0);
         }},
        {"auctioned, bidder and own limit", "3412 0000 00 00 0100 41 01 07 E8030000 1027000000000000 2030000000000000",
         [](pb::HouseData& h)
         {
             h.set_house_id(0x1234);
             h.set_is_rentable(false);
             h.set_state(pb::HOUSE_STATE_AUCTIONED);
             h.set_highest_bidder_name("A");
             h.set_own_bid_limit_set(true);
             h.set_disable_bid_reason(7);
             h.set_auction_end(1000);
             h.set_highest_bid(10000);
             h.set_own_bid_limit(12320);
         }},
        {"auctioned, no bids, own limit", "3412 0000 01 00 0000 01 00 2030000000000000",
         [](pb::HouseData& h)
         {
             h.set_house_id(0x1234);
             h.set_is_rentable(true);
             h.set_state(pb::HOUSE_STATE_AUCTIONED);
             h.set_highest_bidder_name("");
             h.set_own_bid_limit_set(true);
             h.set_disable_bid_reason(0);
             h.set_own_bid_limit(12320);
         }},
        {"auctioned, bidder, no own limit", "3412 0000 01 00 0100 41 00 00 E8030000 1027000000000000",
         [](pb::HouseData& h)
         {
             h.set_house_id(0x1234);
             h.set_is_rentable(true);
             h.set_state(pb::HOUSE_STATE_AUCTIONED);
             h.set_highest_bidder_name("A");
             h.set_own_bid_limit_set(false);
             h.set_disable_bid_reason(0);
             h.set_auction_end(1000);
             h.set_highest_bid(10000);
         }},
        {"unoccupied", "3412 0000 01 01",
         [](pb::HouseData& h)
         {
             h.set_house_id(0x1234);
             h.set_is_rentable(true);
             h.set_state(pb::HOUSE_STATE_UNOCCUPIED);
         }},
        {"rented by another player", "3412 0000 01 02 0100 52 10000000 00",
         [](pb::HouseData& h) { fillRented(h, 2, false); }},
        {"rented by the player", "3412 0000 01 02 0100 52 10000000 01 03 04",
         [](pb::HouseData& h) { fillRented(h, 2, true); }},
        {"transfer of another player's house offered to the player",
         "3412 0000 01 03 0100 52 10000000 00 20000000 0100 4E 01 0500000000000000 01 05 06",
         [](pb::HouseData& h)
         {
             fillRented(h, 3, false);
             h.set_transfer_time(32);
             h.set_new_owner_name("N");
             h.set_has_new_owner_accepted(true);
             h.set_transfer_price(5);
             h.set_is_house_offered_to_me(true);
             h.set_disable_accept_transfer_reason(5);
             h.set_disable_reject_transfer_reason(6);
         }},
        {"transfer of the player's own house to someone else",
         "3412 0000 01 03 0100 52 10000000 01 03 04 20000000 0100 4E 00 0500000000000000 00 08",
         [](pb::HouseData& h)
         {
             fillRented(h, 3, true);
             h.set_transfer_time(32);
             h.set_new_owner_name("N");
             h.set_has_new_owner_accepted(false);
             h.set_transfer_price(5);
             h.set_is_house_offered_to_me(false);
             h.set_disable_cancel_transfer_reason(8);
         }},
        {"transfer of the player's own house offered to the player",
         "3412 0000 01 03 0100 52 10000000 01 03 04 20000000 0100 4E 00 0500000000000000 01 05 06 08",
         [](pb::HouseData& h)
         {
             fillRented(h, 3, true);
             h.set_transfer_time(32);
             h.set_new_owner_name("N");
             h.set_has_new_owner_accepted(false);
             h.set_transfer_price(5);
             h.set_is_house_offered_to_me(true);
             h.set_disable_accept_transfer_reason(5);
             h.set_disable_reject_transfer_reason(6);
             h.set_disable_cancel_transfer_reason(8);
         }},
        {"move-out of the player's own house", "3412 0000 01 04 0100 52 10000000 01 03 04 40000000 09",
         [](pb::HouseData& h)
         {
             fillRented(h, 4, true);
             h.set_move_out_time(64);
             h.set_disable_cancel_move_out_reason(9);
         }},
        {"move-out of another player's house", "3412 0000 01 04 0100 52 10000000 00 40000000",
         [](pb::HouseData& h)
         {
             fillRented(h, 4, false);
             h.set_move_out_time(64);
         }},
        {"unknown state", "3412 0000 01 05",
         [](pb::HouseData& h)
         {
             h.set_house_id(0x1234);
             h.set_is_rentable(true);
             h.set_state(static_cast<pb::HOUSE_STATE>(5));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pb::GameserverMessageCyclopediaCurrentHouseData expected;
        c.fill(*expected.add_houses());
        expectReads((std::string("C7 0100 ") + c.hex).c_str(), CurrentHouseDataType, expected);
    }
    // An auctioned house without bids and without own limit is ten bytes.
    EXPECT_EQ(hexBytes(cases[0].hex).size(), 10);
}

TEST(HouseReaders, currentHouseDataListsHousesInWireOrder)
{
    expectReads("C7 0000", CurrentHouseDataType, pb::GameserverMessageCyclopediaCurrentHouseData());

    // A state this client does not know ends its record; the next bytes are the next house.
    pb::GameserverMessageCyclopediaCurrentHouseData expected;
    pb::HouseData* pHouse = expected.add_houses();
    pHouse->set_house_id(1);
    pHouse->set_is_rentable(false);
    pHouse->set_state(static_cast<pb::HOUSE_STATE>(200));
    pHouse = expected.add_houses();
    pHouse->set_house_id(2);
    pHouse->set_is_rentable(true);
    pHouse->set_state(pb::HOUSE_STATE_UNOCCUPIED);
    fillRented(*expected.add_houses(), 2, false);
    expectReads("C7 0300 01000000 00 C8 02000000 01 01 3412 0000 01 02 0100 52 10000000 00", CurrentHouseDataType,
                expected);

    // A house cut off inside its record: the bidder's name says more follows.
    expectReadFails("C7 0100 01000000 01 00 0100 41 00 00 E8030000", "not enough bytes (8) available at position 18");
}
