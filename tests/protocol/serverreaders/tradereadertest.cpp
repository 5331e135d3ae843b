// Trader offers, player goods, trade sides and the character auction configuration.
#include "serverreaderharness.h"

#include "protobuf/protocol/charactertraderecords.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <gtest/gtest.h>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

pb::NPCOffer* addOffer(pb::GameserverMessageNPCOffer& Message, int TypeId, const char* Name)
{
    pb::NPCOffer* pOffer = Message.add_offers();
    pOffer->mutable_object()->set_appearance_type_id(TypeId);
    pOffer->set_name(Name);
    pOffer->set_weight(1050);
    pOffer->set_buy_price(100);
    pOffer->set_sell_price(40);
    return pOffer;
}

TEST(TradeReaders, npcOffersAlwaysCarryOneDataByte)
{
    pb::GameserverMessageNPCOffer expected;
    expected.set_npc_name("Al");
    expected.set_currency_object_type_id(0);
    expected.set_currency_name("");
    addOffer(expected, CumulativeTypeId, "a")->mutable_object()->MutableExtension(pb::cumulative_object)->set_count(5);
    addOffer(expected, LiquidTypeId, "b")->mutable_object()->MutableExtension(pb::liquid_object)->set_liquid_type(2);
    // Neither cumulative nor liquid: the byte is dropped. Container and upgradeable types read no
    // more than that byte either.
    addOffer(expected, 1000, "c");
    addOffer(expected, ContainerTypeId, "d");
    addOffer(expected, UpgradeableTypeId, "e");
    const char* const tail = " 1A040000 64000000 28000000";
    std::string hex = "7A 0200 416C 0000 0000 0500";
    hex += std::string(" D70B 05 0100 61") + tail;
    hex += std::string(" 3A0B 02 0100 62") + tail;
    hex += std::string(" E803 07 0100 63") + tail;
    hex += std::string(" 260B 01 0100 64") + tail;
    hex += std::string(" 070C 03 0100 65") + tail;
    expectReads(hex.c_str(), 122, expected);

    pb::GameserverMessageNPCOffer empty;
    empty.set_npc_name("");
    empty.set_currency_object_type_id(3043);
    empty.set_currency_name("x");
    expectReads("7A 0000 E30B 0100 78 0000", 122, empty);
}

TEST(TradeReaders, playerGoodsAndTradeSides)
{
    pb::GameserverMessagePlayerGoods goods;
    goods.add_goods()->set_type_id(1000);
    goods.mutable_goods(0)->set_count(7);
    expectReads("7B 0102030405060708 01 E803 07", 123, goods);

    pb::GameserverMessageOwnOffer own;
    own.set_player_name("Me");
    expectReads("7D 0200 4D65 00", 125, own);
    pb::GameserverMessageCounterOffer counter;
    counter.set_player_name("");
    counter.add_offered_objects()->set_appearance_type_id(ContainerTypeId);
    counter.add_offered_objects()->set_appearance_type_id(CumulativeTypeId);
    counter.mutable_offered_objects(1)->MutableExtension(pb::cumulative_object)->set_count(3);
    expectReads("7E 0000 02 260B 00 00 D70B 03", 126, counter);
}

TEST(TradeReaders, characterTradeConfigurationBlocks)
{
    pb::GameserverMessageCharacterTradeConfiguration base;
    base.set_data_type(static_cast<pb::CharacterTradeDataType>(0));
    pb::CharacterTradeBaseData* pBase = base.mutable_base_data();
    pBase->set_character_name("C");
    pBase->set_level(100);
    pBase->set_vocation(static_cast<pb::VOCATION>(4));
    pBase->set_is_promoted(true);
    pBase->mutable_outfit()->set_object_type_id(1000);
    pBase->set_world_type(static_cast<pb::WORLD_TYPE>(1));
    pBase->set_minimum_auction_end(1);
    pBase->set_maximum_auction_end(2);
    pBase->set_minimum_minimum_bid(3);
    pBase->add_sell_conditions()->set_description("ok");
    pBase->mutable_sell_conditions(0)->set_is_fulfilled(true);
    expectReads("80 00 0100 43 6400 0E 0000 E803 01 01000000 02000000 0300 01 0200 6F6B 01", 128, base);

    for (int type : {1, 2})
    {
        pb::GameserverMessageCharacterTradeConfiguration items;
        items.set_data_type(static_cast<pb::CharacterTradeDataType>(type));
        pb::HighlightsItem* pUpgradeable = items.mutable_highlights_items()->add_items();
        pUpgradeable->set_type_id(UpgradeableTypeId);
        pUpgradeable->set_upgrade_tier(2);
        pUpgradeable->set_amount(1);
        pb::HighlightsItem* pPlain = items.mutable_highlights_items()->add_items();
        pPlain->set_type_id(1000);
        pPlain->set_amount(70000);
        expectReads(("80 0" + std::to_string(type) + " 0200 070C 02 01000000 E803 70110100").c_str(), 128, items);
    }

    pb::GameserverMessageCharacterTradeConfiguration textual;
    textual.set_data_type(static_cast<pb::CharacterTradeDataType>(3));
    pb::HighlightsCategoryTextual* pCategory = textual.mutable_highlights_textual()->add_categories();
    pCategory->set_category(static_cast<pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY>(2));
    pCategory->set_name("N");
    pCategory->add_highlights()->set_highlight_id(9);
    pCategory->mutable_highlights(0)->set_text("t");
    expectReads("80 03 01 02 0100 4E 0100 0900 0100 74", 128, textual);

    pb::GameserverMessageCharacterTradeConfiguration summary;
    summary.set_data_type(static_cast<pb::CharacterTradeDataType>(4));
    summary.mutable_summary()->set_auction_fee(50);
    expectReads("80 04 3200 00", 128, summary);

    pb::GameserverMessageCharacterTradeConfiguration other;
    other.set_data_type(static_cast<pb::CharacterTradeDataType>(5));
    expectReads("80 05", 128, other);
}

} // namespace
