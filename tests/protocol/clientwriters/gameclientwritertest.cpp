// Wire layouts of the client messages, byte for byte.
#include "clientwriterfixture.h"

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_friends.pb.h"
#include "protobuf/protocol/gameclient_loot.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameclient_vip.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"

namespace norva::test
{
namespace
{

using namespace norva::protobuf::protocol;

void setMapPosition(ObjectPosition* Position, uint32_t X, uint32_t Y, uint32_t Z, uint32_t StackPosition)
{
    WorldmapObjectPosition* map = Position->mutable_worldmap_position();
    map->mutable_coordinate()->set_x(X);
    map->mutable_coordinate()->set_y(Y);
    map->mutable_coordinate()->set_z(Z);
    map->set_stack_position(StackPosition);
}

TEST_F(ClientWriterTest, MovementAndCombat)
{
    GameclientMessageGoPath path;
    for (STEP_DIRECTION step : {STEP_DIRECTION_NORTH, STEP_DIRECTION_EAST, STEP_DIRECTION_EAST})
    {
        path.add_steps(step);
    }
    EXPECT_EQ(hexOf(bytesOf(path)), "64 03 03 01 01");
    EXPECT_EQ(hexOf(bytesOf(GameclientMessageGoPath())), "64 00");

    GameclientMessageTeleport teleport;
    teleport.mutable_destination_coordinate()->set_x(32000);
    teleport.mutable_destination_coordinate()->set_y(31000);
    teleport.mutable_destination_coordinate()->set_z(7);
    EXPECT_EQ(hexOf(bytesOf(teleport)), "73 00 7d 18 79 07");

    GameclientMessageAttack attack;
    attack.set_creature_id(0x10000001);
    attack.set_echo_id(0x10000001);
    EXPECT_EQ(hexOf(bytesOf(attack)), "a1 01 00 00 10 01 00 00 10");
    EXPECT_EQ(hexOf(bytesOf(GameclientMessageAttack())), "a1 00 00 00 00 00 00 00 00");

    // The attack mode's schema default is offensive (1).
    GameclientMessageSetTactics tactics;
    tactics.set_secure_mode_enabled(true);
    tactics.set_pvp_mode(TACTICS_PVP_MODE_RED_FIST);
    EXPECT_EQ(hexOf(bytesOf(tactics)), "a0 01 00 01 03");
}

TEST_F(ClientWriterTest, ObjectsAndContainers)
{
    GameclientMessageLook look;
    setMapPosition(look.mutable_object_position(), 32000, 31000, 7, 2);
    look.mutable_object_identifier()->set_type_id(100);
    EXPECT_EQ(hexOf(bytesOf(look)), "8c 00 7d 18 79 07 64 00 02");

    GameclientMessageMoveObject move;
    move.mutable_source_position()->mutable_inventory_position()->set_slot(static_cast<INVENTORY_POSITION>(3));
    move.mutable_object_identifier()->set_type_id(3031);
    move.mutable_destination_position()->mutable_container_position()->set_container_id(2);
    move.mutable_destination_position()->mutable_container_position()->set_slot_index(0);
    move.set_count(5);
    EXPECT_EQ(hexOf(bytesOf(move)), "78 ff ff 03 00 00 d7 0b 03 ff ff 42 00 00 05");

    GameclientMessageUseObject use;
    setMapPosition(use.mutable_object_position(), 1, 2, 3, 4);
    use.mutable_object_identifier()->set_type_id(5);
    EXPECT_EQ(hexOf(bytesOf(use)), "82 01 00 02 00 03 05 00 04 00");
    use.set_container_id(7);
    EXPECT_EQ(hexOf(bytesOf(use)), "82 01 00 02 00 03 05 00 04 07");

    GameclientMessageSeekInContainer seek;
    seek.set_container_id(0x103);
    seek.set_index(0x10203);
    EXPECT_EQ(hexOf(bytesOf(seek)), "cc 03 03 02");
}

TEST_F(ClientWriterTest, LootStashAndInspection)
{
    GameclientMessageLootContainer fallback;
    fallback.set_action(LOOT_CONTAINER_FALLBACK);
    fallback.set_use_main_backpack_as_fallback(true);
    EXPECT_EQ(hexOf(bytesOf(fallback)), "90 03 01");

    GameclientMessageLootContainer select;
    select.set_action(LOOT_CONTAINER_SELECT);
    select.set_object_category(static_cast<CATEGORY>(4));
    setMapPosition(select.mutable_object_position(), 10, 20, 7, 1);
    select.mutable_object_identifier()->set_type_id(0x0102);
    EXPECT_EQ(hexOf(bytesOf(select)), "90 00 04 0a 00 14 00 07 02 01 01");
    GameclientMessageLootContainer clear;
    clear.set_action(LOOT_CONTAINER_CLEAR);
    clear.set_object_category(static_cast<CATEGORY>(4));
    EXPECT_EQ(hexOf(bytesOf(clear)), "90 01 04");

    GameclientMessageStashAction retrieve;
    retrieve.set_action(STASH_ACTION_RETRIEVE);
    retrieve.mutable_object_identifier()->set_type_id(0x0203);
    retrieve.set_count(70000);
    retrieve.set_retrieve_source(STASH_RETRIEVE_SOURCE_DEPOT_SEARCH);
    EXPECT_EQ(hexOf(bytesOf(retrieve)), "28 03 03 02 70 11 01 00 01");

    GameclientMessageInspectPlayer inspect;
    inspect.set_creature_id(9);
    for (INSPECT_PLAYER_COMMAND command :
         {INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL, INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL})
    {
        inspect.set_command(command);
        EXPECT_EQ(bytesOf(inspect), QByteArray(1, '\xce') + QByteArray(1, static_cast<char>(command)));
    }
    inspect.set_command(INSPECT_PLAYER_COMMAND_INSPECT);
    EXPECT_EQ(hexOf(bytesOf(inspect)), "ce 04 09 00 00 00");

    GameclientMessageInspectObject trade;
    trade.set_location(LOCATION_IDENTIFIER_SAFE_TRADE);
    trade.set_trade_side(TRADE_SIDE_COUNTER_OFFER);
    trade.set_index(3);
    EXPECT_EQ(hexOf(bytesOf(trade)), "cd 02 01 03");
}

TEST_F(ClientWriterTest, ListsCutByTheirCountKeepTheCutAndOthersAreRefused)
{
    GameclientMessageGetObjectInfo info;
    for (int index = 0; index < 256; ++index)
    {
        info.add_objects()->set_type_id(7);
    }
    EXPECT_EQ(hexOf(bytesOf(info)), "f3 00");
    info.add_objects()->set_type_id(8);
    EXPECT_EQ(hexOf(bytesOf(info)), "f3 01 07 00 00");

    // The complete tracked set: 255 ids fit the count byte, one more is refused rather than cut
    // (256 would go out as an empty set, 300 as the first 44 ids).
    GameclientMessageTrackQuestflags quests;
    for (int index = 0; index < 255; ++index)
    {
        quests.add_questflag_ids(static_cast<uint32_t>(index + 0x10000));
    }
    const QByteArray questBytes = bytesOf(quests);
    ASSERT_EQ(questBytes.size(), 2 + 255 * 2);
    EXPECT_EQ(hexOf(questBytes.left(6)), "d0 ff 00 00 01 00") << "ids keep their low 16 bits";
    EXPECT_EQ(hexOf(questBytes.right(2)), "fe 00");
    for (const int size : {256, 300})
    {
        while (quests.questflag_ids_size() < size)
        {
            quests.add_questflag_ids(static_cast<uint32_t>(quests.questflag_ids_size()));
        }
        EXPECT_THROW(bytesOf(quests), std::length_error) << size;
    }

    GameclientMessageQuickLootBlackWhitelist list;
    for (int index = 0; index < 65536; ++index)
    {
        list.add_object_type_ids(1);
    }
    EXPECT_THROW(bytesOf(list), std::length_error);
    list.mutable_object_type_ids()->RemoveLast();
    EXPECT_EQ(bytesOf(list).size(), 1 + 1 + 2 + 65535 * 2);

    GameclientMessageEditBuddy buddy;
    for (int index = 0; index < 256; ++index)
    {
        buddy.mutable_buddy()->add_group_ids(1);
    }
    EXPECT_THROW(bytesOf(buddy), std::length_error);
}

TEST_F(ClientWriterTest, TalkModes)
{
    struct TCase
    {
        CHATMESSAGE_MODE mode;
        const char* expected;
    };
    const TCase cases[] = {
        {CHATMESSAGE_MODE_CHANNEL, "96 07 05 00 02 00 68 69"},
        {CHATMESSAGE_MODE_GAMEMASTER_CHANNEL, "96 0e 05 00 02 00 68 69"},
        {CHATMESSAGE_MODE_PRIVATE_TO, "96 05 03 00 42 6f 62 02 00 68 69"},
        {CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO, "96 10 03 00 42 6f 62 02 00 68 69"},
        {CHATMESSAGE_MODE_SAY, "96 01 02 00 68 69"},
    };
    for (const TCase& testCase : cases)
    {
        GameclientMessageTalk talk;
        talk.set_mode(testCase.mode);
        talk.set_channel_id(5);
        talk.set_recipient("Bob");
        talk.set_text("hi");
        EXPECT_EQ(hexOf(bytesOf(talk)), testCase.expected) << testCase.mode;
    }
}

TEST_F(ClientWriterTest, SocialMessages)
{
    EXPECT_EQ(hexOf(bytesOf(GameclientMessageBuddyGroup())), "df");
    GameclientMessageBuddyGroup edit;
    edit.mutable_edit()->set_group_id(0x102);
    edit.mutable_edit()->set_name("A");
    EXPECT_EQ(hexOf(bytesOf(edit)), "df 02 02 01 00 41");

    GameclientMessageFriendSystemAction badges;
    badges.set_action(FRIENDSYSTEM_ACTION_LOADBADGES);
    badges.set_account_id(5);
    EXPECT_EQ(hexOf(bytesOf(badges)), "81 0c");

    GameclientMessageEditBuddy buddy;
    buddy.mutable_buddy()->set_character_id(1);
    buddy.mutable_buddy()->set_name("not sent");
    buddy.mutable_buddy()->set_icon_id(300);
    buddy.mutable_buddy()->set_notify_on_login(true);
    buddy.mutable_buddy()->add_group_ids(0x103);
    EXPECT_EQ(hexOf(bytesOf(buddy)), "de 01 00 00 00 00 00 2c 00 00 00 01 01 03");

    GameclientMessageSetOutfit hireling;
    hireling.set_target(SETOUTFIT_HIRELING);
    hireling.mutable_outfit()->set_outfit_type_id(0x80);
    hireling.mutable_outfit()->set_addons(3);
    hireling.mutable_mount_and_summon()->set_mount_id(9);
    EXPECT_EQ(hexOf(bytesOf(hireling)), "d3 01 80 00 00 00 00 00 03 00 00 00 00");
    hireling.set_hireling_id(0x01020304);
    EXPECT_EQ(hexOf(bytesOf(hireling)), "d3 01 80 00 00 00 00 00 03 04 03 02 01");
}

TEST_F(ClientWriterTest, TradeMarketAndStore)
{
    GameclientMessageBuyObject buy;
    buy.mutable_object_identifier()->set_type_id(3031);
    buy.set_amount(200);
    EXPECT_EQ(hexOf(bytesOf(buy)), "7a d7 0b 00 c8 00 00");

    GameclientMessageMarketBrowse browse;
    browse.set_browse_type(EXPIRED_OFFER);
    browse.mutable_object_type()->set_type_id(1);
    EXPECT_EQ(hexOf(bytesOf(browse)), "f5 01");
    browse.set_browse_type(SINGLE_OBJECT);
    browse.mutable_object_type()->set_tier(1);
    EXPECT_EQ(hexOf(bytesOf(browse)), "f5 03 01 00 01");

    GameclientMessageMarketCreate create;
    create.set_offer_type(OFFER_TYPE_SELL);
    create.mutable_object_type()->set_type_id(0x0102);
    create.set_amount(3);
    create.set_piece_price(0x0102030405);
    EXPECT_EQ(hexOf(bytesOf(create)), "f6 01 02 01 03 00 05 04 03 02 01 00 00 00 00");
    create.mutable_object_type()->set_tier(2);
    EXPECT_EQ(hexOf(bytesOf(create)), "f6 01 02 01 02 03 00 05 04 03 02 01 00 00 00 00");

    GameclientMessageRequestStoreOffers mainPage;
    EXPECT_EQ(hexOf(bytesOf(mainPage)), "fb 00 00 00");
    GameclientMessageRequestStoreOffers byName;
    byName.mutable_open_parameters()->set_open_type(StoreOpenParameters::STORE_CATEGORY_NAME_DEEPLINK);
    byName.mutable_open_parameters()->set_offer_id(5); // another member of the oneof: empty texts
    EXPECT_EQ(hexOf(bytesOf(byName)), "fb 02 00 00 00 00 00 00");

    GameclientMessageBuyStoreOffer regular;
    regular.set_offer_id(1);
    regular.set_name("ignored");
    EXPECT_EQ(hexOf(bytesOf(regular)), "fc 01 00 00 00 00");

    GameclientMessageCharacterTradeConfigurationAction configuration;
    configuration.set_action(CHECK_CONFIGURATION);
    HighlightsItemType* upgradeable = configuration.mutable_configuration()->add_highlighted_items();
    upgradeable->set_type_id(UpgradeableTypeId);
    upgradeable->set_upgrade_tier(2);
    HighlightsItemType* plain = configuration.mutable_configuration()->add_highlighted_items();
    plain->set_type_id(0x0101);
    plain->set_upgrade_tier(2);
    EXPECT_EQ(hexOf(bytesOf(configuration)), "76 02 00 00 00 00 00 00 00 00 02 f4 01 02 01 01 00 00");
    configuration.set_action(REQUEST_HIGHLIGHTS);
    EXPECT_EQ(hexOf(bytesOf(configuration)), "76 01");
}

TEST_F(ClientWriterTest, HouseAndFeatureDialogs)
{
    GameclientMessageCyclopediaHouseAction bid;
    bid.set_action(HOUSE_ACTION_BID);
    bid.set_house_id(42);
    bid.set_gold_amount(1000);
    EXPECT_EQ(hexOf(bytesOf(bid)), "ad 01 2a 00 00 00 e8 03 00 00 00 00 00 00");

    GameclientMessageCyclopediaHouseAction transfer;
    transfer.set_action(HOUSE_ACTION_TRANSFER);
    transfer.set_house_id(1);
    transfer.set_date(2);
    transfer.set_new_owner("Al");
    transfer.set_gold_amount(3);
    EXPECT_EQ(hexOf(bytesOf(transfer)), "ad 03 01 00 00 00 02 00 00 00 02 00 41 6c 03 00 00 00 00 00 00 00");

    GameclientMessageCyclopediaHouseAction request;
    request.set_town_name("X");
    request.set_house_id(1);
    EXPECT_EQ(hexOf(bytesOf(request)), "ad 00 01 00 58");

    GameclientMessageCyclopediaMapAction map;
    map.set_reset_viewpoints_area_id(1);
    map.set_donation_area_id(2);
    EXPECT_EQ(hexOf(bytesOf(map)), "db 00 01 00");
    EXPECT_EQ(hexOf(bytesOf(GameclientMessageCyclopediaMapAction())), "db");

    GameclientMessageTournamentLeaderboard own;
    own.set_request_type(TOURNAMENT_LEADERBOARD_REQUEST_OWNCHARACTER);
    own.set_world_name("W");
    own.set_entries_per_page(20);
    EXPECT_EQ(hexOf(bytesOf(own)), "c7 02 14");

    GameclientMessageBugReport bug;
    bug.set_classification(BUG_REPORT_CLASSIFICATION_TECHNICAL);
    bug.set_comment("c");
    bug.mutable_position()->set_x(1);
    EXPECT_EQ(hexOf(bytesOf(bug)), "e6 02 01 00 63");

    GameclientMessageRuleViolationReport bot;
    bot.set_report_type(RULEVIOLATION_BOT_REPORT);
    bot.set_reason(13);
    bot.set_character_name("N");
    bot.set_comment("C");
    bot.set_translation("T");
    EXPECT_EQ(hexOf(bytesOf(bot)), "f2 02 0d 01 00 4e 01 00 43");

    GameclientMessageHighscores highscores;
    highscores.set_category(2);
    highscores.add_world_types(WORLD_TYPE(1));
    highscores.set_page(3);
    highscores.set_entries_per_page(20);
    EXPECT_EQ(hexOf(bytesOf(highscores)), "b1 00 02 ff ff ff ff 00 00 01 01 ff 03 00 14");
}

} // namespace
} // namespace norva::test
