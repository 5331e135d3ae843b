// The encodings of the client payloads: a sample of each family written byte for byte, field
// presence kept through a parse, and the enumeration values each field accepts.
#include "protocol/wirebytes.h"

#include "protobuf/protocol/commonenums.pb.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_friends.pb.h"
#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameclient_loot.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameclient_vip.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pb = norva::protobuf::protocol;
using google::protobuf::MessageLite;
using norva::test::TWireBytes;

namespace
{

using TBuilder = std::function<std::unique_ptr<MessageLite>()>;

template <typename TMessage>
TBuilder build(std::function<void(TMessage&)> fill)
{
    return [fill]
    {
        auto message = std::make_unique<TMessage>();
        fill(*message);
        return std::unique_ptr<MessageLite>(std::move(message));
    };
}

std::string coordinate(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    return TWireBytes().varint(1, x).varint(2, y).varint(3, z);
}

struct TEncodingCase
{
    const char* name;
    TBuilder builder;
    std::string expected;
};

// Each case sets exactly the fields a sender sets; a field set to 0, false or the empty text is
// present and written.
std::vector<TEncodingCase> encodingCases()
{
    const std::string mapPosition =
        TWireBytes().delimited(1, TWireBytes().delimited(1, coordinate(32000, 31000, 7)).varint(2, 0));
    const std::string containerPosition = TWireBytes().delimited(3, TWireBytes().varint(1, 2).varint(2, 5));
    const std::string object = TWireBytes().varint(1, 3031).varint(2, 0);

    return {
        {"login without its block",
         build<pb::GameclientMessageLogin>(
             [](auto& m)
             {
                 m.set_client_type(pb::CLIENT_TYPE_QT_CLIENT_WINDOWS);
                 m.set_connection_type(pb::CONNECTION_TYPE_PROTECTED);
             }),
         TWireBytes().varint(1, 5).varint(6, 0)},
        {"login block of a client type 4",
         build<pb::LoginRSAEncryptedBlock>(
             [](auto& m)
             {
                 m.set_character_name("A");
                 m.set_challenge_first_value(0);
                 m.set_challenge_second_value(255);
                 m.set_xtea_key(std::string(16, '\x01'));
                 m.set_email_address("a@b.c");
                 m.set_password("");
             }),
         TWireBytes()
             .delimited(1, "A")
             .varint(3, 0)
             .varint(4, 255)
             .delimited(5, std::string(16, '\x01'))
             .delimited(6, "a@b.c")
             .delimited(7, "")},
        {"connection ping-back",
         build<pb::GameclientMessageConnectionPingBack>([](auto& m)
                                                        { m.set_connection_type(pb::CONNECTION_TYPE_UNPROTECTED); }),
         TWireBytes().varint(1, 1)},
        {"stash retrieval",
         build<pb::GameclientMessageStashAction>(
             [](auto& m)
             {
                 m.set_action(pb::STASH_ACTION_RETRIEVE);
                 m.mutable_object_identifier()->set_type_id(3031);
                 m.set_count(0);
                 m.set_retrieve_source(pb::STASH_RETRIEVE_SOURCE_DEPOT_SEARCH);
             }),
         TWireBytes().varint(1, 3).delimited(3, TWireBytes().varint(1, 3031)).varint(4, 0).varint(5, 1)},
        {"stowing one stack",
         build<pb::GameclientMessageStashAction>(
             [&](auto& m)
             {
                 m.set_action(pb::STASH_ACTION_STOW);
                 m.mutable_object_position()->mutable_worldmap_position()->mutable_coordinate()->set_x(32000);
                 m.mutable_object_position()->mutable_worldmap_position()->mutable_coordinate()->set_y(31000);
                 m.mutable_object_position()->mutable_worldmap_position()->mutable_coordinate()->set_z(7);
                 m.mutable_object_position()->mutable_worldmap_position()->set_stack_position(0);
                 m.mutable_object_identifier()->set_type_id(3031);
                 m.mutable_object_identifier()->set_data(0);
                 m.set_count(100);
             }),
         TWireBytes().varint(1, 0).delimited(2, mapPosition).delimited(3, object).varint(4, 100)},
        {"depot search retrieval without tier",
         build<pb::GameclientMessageDepotSearchRetrieve>(
             [](auto& m)
             {
                 m.mutable_object_type()->set_type_id(3031);
                 m.set_retrieve_source(pb::DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX);
             }),
         TWireBytes().delimited(1, TWireBytes().varint(1, 3031)).varint(2, 2)},
        {"stop tracking a race",
         build<pb::GameclientMessageTrackBestiaryRace>(
             [](auto& m)
             {
                 m.set_race_id(65535);
                 m.set_track(false);
             }),
         TWireBytes().varint(1, 65535).varint(2, 0)},
        {"party hunt prices",
         build<pb::GameclientMessagePartyHuntAnalyser>(
             [](auto& m)
             {
                 m.set_action(pb::PARTY_HUNT_ACTION_UPDATE_PRICES);
                 auto* first = m.add_loot_prices();
                 first->set_type_id(3031);
                 first->set_price(1);
                 auto* second = m.add_loot_prices();
                 second->set_type_id(3035);
                 second->set_price(10000000000ULL);
             }),
         TWireBytes()
             .varint(1, 2)
             .delimited(3, TWireBytes().varint(1, 3031).varint(2, 1))
             .delimited(3, TWireBytes().varint(1, 3035).varint(2, 10000000000ULL))},
        {"team member status",
         build<pb::GameclientMessageTeamFinderAssembleTeam>(
             [](auto& m)
             {
                 m.set_action(pb::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
                 m.set_character_id(77);
                 m.set_member_status(pb::TEAM_FINDER_STATUS_REJECTED);
             }),
         TWireBytes().varint(1, 2).varint(2, 77).varint(3, 4)},
        {"team list request",
         build<pb::GameclientMessageTeamFinderJoinTeam>([](auto& m)
                                                        { m.set_action(pb::JOIN_TEAM_ACTION_REQUESTTEAMLIST); }),
         TWireBytes().varint(1, 0)},
        {"path east, north, west",
         build<pb::GameclientMessageGoPath>(
             [](auto& m)
             {
                 m.add_steps(pb::STEP_DIRECTION_EAST);
                 m.add_steps(pb::STEP_DIRECTION_NORTH);
                 m.add_steps(pb::STEP_DIRECTION_WEST);
             }),
         TWireBytes().varint(1, 1).varint(1, 3).varint(1, 5)},
        {"empty path", build<pb::GameclientMessageGoPath>([](auto&) {}), ""},
        {"teleport",
         build<pb::GameclientMessageTeleport>(
             [](auto& m)
             {
                 m.mutable_destination_coordinate()->set_x(0);
                 m.mutable_destination_coordinate()->set_y(65535);
                 m.mutable_destination_coordinate()->set_z(15);
             }),
         TWireBytes().delimited(1, coordinate(0, 65535, 15))},
        {"opening on the map",
         build<pb::GameclientMessageUseObject>(
             [](auto& m)
             {
                 m.mutable_object_position()->set_unknown_position(true);
                 m.mutable_object_identifier()->set_type_id(2853);
                 m.set_container_id(0);
             }),
         TWireBytes().delimited(1, TWireBytes().varint(6, 1)).delimited(2, TWireBytes().varint(1, 2853)).varint(3, 0)},
        {"plain use",
         build<pb::GameclientMessageUseObject>(
             [](auto& m)
             {
                 m.mutable_object_position()->set_unknown_position(true);
                 m.mutable_object_identifier()->set_type_id(2853);
             }),
         TWireBytes().delimited(1, TWireBytes().varint(6, 1)).delimited(2, TWireBytes().varint(1, 2853))},
        {"moving a stack of 100",
         build<pb::GameclientMessageMoveObject>(
             [](auto& m)
             {
                 m.mutable_source_position()->mutable_container_position()->set_container_id(2);
                 m.mutable_source_position()->mutable_container_position()->set_slot_index(5);
                 m.mutable_object_identifier()->set_type_id(3031);
                 m.mutable_object_identifier()->set_data(0);
                 m.mutable_destination_position()->mutable_inventory_position()->set_slot(pb::INVENTORY_POSITION_BACK);
                 m.set_count(100);
             }),
         TWireBytes()
             .delimited(1, containerPosition)
             .delimited(2, object)
             .delimited(3, TWireBytes().delimited(2, TWireBytes().varint(1, 3)))
             .varint(4, 100)},
        {"using two objects",
         build<pb::GameclientMessageUseTwoObjects>(
             [&](auto& m)
             {
                 m.mutable_source_position()->mutable_container_position()->set_container_id(2);
                 m.mutable_source_position()->mutable_container_position()->set_slot_index(5);
                 m.mutable_source_identifier()->set_type_id(3031);
                 m.mutable_source_identifier()->set_data(0);
                 m.mutable_target_position()->set_unknown_position(true);
                 m.mutable_target_identifier()->set_type_id(1);
             }),
         TWireBytes()
             .delimited(1, containerPosition)
             .delimited(2, object)
             .delimited(3, TWireBytes().varint(6, 1))
             .delimited(4, TWireBytes().varint(1, 1))},
        {"list with an empty text",
         build<pb::GameclientMessageEditList>(
             [](auto& m)
             {
                 m.set_list_type(pb::LIST_TYPE_UNKNOWN);
                 m.set_edit_identifier(9);
                 m.set_text("");
             }),
         TWireBytes().varint(1, 0).varint(2, 9).delimited(3, "")},
        {"auction base data",
         build<pb::GameclientMessageCharacterTradeConfigurationAction>([](auto& m)
                                                                       { m.set_action(pb::REQUEST_BASE_DATA); }),
         TWireBytes().varint(1, 0)},
        {"purchase from a trader",
         build<pb::GameclientMessageBuyObject>(
             [](auto& m)
             {
                 m.mutable_object_identifier()->set_type_id(3031);
                 m.mutable_object_identifier()->set_data(0);
                 m.set_amount(100);
                 m.set_ignore_capacity(true);
                 m.set_buy_with_backpacks(false);
             }),
         TWireBytes().delimited(1, object).varint(2, 100).varint(3, 1).varint(4, 0)},
        {"looking at the counter offer",
         build<pb::GameclientMessageLookTrade>(
             [](auto& m)
             {
                 m.set_trade_side(pb::TRADE_SIDE_COUNTER_OFFER);
                 m.set_index(255);
             }),
         TWireBytes().varint(1, 1).varint(2, 255)},
        {"friend list request",
         build<pb::GameclientMessageFriendSystemAction>([](auto& m)
                                                        { m.set_action(pb::FRIENDSYSTEM_ACTION_LOADFRIENDLIST); }),
         TWireBytes().varint(1, 0)},
        {"account search for nothing",
         build<pb::GameclientMessageFriendSystemAction>(
             [](auto& m)
             {
                 m.set_action(pb::FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
                 m.set_search_string("");
             }),
         TWireBytes().varint(1, 11).delimited(4, "")},
        {"friend group privacy",
         build<pb::GameclientMessageFriendSystemAction>(
             [](auto& m)
             {
                 m.set_action(pb::FRIENDSYSTEM_ACTION_CHANGESETTING);
                 m.mutable_setting()->set_friend_group(pb::FRIENDSYSTEM_GROUP_NOFRIEND);
                 m.mutable_setting()->set_show_character_info(true);
                 m.mutable_setting()->set_show_account_info(false);
                 m.mutable_setting()->set_allow_inspect(true);
             }),
         TWireBytes().varint(1, 16).delimited(8, TWireBytes().varint(1, 0).varint(2, 1).varint(3, 0).varint(4, 1))},
        {"quick loot in a container",
         build<pb::GameclientMessageQuickLoot>(
             [&](auto& m)
             {
                 m.mutable_object_identifier()->set_type_id(3031);
                 m.mutable_object_identifier()->set_data(0);
                 m.mutable_object_position()->mutable_container_position()->set_container_id(2);
                 m.mutable_object_position()->mutable_container_position()->set_slot_index(5);
                 m.set_loot_all_corpses(false);
             }),
         TWireBytes().delimited(1, object).delimited(2, containerPosition).varint(3, 0)},
        {"loot container fallback",
         build<pb::GameclientMessageLootContainer>(
             [](auto& m)
             {
                 m.set_action(pb::LOOT_CONTAINER_FALLBACK);
                 m.set_use_main_backpack_as_fallback(true);
             }),
         TWireBytes().varint(1, 3).varint(5, 1)},
        {"saying a line",
         build<pb::GameclientMessageTalk>(
             [](auto& m)
             {
                 m.set_mode(pb::CHATMESSAGE_MODE_SAY);
                 m.set_text("hello");
             }),
         TWireBytes().varint(1, 1).delimited(4, "hello")},
        {"a line in a channel",
         build<pb::GameclientMessageTalk>(
             [](auto& m)
             {
                 m.set_mode(pb::CHATMESSAGE_MODE_CHANNEL);
                 m.set_channel_id(65535);
                 m.set_text("");
             }),
         TWireBytes().varint(1, 7).varint(2, 65535).delimited(4, "")},
        {"a private line",
         build<pb::GameclientMessageTalk>(
             [](auto& m)
             {
                 m.set_mode(pb::CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO);
                 m.set_recipient("Some Player");
                 m.set_text("x");
             }),
         TWireBytes().varint(1, 16).delimited(3, "Some Player").delimited(4, "x")},
        {"channel invitation",
         build<pb::GameclientMessageInviteToChannel>(
             [](auto& m)
             {
                 m.set_character_name("B");
                 m.set_channel_id(0);
             }),
         TWireBytes().delimited(1, "B").varint(2, 0)},
        {"tactics",
         build<pb::GameclientMessageSetTactics>(
             [](auto& m)
             {
                 m.set_attack_mode(pb::ATTACK_MODE_DEFENSIVE);
                 m.set_chase_enabled(false);
                 m.set_secure_mode_enabled(true);
                 m.set_pvp_mode(pb::TACTICS_PVP_MODE_RED_FIST);
             }),
         TWireBytes().varint(1, 3).varint(2, 0).varint(3, 1).varint(4, 3)},
        {"stop attacking",
         build<pb::GameclientMessageAttack>(
             [](auto& m)
             {
                 m.set_creature_id(0);
                 m.set_echo_id(0);
             }),
         TWireBytes().varint(1, 0).varint(2, 0)},
        {"shared experience off", build<pb::GameclientMessageShareExperience>([](auto& m) { m.set_enabled(false); }),
         TWireBytes().varint(1, 0)},
        {"empty whitelist",
         build<pb::GameclientMessageQuickLootBlackWhitelist>([](auto& m)
                                                             { m.set_loot_list_type(pb::LOOT_LIST_TYPE_WHITELIST); }),
         TWireBytes().varint(1, 1)},
        {"blacklist",
         build<pb::GameclientMessageQuickLootBlackWhitelist>(
             [](auto& m)
             {
                 m.set_loot_list_type(pb::LOOT_LIST_TYPE_BLACKLIST);
                 m.add_object_type_ids(3031);
                 m.add_object_type_ids(0);
                 m.add_object_type_ids(3031);
             }),
         TWireBytes().varint(1, 0).varint(2, 3031).varint(2, 0).varint(2, 3031)},
        {"depot search without tier",
         build<pb::GameclientMessageDepotSearchType>([](auto& m) { m.mutable_object_type()->set_type_id(3031); }),
         TWireBytes().delimited(1, TWireBytes().varint(1, 3031))},
        {"next container page",
         build<pb::GameclientMessageSeekInContainer>(
             [](auto& m)
             {
                 m.set_container_id(0);
                 m.set_index(36);
             }),
         TWireBytes().varint(1, 0).varint(2, 36)},
        {"own houses",
         build<pb::GameclientMessageCyclopediaHouseAction>(
             [](auto& m)
             {
                 m.set_action(pb::HOUSE_ACTION_REQUESTHOUSEDATA);
                 m.set_town_name("");
             }),
         TWireBytes().varint(1, 0).delimited(2, "")},
        {"house bid of nothing",
         build<pb::GameclientMessageCyclopediaHouseAction>(
             [](auto& m)
             {
                 m.set_action(pb::HOUSE_ACTION_BID);
                 m.set_house_id(2001);
                 m.set_gold_amount(0);
             }),
         TWireBytes().varint(1, 1).varint(3, 2001).varint(4, 0)},
        {"highscores page",
         build<pb::GameclientMessageHighscores>(
             [](auto& m)
             {
                 m.set_request_type(pb::HIGHSCORES_REQUEST_REGULAR);
                 m.set_page(1);
                 m.set_entries_per_page(20);
                 m.set_world_name("");
                 m.add_world_types(pb::OPEN_PVP);
                 m.add_world_types(pb::RETRO_HARDCORE_PVP);
                 m.set_world_group_filter(pb::WORLD_GROUP_FILTER_ANY);
                 m.set_category(255);
                 m.set_vocation_filter(pb::VOCATION_FILTER_ANY);
             }),
         TWireBytes()
             .varint(1, 0)
             .delimited(2, "")
             .varint(3, static_cast<std::uint64_t>(-1))
             .varint(4, 255)
             .varint(5, 0)
             .varint(5, 4)
             .varint(6, static_cast<std::uint64_t>(-1))
             .varint(7, 1)
             .varint(8, 20)},
        {"hunting task start",
         build<pb::GameclientMessagePreyHuntingTaskAction>(
             [](auto& m)
             {
                 m.set_slot_id(2);
                 m.set_action(pb::PREY_HUNTING_TASK_START_TASK);
                 m.set_big_hunt_amount(false);
                 m.set_race_id(65535);
             }),
         TWireBytes().varint(1, 2).varint(2, 3).varint(3, 0).varint(4, 65535)},
        {"tournament information",
         build<pb::GameclientMessageTournamentInformation>(
             [](auto& m) { m.set_requested_data(pb::TOURNAMENT_INFORMATION_DATA_EVERYTHING); }),
         TWireBytes().varint(1, 99)},
        {"character tracking unsubscribed",
         build<pb::GameclientMessageSubscribeToUpdates>(
             [](auto& m)
             {
                 m.set_subscribe(false);
                 m.set_subscription(pb::TOURNAMENT_CHARACTER_TRACKING);
             }),
         TWireBytes().varint(1, 0).varint(2, 0)},
        {"leaderboard name search",
         build<pb::GameclientMessageTournamentLeaderboard>(
             [](auto& m)
             {
                 m.set_request_type(pb::TOURNAMENT_LEADERBOARD_REQUEST_NAMESEARCH);
                 m.set_world_name("W");
                 m.set_character_name("C");
                 m.set_entries_per_page(20);
             }),
         TWireBytes().varint(1, 1).delimited(2, "W").delimited(3, "C").varint(5, 20)},
        {"ticket configuration",
         build<pb::GameclientMessageTournamentTicketAction>(
             [](auto& m)
             {
                 m.set_action(pb::TOURNAMENT_TICKET_ACTION_CONFIGURE);
                 m.set_region_name("R");
                 m.set_vocation(pb::VOCATION_NONE);
                 m.set_starting_location_name("S");
             }),
         TWireBytes().varint(1, 3).delimited(2, "R").varint(3, 0).delimited(4, "S")},
        {"inspecting a trade offer",
         build<pb::GameclientMessageInspectObject>(
             [](auto& m)
             {
                 m.set_location(pb::LOCATION_IDENTIFIER_SAFE_TRADE);
                 m.set_trade_side(pb::TRADE_SIDE_OWN_OFFER);
                 m.set_index(0);
             }),
         TWireBytes().varint(1, 2).varint(4, 0).varint(5, 0)},
        {"allowing everybody to inspect",
         build<pb::GameclientMessageInspectPlayer>([](auto& m)
                                                   { m.set_command(pb::INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL); }),
         TWireBytes().varint(2, 6)},
        {"no tracked quest flags", build<pb::GameclientMessageTrackQuestflags>([](auto&) {}), ""},
        {"outfit of a hireling",
         build<pb::GameclientMessageSetOutfit>(
             [](auto& m)
             {
                 m.set_target(pb::SETOUTFIT_HIRELING);
                 m.mutable_outfit()->set_outfit_type_id(136);
                 m.set_hireling_id(0);
             }),
         TWireBytes().varint(1, 1).delimited(2, TWireBytes().varint(1, 136)).varint(4, 0)},
        {"imbuing with protection",
         build<pb::GameclientMessageApplyImbuement>(
             [](auto& m)
             {
                 m.set_slot_id(0);
                 m.set_imbuement_id(17);
                 m.set_use_protection_charm(true);
             }),
         TWireBytes().varint(1, 0).varint(2, 17).varint(3, 1)},
        {"tracer options",
         build<pb::GameclientMessageUpdateTracerOptions>(
             [](auto& m)
             {
                 auto* options = m.mutable_options();
                 options->set_allow_everyone(false);
                 options->add_added_whitelist_characters("A");
                 options->add_removed_whitelist_guilds("G");
             }),
         TWireBytes().delimited(1, TWireBytes().varint(1, 0).delimited(7, "A").delimited(10, "G"))},
        {"hireling purchase",
         build<pb::GameclientMessageBuyStoreOffer>(
             [](auto& m)
             {
                 m.set_offer_id(1);
                 m.set_purchase_type(pb::HIRELING);
                 m.set_name("Hugo");
                 m.set_sex(pb::CREATURE_SEX_FEMALE);
             }),
         TWireBytes().varint(1, 1).varint(2, 3).delimited(3, "Hugo").varint(5, 2)},
        {"store closed after a negative duration",
         build<pb::GameclientMessageStoreEvent>(
             [](auto& m)
             {
                 m.set_event_type(pb::STORE_EVENT_TYPE_STORECLOSED);
                 m.set_open_duration_seconds(0);
             }),
         TWireBytes().varint(1, 3).varint(6, 0)},
        {"bank balance",
         build<pb::GameclientMessageRequestResourceBalance>([](auto& m)
                                                            { m.set_resource_type(pb::RESOURCE_BANK_GOLD_BALANCE); }),
         TWireBytes().varint(1, 0)},
        {"history page",
         build<pb::GameclientMessageGetTransactionHistory>(
             [](auto& m)
             {
                 m.set_page(0);
                 m.set_entries_per_page(26);
             }),
         TWireBytes().varint(1, 0).varint(2, 26)},
        {"browsing own history",
         build<pb::GameclientMessageMarketBrowse>([](auto& m) { m.set_browse_type(pb::EXPIRED_OFFER); }),
         TWireBytes().varint(1, 1)},
        {"selling with a big price",
         build<pb::GameclientMessageMarketCreate>(
             [](auto& m)
             {
                 m.set_offer_type(pb::OFFER_TYPE_SELL);
                 m.mutable_object_type()->set_type_id(3031);
                 m.set_amount(1);
                 m.set_piece_price(5000000000ULL);
                 m.set_anonymous(false);
             }),
         TWireBytes()
             .varint(1, 1)
             .delimited(2, TWireBytes().varint(1, 3031))
             .varint(3, 1)
             .varint(4, 5000000000ULL)
             .varint(5, 0)},
        {"accepting an offer",
         build<pb::GameclientMessageMarketAccept>(
             [](auto& m)
             {
                 m.mutable_offer_id()->set_termination_timestamp(1700000000);
                 m.mutable_offer_id()->set_termination_timestamp_unique_identifier(0);
                 m.set_amount(3);
             }),
         TWireBytes().delimited(1, TWireBytes().varint(1, 1700000000).varint(2, 0)).varint(2, 3)},
        {"editing a VIP entry",
         build<pb::GameclientMessageEditBuddy>(
             [](auto& m)
             {
                 auto* buddy = m.mutable_buddy();
                 buddy->set_character_id(5);
                 buddy->set_description("");
                 buddy->set_icon_id(0);
                 buddy->set_notify_on_login(true);
                 buddy->add_group_ids(2);
                 buddy->add_group_ids(1);
             }),
         TWireBytes().delimited(
             1, TWireBytes().varint(1, 5).delimited(3, "").varint(4, 0).varint(5, 1).varint(7, 2).varint(7, 1))},
        {"empty group change", build<pb::GameclientMessageBuddyGroup>([](auto&) {}), ""},
        {"renaming a group",
         build<pb::GameclientMessageBuddyGroup>(
             [](auto& m)
             {
                 m.mutable_edit()->set_group_id(0);
                 m.mutable_edit()->set_name("N");
             }),
         TWireBytes().delimited(2, TWireBytes().varint(1, 0).delimited(2, "N"))},
        {"races in order with a repetition",
         build<pb::GameclientMessageOpenMonsterCyclopediaMonsters>(
             [](auto& m)
             {
                 m.set_search_type(pb::MONSTER_SEARCH_RACEID);
                 m.add_race_ids(7);
                 m.add_race_ids(2);
                 m.add_race_ids(7);
             }),
         TWireBytes().varint(1, 1).varint(3, 7).varint(3, 2).varint(3, 7)},
        {"assigning a bonus effect",
         build<pb::GameclientMessageMonsterBonusEffectAction>(
             [](auto& m)
             {
                 m.set_bonus_effect_id(0);
                 m.set_bonus_effect_action(pb::BONUS_EFFECT_ACTION_ASSIGN);
                 m.set_race_id(12);
             }),
         TWireBytes().varint(1, 0).varint(2, 1).varint(3, 12)},
        {"a large donation",
         build<pb::GameclientMessageCyclopediaMapAction>(
             [](auto& m)
             {
                 m.set_donation_area_id(65535);
                 m.set_donation_amount(0x100000001ULL);
             }),
         TWireBytes().varint(2, 65535).varint(3, 0x100000001ULL)},
        {"a page of deaths",
         build<pb::GameclientMessageOpenCyclopediaCharacterInfo>(
             [](auto& m)
             {
                 m.set_character_id(1);
                 m.set_info_type(pb::CHARACTERINFO_DATA_DEATHS);
                 m.set_entries_per_page(23);
                 m.set_page(1);
             }),
         TWireBytes().varint(1, 1).varint(2, 3).varint(3, 23).varint(4, 1)},
        {"a map bug",
         build<pb::GameclientMessageBugReport>(
             [](auto& m)
             {
                 m.set_classification(pb::BUG_REPORT_CLASSIFICATION_MAP);
                 m.set_comment("");
                 m.mutable_position()->set_x(1);
                 m.mutable_position()->set_y(2);
                 m.mutable_position()->set_z(0);
             }),
         TWireBytes().varint(1, 0).delimited(2, "").delimited(3, coordinate(1, 2, 0))},
        {"a technical bug",
         build<pb::GameclientMessageBugReport>(
             [](auto& m)
             {
                 m.set_classification(pb::BUG_REPORT_CLASSIFICATION_TECHNICAL);
                 m.set_comment("c");
             }),
         TWireBytes().varint(1, 2).delimited(2, "c")},
        {"a bot report",
         build<pb::GameclientMessageRuleViolationReport>(
             [](auto& m)
             {
                 m.set_report_type(pb::RULEVIOLATION_BOT_REPORT);
                 m.set_reason(pb::RULEVIOLATION_REASON_CHEATING_UNOFFICIAL_SOFTWARE);
                 m.set_character_name("Bot");
                 m.set_comment("");
                 m.set_translation("");
                 m.set_statement_id(0);
                 m.set_hireling_creature_id(0);
                 m.set_text_id(0);
             }),
         TWireBytes()
             .varint(1, 2)
             .varint(2, 13)
             .delimited(3, "Bot")
             .delimited(4, "")
             .delimited(5, "")
             .varint(6, 0)
             .varint(7, 0)
             .varint(8, 0)},
        {"a fixed daily reward",
         build<pb::GameclientMessageCollectDailyReward>([](auto& m) { m.set_use_instant_reward_access(false); }),
         TWireBytes().varint(1, 0)},
        {"picked daily reward objects",
         build<pb::GameclientMessageCollectDailyReward>(
             [](auto& m)
             {
                 m.set_use_instant_reward_access(true);
                 auto* entry = m.add_objects();
                 entry->mutable_appearance()->set_appearance_type_id(3031);
                 entry->set_amount(2);
             }),
         TWireBytes().varint(1, 1).delimited(2, TWireBytes().delimited(1, TWireBytes().varint(1, 3031)).varint(4, 2))},
        {"prey auto extension",
         build<pb::GameclientMessagePreyAction>(
             [](auto& m)
             {
                 m.set_slot(0);
                 m.set_prey_action(pb::PREY_SET_AUTO_PREY_EXTEND_TYPE);
                 m.set_auto_extend_type(pb::PREY_LOCK_PREY);
             }),
         TWireBytes().varint(1, 0).varint(2, 5).varint(5, 2)},
        {"creating a core",
         build<pb::GameclientMessageExaltationAction>([](auto& m)
                                                      { m.set_exaltation_action(pb::EXALTATION_ACTION_CREATE_CORE); }),
         TWireBytes().varint(1, 3)},
        {"a fusion",
         build<pb::GameclientMessageExaltationAction>(
             [](auto& m)
             {
                 m.set_exaltation_action(pb::EXALTATION_ACTION_FUSE);
                 m.set_object_type_id(3031);
                 m.set_upgrade_tier(0);
                 m.set_second_object_type_id(3032);
                 m.set_success_chance_increased(true);
                 m.set_tier_loss_improved(false);
             }),
         TWireBytes().varint(1, 0).varint(2, 3031).varint(3, 0).varint(4, 3032).varint(5, 1).varint(6, 0)},
        {"forge history page",
         build<pb::GameclientMessageOpenExaltationHistory>(
             [](auto& m)
             {
                 m.set_page(1);
                 m.set_entries_per_page(9);
             }),
         TWireBytes().varint(1, 1).varint(2, 9)},
        {"object information",
         build<pb::GameclientMessageGetObjectInfo>(
             [](auto& m)
             {
                 auto* first = m.add_objects();
                 first->set_type_id(2874);
                 first->set_data(7);
                 auto* second = m.add_objects();
                 second->set_type_id(3031);
                 second->set_data(0);
             }),
         TWireBytes().delimited(1, TWireBytes().varint(1, 2874).varint(2, 7)).delimited(1, object)},
        {"modal answer without a choice",
         build<pb::GameclientMessageAnswerModalDialog>(
             [](auto& m)
             {
                 m.set_dialog_id(4);
                 m.set_button_id(1);
                 m.set_choice_id(255);
             }),
         TWireBytes().varint(1, 4).varint(2, 1).varint(3, 255)},
        {"hireling name",
         build<pb::GameclientMessageSetHirelingName>(
             [](auto& m)
             {
                 m.set_name("Hugo");
                 m.set_object_instance_id(0);
                 m.set_creature_id(0x40000001);
             }),
         TWireBytes().delimited(1, "Hugo").varint(2, 0).varint(3, 0x40000001)},
        {"news read by itself",
         build<pb::GameclientMessageMarkGameNewsAsRead>(
             [](auto& m)
             {
                 m.set_news_id(12);
                 m.set_selected_actively(false);
             }),
         TWireBytes().varint(1, 12).varint(2, 0)},
    };
}

TEST(ClientPayloadEncodings, eachSampleIsWrittenFieldByFieldAndReadBackWithTheSamePresence)
{
    for (const auto& sample : encodingCases())
    {
        SCOPED_TRACE(sample.name);
        const auto message = sample.builder();
        EXPECT_EQ(message->SerializeAsString(), sample.expected);
        EXPECT_EQ(message->ByteSizeLong(), sample.expected.size());

        // A parse keeps every present field present, zeros and empty texts included.
        std::unique_ptr<MessageLite> parsed(message->New());
        ASSERT_TRUE(parsed->ParseFromString(sample.expected));
        EXPECT_EQ(parsed->SerializeAsString(), sample.expected);

        // Unknown bytes are written after the known fields, whatever the order they came in.
        const std::string unknown = TWireBytes().varint(1000, 1).delimited(1001, "u");
        std::unique_ptr<MessageLite> withUnknown(message->New());
        ASSERT_TRUE(withUnknown->ParseFromString(unknown + sample.expected));
        EXPECT_EQ(withUnknown->SerializeAsString(), sample.expected + unknown);
    }
}

struct TEnumerationCase
{
    const char* name;
    const MessageLite* prototype;
    std::uint32_t field;
    std::int64_t value;
    bool accepted;
};

// Boundary values of every enumeration field of the client payloads. A refused value goes to the
// unknown fields.
std::vector<TEnumerationCase> enumerationCases()
{
    const auto& login = pb::GameclientMessageLogin::default_instance();
    const auto& pingBack = pb::GameclientMessageConnectionPingBack::default_instance();
    const auto& stash = pb::GameclientMessageStashAction::default_instance();
    const auto& depotRetrieve = pb::GameclientMessageDepotSearchRetrieve::default_instance();
    const auto& partyHunt = pb::GameclientMessagePartyHuntAnalyser::default_instance();
    const auto& assemble = pb::GameclientMessageTeamFinderAssembleTeam::default_instance();
    const auto& join = pb::GameclientMessageTeamFinderJoinTeam::default_instance();
    const auto& editList = pb::GameclientMessageEditList::default_instance();
    const auto& auction = pb::GameclientMessageCharacterTradeConfigurationAction::default_instance();
    const auto& lookTrade = pb::GameclientMessageLookTrade::default_instance();
    const auto& friends = pb::GameclientMessageFriendSystemAction::default_instance();
    const auto& lootContainer = pb::GameclientMessageLootContainer::default_instance();
    const auto& talk = pb::GameclientMessageTalk::default_instance();
    const auto& tactics = pb::GameclientMessageSetTactics::default_instance();
    const auto& lootList = pb::GameclientMessageQuickLootBlackWhitelist::default_instance();
    const auto& house = pb::GameclientMessageCyclopediaHouseAction::default_instance();
    const auto& highscores = pb::GameclientMessageHighscores::default_instance();
    const auto& huntingTask = pb::GameclientMessagePreyHuntingTaskAction::default_instance();
    const auto& tournamentInfo = pb::GameclientMessageTournamentInformation::default_instance();
    const auto& subscribe = pb::GameclientMessageSubscribeToUpdates::default_instance();
    const auto& leaderboard = pb::GameclientMessageTournamentLeaderboard::default_instance();
    const auto& ticket = pb::GameclientMessageTournamentTicketAction::default_instance();
    const auto& inspectObject = pb::GameclientMessageInspectObject::default_instance();
    const auto& inspectPlayer = pb::GameclientMessageInspectPlayer::default_instance();
    const auto& getOutfit = pb::GameclientMessageGetOutfit::default_instance();
    const auto& setOutfit = pb::GameclientMessageSetOutfit::default_instance();
    const auto& buyOffer = pb::GameclientMessageBuyStoreOffer::default_instance();
    const auto& storeEvent = pb::GameclientMessageStoreEvent::default_instance();
    const auto& resource = pb::GameclientMessageRequestResourceBalance::default_instance();
    const auto& browse = pb::GameclientMessageMarketBrowse::default_instance();
    const auto& create = pb::GameclientMessageMarketCreate::default_instance();
    const auto& monsters = pb::GameclientMessageOpenMonsterCyclopediaMonsters::default_instance();
    const auto& bonus = pb::GameclientMessageMonsterBonusEffectAction::default_instance();
    const auto& characterInfo = pb::GameclientMessageOpenCyclopediaCharacterInfo::default_instance();
    const auto& bug = pb::GameclientMessageBugReport::default_instance();
    const auto& violation = pb::GameclientMessageRuleViolationReport::default_instance();
    const auto& prey = pb::GameclientMessagePreyAction::default_instance();
    const auto& exaltation = pb::GameclientMessageExaltationAction::default_instance();

    return {
        {"client type", &login, 1, 7, true},
        {"client type", &login, 1, 8, false},
        {"login connection type", &login, 6, 1, true},
        {"ping-back connection type", &pingBack, 1, 2, false},
        {"stash action", &stash, 1, 3, true},
        {"stash action", &stash, 1, 4, false},
        {"stash source", &stash, 5, 1, true},
        {"stash source", &stash, 5, 2, false},
        {"depot search source", &depotRetrieve, 2, 0, false},
        {"depot search source", &depotRetrieve, 2, 2, true},
        {"depot search source", &depotRetrieve, 2, 3, false},
        {"party hunt action", &partyHunt, 1, 3, false},
        {"party loot price", &partyHunt, 2, 1, true},
        {"party loot price", &partyHunt, 2, 2, false},
        {"assemble team action", &assemble, 1, 4, false},
        {"member status", &assemble, 3, 4, true},
        {"member status", &assemble, 3, 5, false},
        {"join team action", &join, 1, 2, true},
        {"join team action", &join, 1, 3, false},
        {"list type", &editList, 1, 3, true},
        {"list type", &editList, 1, 4, false},
        {"auction step", &auction, 1, 3, true},
        {"auction step", &auction, 1, 4, false},
        {"trade side", &lookTrade, 1, 1, true},
        {"trade side", &lookTrade, 1, 2, false},
        {"friend system action", &friends, 1, 16, true},
        {"friend system action", &friends, 1, 17, false},
        {"friend group", &friends, 3, 3, true},
        {"friend group", &friends, 3, 4, false},
        {"loot container action", &lootContainer, 1, 4, false},
        {"object category", &lootContainer, 2, 0, false},
        {"object category", &lootContainer, 2, 1, true},
        {"object category", &lootContainer, 2, 25, true},
        {"object category", &lootContainer, 2, 26, false},
        {"object category", &lootContainer, 2, 27, true},
        {"object category", &lootContainer, 2, 31, true},
        {"object category", &lootContainer, 2, 32, false},
        {"chat mode", &talk, 1, 53, true},
        {"chat mode", &talk, 1, 54, false},
        {"attack mode", &tactics, 1, 0, false},
        {"attack mode", &tactics, 1, 1, true},
        {"attack mode", &tactics, 1, 3, true},
        {"attack mode", &tactics, 1, 4, false},
        {"pvp mode", &tactics, 4, 3, true},
        {"pvp mode", &tactics, 4, 4, false},
        {"loot list type", &lootList, 1, 2, false},
        {"house action", &house, 1, 7, true},
        {"house action", &house, 1, 8, false},
        {"highscores request", &highscores, 1, 2, false},
        {"vocation filter", &highscores, 3, -1, true},
        {"vocation filter", &highscores, 3, -2, false},
        {"vocation filter", &highscores, 3, 4, true},
        {"vocation filter", &highscores, 3, 5, false},
        {"world group filter", &highscores, 6, -1, true},
        {"world group filter", &highscores, 6, -2, false},
        {"world group filter", &highscores, 6, 2, true},
        {"world group filter", &highscores, 6, 3, false},
        {"hunting task action", &huntingTask, 2, 5, true},
        {"hunting task action", &huntingTask, 2, 6, false},
        {"tournament information", &tournamentInfo, 1, 0, false},
        {"tournament information", &tournamentInfo, 1, 99, true},
        {"subscription", &subscribe, 2, 2, true},
        {"subscription", &subscribe, 2, 3, false},
        {"leaderboard request", &leaderboard, 1, 2, true},
        {"leaderboard request", &leaderboard, 1, 3, false},
        {"ticket action", &ticket, 1, 4, false},
        {"ticket vocation", &ticket, 3, 4, true},
        {"ticket vocation", &ticket, 3, 5, false},
        {"inspection location", &inspectObject, 1, 3, true},
        {"inspection location", &inspectObject, 1, 4, false},
        {"inspection trade side", &inspectObject, 4, 2, false},
        {"inspection command", &inspectPlayer, 2, 0, false},
        {"inspection command", &inspectPlayer, 2, 7, true},
        {"inspection command", &inspectPlayer, 2, 8, false},
        {"outfit request", &getOutfit, 1, 3, true},
        {"outfit request", &getOutfit, 1, 4, false},
        {"outfit target", &setOutfit, 1, 3, false},
        {"purchase type", &buyOffer, 2, 6, true},
        {"purchase type", &buyOffer, 2, 7, false},
        {"hireling sex", &buyOffer, 5, 0, false},
        {"hireling sex", &buyOffer, 5, 2, true},
        {"hireling sex", &buyOffer, 5, 3, false},
        {"purchase vocation", &buyOffer, 7, 5, false},
        {"store event", &storeEvent, 1, 4, false},
        {"store sort order", &storeEvent, 4, 4, false},
        {"resource", &resource, 1, 2, true},
        {"resource", &resource, 1, 3, false},
        {"resource", &resource, 1, 60, true},
        {"resource", &resource, 1, 61, false},
        {"resource", &resource, 1, 72, true},
        {"resource", &resource, 1, 73, false},
        {"browse type", &browse, 1, 0, false},
        {"browse type", &browse, 1, 3, true},
        {"browse type", &browse, 1, 4, false},
        {"offer type", &create, 1, 2, false},
        {"monster search", &monsters, 1, 2, false},
        {"bonus effect action", &bonus, 2, 2, true},
        {"bonus effect action", &bonus, 2, 3, false},
        {"character information", &characterInfo, 2, 11, true},
        {"character information", &characterInfo, 2, 12, false},
        {"bug classification", &bug, 1, 4, false},
        {"violation report type", &violation, 1, 4, true},
        {"violation report type", &violation, 1, 5, false},
        // The reason is a plain number.
        {"violation reason", &violation, 2, 99, true},
        {"prey action", &prey, 2, 6, false},
        {"prey auto extension", &prey, 5, 2, true},
        {"prey auto extension", &prey, 5, 3, false},
        {"exaltation action", &exaltation, 1, 4, true},
        {"exaltation action", &exaltation, 1, 5, false},
    };
}

TEST(ClientPayloadEncodings, enumerationFieldsAcceptTheirValuesAndKeepOthersAsUnknownBytes)
{
    for (const auto& sample : enumerationCases())
    {
        SCOPED_TRACE(testing::Message() << sample.prototype->GetTypeName() << " " << sample.name << " "
                                        << sample.value);
        // An unknown field first: an accepted value becomes a known field and is written before
        // it, a refused one stays behind it among the unknown bytes.
        const std::string unknownField = TWireBytes().varint(1000, 1);
        const std::string valueField = TWireBytes().varint(sample.field, static_cast<std::uint64_t>(sample.value));
        std::unique_ptr<MessageLite> message(sample.prototype->New());
        ASSERT_TRUE(message->ParseFromString(unknownField + valueField));
        EXPECT_EQ(message->SerializeAsString(),
                  sample.accepted ? valueField + unknownField : unknownField + valueField);
    }
}

TEST(ClientPayloadEncodings, repeatedFieldsReadBothFormsAndSortOutRefusedElements)
{
    // Steps 0 and 9 are no directions: they go to the unknown bytes, the others stay in order.
    pb::GameclientMessageGoPath path;
    ASSERT_TRUE(
        path.ParseFromString(TWireBytes().varint(1, 1).varint(1, 0).varint(1, 3).varint(1, 9).varint(1, 5).str()));
    ASSERT_EQ(path.steps_size(), 3);
    EXPECT_EQ(path.steps(0), pb::STEP_DIRECTION_EAST);
    EXPECT_EQ(path.steps(1), pb::STEP_DIRECTION_NORTH);
    EXPECT_EQ(path.steps(2), pb::STEP_DIRECTION_WEST);
    EXPECT_EQ(path.SerializeAsString(),
              TWireBytes().varint(1, 1).varint(1, 3).varint(1, 5).varint(1, 0).varint(1, 9).str());

    // The packed form of a path reads the same and is written unpacked again.
    pb::GameclientMessageGoPath packed;
    ASSERT_TRUE(packed.ParseFromString(
        TWireBytes().delimited(1, TWireBytes().packedElement(1).packedElement(3).packedElement(5))));
    EXPECT_EQ(packed.SerializeAsString(), TWireBytes().varint(1, 1).varint(1, 3).varint(1, 5).str());

    pb::GameclientMessageHighscores highscores;
    ASSERT_TRUE(highscores.ParseFromString(TWireBytes().varint(5, 0).varint(5, 7).varint(5, 2)));
    ASSERT_EQ(highscores.world_types_size(), 2);
    EXPECT_EQ(highscores.world_types(0), pb::OPEN_PVP);
    EXPECT_EQ(highscores.world_types(1), pb::HARDCORE_PVP);
    EXPECT_EQ(highscores.SerializeAsString(), TWireBytes().varint(5, 0).varint(5, 2).varint(5, 7).str());

    // Repeated numbers: the packed form reads like the unpacked one, in both directions of use.
    const std::string packedNumbers = TWireBytes().packedElement(3031).packedElement(0).packedElement(65535);
    const std::string unpackedNumbers = TWireBytes().varint(2, 3031).varint(2, 0).varint(2, 65535);
    pb::GameclientMessageQuickLootBlackWhitelist lootList;
    ASSERT_TRUE(lootList.ParseFromString(TWireBytes().varint(1, 2).delimited(2, packedNumbers)));
    EXPECT_FALSE(lootList.has_loot_list_type());
    EXPECT_EQ(lootList.object_type_ids_size(), 3);
    EXPECT_EQ(lootList.SerializeAsString(), unpackedNumbers + TWireBytes().varint(1, 2).str());

    pb::GameclientMessageTrackQuestflags questflags;
    ASSERT_TRUE(questflags.ParseFromString(TWireBytes().delimited(1, packedNumbers)));
    EXPECT_EQ(questflags.SerializeAsString(), TWireBytes().varint(1, 3031).varint(1, 0).varint(1, 65535).str());

    pb::GameclientMessageOpenMonsterCyclopediaMonsters monsters;
    ASSERT_TRUE(monsters.ParseFromString(TWireBytes().varint(1, 1).delimited(3, packedNumbers)));
    EXPECT_EQ(monsters.race_ids_size(), 3);
    EXPECT_EQ(monsters.race_ids(2), 65535u);

    // Consecutive message entries are appended in order.
    pb::GameclientMessageGetObjectInfo objects;
    ASSERT_TRUE(objects.ParseFromString(TWireBytes()
                                            .delimited(1, TWireBytes().varint(1, 1))
                                            .delimited(1, TWireBytes().varint(1, 2))
                                            .delimited(1, TWireBytes().varint(1, 3))));
    ASSERT_EQ(objects.objects_size(), 3);
    EXPECT_EQ(objects.objects(2).type_id(), 3u);
}

TEST(ClientPayloadEncodings, payloadsWithoutFieldsAreEmptyAndKeepWhateverTheyRead)
{
    const std::vector<const MessageLite*> prototypes = {
        &pb::GameclientMessageEnterWorld::default_instance(),
        &pb::GameclientMessageQuitGame::default_instance(),
        &pb::GameclientMessagePing::default_instance(),
        &pb::GameclientMessagePingBack::default_instance(),
        &pb::GameclientMessageGoNorth::default_instance(),
        &pb::GameclientMessageGoEast::default_instance(),
        &pb::GameclientMessageGoSouth::default_instance(),
        &pb::GameclientMessageGoWest::default_instance(),
        &pb::GameclientMessageStop::default_instance(),
        &pb::GameclientMessageGoNorthEast::default_instance(),
        &pb::GameclientMessageGoSouthEast::default_instance(),
        &pb::GameclientMessageGoSouthWest::default_instance(),
        &pb::GameclientMessageGoNorthWest::default_instance(),
        &pb::GameclientMessageRotateNorth::default_instance(),
        &pb::GameclientMessageRotateEast::default_instance(),
        &pb::GameclientMessageRotateSouth::default_instance(),
        &pb::GameclientMessageRotateWest::default_instance(),
        &pb::GameclientMessageCloseNPCTrade::default_instance(),
        &pb::GameclientMessageAcceptTrade::default_instance(),
        &pb::GameclientMessageRejectTrade::default_instance(),
        &pb::GameclientMessageOpenDepotSearch::default_instance(),
        &pb::GameclientMessageCloseDepotSearch::default_instance(),
        &pb::GameclientMessageGetChannels::default_instance(),
        &pb::GameclientMessageGuildMessage::default_instance(),
        &pb::GameclientMessageCloseNPCChannel::default_instance(),
        &pb::GameclientMessageOpenChannel::default_instance(),
        &pb::GameclientMessageLeaveParty::default_instance(),
        &pb::GameclientMessageDisbandParty::default_instance(),
        &pb::GameclientMessageCancel::default_instance(),
        &pb::GameclientMessageBlessingsDialog::default_instance(),
        &pb::GameclientMessageMarketStatistics::default_instance(),
        &pb::GameclientMessageCloseImbuingDialog::default_instance(),
        &pb::GameclientMessageOpenRewardWall::default_instance(),
        &pb::GameclientMessageDailyRewardHistory::default_instance(),
        &pb::GameclientMessageOpenMonsterCyclopedia::default_instance(),
        &pb::GameclientMessageMarketLeave::default_instance(),
        &pb::GameclientMessageRequestStoreCategories::default_instance(),
        &pb::GameclientMessageGetQuestLog::default_instance(),
    };
    const std::string anyBytes = TWireBytes().varint(1, 3).delimited(2, "abc").fixed32(7, 9);
    for (const auto* prototype : prototypes)
    {
        SCOPED_TRACE(prototype->GetTypeName());
        std::unique_ptr<MessageLite> message(prototype->New());
        EXPECT_EQ(message->SerializeAsString(), "");
        EXPECT_TRUE(message->IsInitialized());
        ASSERT_TRUE(message->ParseFromString(anyBytes));
        EXPECT_EQ(message->SerializeAsString(), anyBytes);
    }
}

} // namespace
