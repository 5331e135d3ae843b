// Market messages: entering, details with statistics, and the three kinds of offer lists.
#include "serverreaderharness.h"
#include "wirehex.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;
using namespace norva::test::wire;

namespace
{

constexpr int MarketEnter = 246;
constexpr int MarketLeave = 247;
constexpr int MarketDetail = 248;
constexpr int MarketBrowse = 249;

void setType(pb::AppearanceTypeUpgradeable& Type, uint32_t TypeId, int Tier = -1)
{
    Type.set_type_id(TypeId);
    if (Tier >= 0)
    {
        Type.set_tier(static_cast<uint32_t>(Tier));
    }
}

} // namespace

TEST(MarketReaders, enterReadsTheTierOnlyAfterUpgradeableTypes)
{
    pb::GameserverMessageMarketEnter enter;
    enter.set_active_offer_count(3);
    pb::UpgradeableAppearanceTypeAndCount* pPlain = enter.add_depot_objects();
    setType(*pPlain->mutable_object(), PlainTypeId);
    pPlain->set_count(7);
    // An upgradeable type has its tier byte also when the tier is 0.
    pb::UpgradeableAppearanceTypeAndCount* pUpgradeable = enter.add_depot_objects();
    setType(*pUpgradeable->mutable_object(), UpgradeableTypeId, 0);
    pUpgradeable->set_count(65535);
    expectReads(("F6 03 0200 " + u16(PlainTypeId) + u16(7) + u16(UpgradeableTypeId) + "00 FFFF").c_str(), MarketEnter,
                enter);

    pb::GameserverMessageMarketEnter empty;
    empty.set_active_offer_count(0);
    expectReads("F6 00 0000", MarketEnter, empty);

    // Leaving is the opcode alone: the next byte is the next message.
    TServerReaderHarness harness(hexBytes("F7 F7"));
    EXPECT_TRUE(harness.next()->HasExtension(pb::GameserverMessageMarketLeave::extension));
    EXPECT_EQ(harness.position(), 1);
    EXPECT_EQ(harness.next()->message_type(), MarketLeave);
    EXPECT_TRUE(harness.atEnd());
}

TEST(MarketReaders, detailHasAlwaysTheTwentyTwoRowsInOrderAndBothStatistics)
{
    // Each row a different letter, so a row read into the wrong field shows.
    std::string rows;
    for (char letter = 'a'; letter < 'a' + 22; ++letter)
    {
        rows += str16(std::string(1, letter));
    }
    pb::GameserverMessageMarketDetail detail;
    setType(*detail.mutable_object_type(), UpgradeableTypeId, 2);
    pb::MarketAssetInfo* pInfo = detail.mutable_asset_info();
    pInfo->set_armor("a");
    pInfo->set_attack("b");
    pInfo->set_capacity("c");
    pInfo->set_defence("d");
    pInfo->set_description("e");
    pInfo->set_expires_after("f");
    pInfo->set_protection("g");
    pInfo->set_minimum_level("h");
    pInfo->set_minimum_magic_level("i");
    pInfo->set_vocations("j");
    pInfo->set_spell("k");
    pInfo->set_skill_boost("l");
    pInfo->set_charges("m");
    pInfo->set_weapon_type("n");
    pInfo->set_weight("o");
    pInfo->set_imbuement_slots("p");
    pInfo->set_magic_shield_capacity("q");
    pInfo->set_cleave("r");
    pInfo->set_damage_reflection("s");
    pInfo->set_maximum_range_bonus("t");
    pInfo->set_classification("u");
    pInfo->set_tier("v");
    pb::MarketTransactionStatisticsForOneDay* pBuy = detail.add_buy_statistics();
    pBuy->set_number_of_transactions(5);
    pBuy->set_total_price(0x0102030405060708ULL);
    pBuy->set_highest_price(900);
    pBuy->set_lowest_price(100);
    for (uint32_t day = 0; day < 2; ++day)
    {
        pb::MarketTransactionStatisticsForOneDay* pSell = detail.add_sell_statistics();
        pSell->set_number_of_transactions(day);
        pSell->set_total_price(0);
        pSell->set_highest_price(0);
        pSell->set_lowest_price(0);
    }
    const std::string zeroDay = u64(0) + u64(0) + u64(0);
    expectReads(("F8 " + u16(UpgradeableTypeId) + "02 " + rows + "01 " + u32(5) + u64(0x0102030405060708ULL) +
                 u64(900) + u64(100) + "02 " + u32(0) + zeroDay + u32(1) + zeroDay)
                    .c_str(),
                MarketDetail, detail);

    // Empty rows are rows too: a non-upgradeable type, 22 empty texts, no statistics.
    pb::GameserverMessageMarketDetail blank;
    setType(*blank.mutable_object_type(), PlainTypeId);
    pb::MarketAssetInfo* pBlank = blank.mutable_asset_info();
    // Every row present and empty.
    for (const auto row : {&pb::MarketAssetInfo::mutable_armor,
                           &pb::MarketAssetInfo::mutable_attack,
                           &pb::MarketAssetInfo::mutable_capacity,
                           &pb::MarketAssetInfo::mutable_defence,
                           &pb::MarketAssetInfo::mutable_description,
                           &pb::MarketAssetInfo::mutable_expires_after,
                           &pb::MarketAssetInfo::mutable_protection,
                           &pb::MarketAssetInfo::mutable_minimum_level,
                           &pb::MarketAssetInfo::mutable_minimum_magic_level,
                           &pb::MarketAssetInfo::mutable_vocations,
                           &pb::MarketAssetInfo::mutable_spell,
                           &pb::MarketAssetInfo::mutable_skill_boost,
                           &pb::MarketAssetInfo::mutable_charges,
                           &pb::MarketAssetInfo::mutable_weapon_type,
                           &pb::MarketAssetInfo::mutable_weight,
                           &pb::MarketAssetInfo::mutable_imbuement_slots,
                           &pb::MarketAssetInfo::mutable_magic_shield_capacity,
                           &pb::MarketAssetInfo::mutable_cleave,
                           &pb::MarketAssetInfo::mutable_damage_reflection,
                           &pb::MarketAssetInfo::mutable_maximum_range_bonus,
                           &pb::MarketAssetInfo::mutable_classification,
                           &pb::MarketAssetInfo::mutable_tier})
    {
        (pBlank->*row)();
    }
    std::string emptyRows;
    for (int row = 0; row < 22; ++row)
    {
        emptyRows += "0000 ";
    }
    expectReads(("F8 " + u16(PlainTypeId) + emptyRows + "00 00").c_str(), MarketDetail, blank);

    // With 21 rows the counts are taken as the last row's length.
    expectReadFails(("F8 " + u16(PlainTypeId) + emptyRows.substr(5) + "00 00").c_str(),
                    "not enough bytes (1) available at position 47");
}

TEST(MarketReaders, browseKindsDecideTheOfferLayout)
{
    struct Case
    {
        const char* name;
        uint8_t kind;
        // After the kind byte and before the counts.
        std::string head;
        // One offer on the wire, its id and amount and price left out.
        std::string offerType;
        std::string offerTail;
        std::function<void(pb::GameserverMessageMarketBrowse&, pb::MarketOffer&)> fill;
    };
    const Case cases[] = {
        {"history: type per offer, a state byte, no name", 1, "", u16(UpgradeableTypeId) + "04 ", "02 ",
         [](pb::GameserverMessageMarketBrowse&, pb::MarketOffer& offer)
         {
             setType(*offer.mutable_object(), UpgradeableTypeId, 4);
             offer.set_state(pb::MARKET_OFFER_EXPIRED);
         }},
        {"own offers: type per offer, nothing more", 2, "", u16(PlainTypeId), "",
         [](pb::GameserverMessageMarketBrowse&, pb::MarketOffer& offer)
         { setType(*offer.mutable_object(), PlainTypeId); }},
        {"one upgradeable type: its type and tier on every offer, a name", 3, u16(UpgradeableTypeId) + "03 ", "",
         str16("Bidder"),
         [](pb::GameserverMessageMarketBrowse& browse, pb::MarketOffer& offer)
         {
             setType(*browse.mutable_object_type(), UpgradeableTypeId, 3);
             setType(*offer.mutable_object(), UpgradeableTypeId, 3);
             offer.set_bidder("Bidder");
         }},
        {"one plain type: no tier anywhere", 3, u16(PlainTypeId), "", str16(""),
         [](pb::GameserverMessageMarketBrowse& browse, pb::MarketOffer& offer)
         {
             setType(*browse.mutable_object_type(), PlainTypeId);
             setType(*offer.mutable_object(), PlainTypeId);
             offer.set_bidder("");
         }},
        {"unknown kind: no type on the wire, type 0, a name", 7, "", "", str16("X"),
         [](pb::GameserverMessageMarketBrowse&, pb::MarketOffer& offer)
         {
             setType(*offer.mutable_object(), 0);
             offer.set_bidder("X");
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pb::GameserverMessageMarketBrowse browse;
        browse.set_browse_type(static_cast<pb::MARKET_BROWSE_TYPE>(c.kind));
        // No buy offers (the count's top bit makes it negative), then two sell offers.
        for (uint32_t index = 0; index < 2; ++index)
        {
            pb::MarketOffer* pOffer = browse.add_sell_offers();
            pOffer->mutable_offer_id()->set_termination_timestamp(1700000000 + index);
            pOffer->mutable_offer_id()->set_termination_timestamp_unique_identifier(index);
            c.fill(browse, *pOffer);
            pOffer->set_amount(10);
            pOffer->set_piece_price(0xFFFFFFFFFFULL);
        }
        std::string offers;
        for (uint32_t index = 0; index < 2; ++index)
        {
            offers += u32(1700000000 + index) + u16(index) + c.offerType + u16(10) + u64(0xFFFFFFFFFFULL) + c.offerTail;
        }
        expectReads(("F9 " + u8(c.kind) + c.head + "00000080 " + u32(2) + offers).c_str(), MarketBrowse, browse);
    }
}

TEST(MarketReaders, browseCountsAreSigned)
{
    pb::GameserverMessageMarketBrowse browse;
    browse.set_browse_type(pb::ACTIVE_OFFER);
    // The largest negative and -1 are both empty lists; nothing else follows.
    expectReads("F9 02 00000080 FFFFFFFF", MarketBrowse, browse);
    expectReads("F9 02 00000000 00000000", MarketBrowse, browse);
    // The largest positive count is read as offers until the data ends.
    expectReadFails("F9 02 FFFFFF7F", "not enough bytes (4) available at position 6");
}
