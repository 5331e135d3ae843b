// Server payloads inside their envelopes: the exact bytes a sample of each message family writes,
// and that parsing them back keeps every field that was set, a field set to 0 or empty included.
#include "protocol/wirebytes.h"
#include "protocol/wireregistrations.h"

#include "protocol/gameserverpayloadtraits.h"
#include "protocol/messageserialization.h"

#include "protobuf/protocol/commonenums.pb.h"
#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_dailyreward.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_highscores.pb.h"
#include "protobuf/protocol/gameserver_house.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"
#include "protobuf/protocol/gameserver_outfit.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_text.pb.h"
#include "protobuf/protocol/gameserver_tournament.pb.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"
#include "protobuf/protocol/storerecords.pb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace pb = norva::protobuf::protocol;
using norva::test::TWireBytes;

namespace
{

// The wire opcode of a sampled payload type from the protocol's registration table, not from the
// program's opcode table that these samples check; -1 for a type without a registration.
int roundTripWireOpcode(const std::string& TypeName)
{
    const std::string Prefix = "norva.protobuf.protocol.GameserverMessage";
    if (TypeName.compare(0, Prefix.size(), Prefix) != 0)
    {
        return -1;
    }
    const auto& Registrations = norva::test::gameserverRegistrations();
    const auto Found = Registrations.find(TypeName.substr(Prefix.size()));
    return Found == Registrations.end() ? -1 : Found->second;
}

struct TRoundTripCase
{
    std::string label;
    int opcode = 0;
    // The envelope carrying the payload as a producer fills it.
    std::function<pb::GameserverMessage()> build;
    // The payload's serialized form.
    std::string payloadBytes;
    // Checks the payload of the parsed envelope: present, and what presence the case is about.
    std::function<void(const pb::GameserverMessage&)> checkParsed;
};

template <typename TPayload>
TRoundTripCase sample(std::string label, std::function<void(TPayload&)> fill, std::string payloadBytes,
                      std::function<void(const TPayload&)> checkParsed = {})
{
    TRoundTripCase result;
    result.label = std::move(label);
    result.opcode = roundTripWireOpcode(TPayload::default_instance().GetTypeName());
    result.build = [fill]
    {
        TPayload payload;
        fill(payload);
        pb::GameserverMessage envelope;
        norva::protocol::setGameserverPayload(envelope, std::move(payload));
        return envelope;
    };
    result.payloadBytes = std::move(payloadBytes);
    result.checkParsed = [checkParsed](const pb::GameserverMessage& envelope)
    {
        ASSERT_TRUE(envelope.HasExtension(TPayload::extension));
        if (checkParsed)
        {
            checkParsed(envelope.GetExtension(TPayload::extension));
        }
    };
    return result;
}

std::string coordinate(int x, int y, int z)
{
    return TWireBytes().varint(1, x).varint(2, y).varint(3, z);
}

pb::Coordinate coordinateOf(unsigned x, unsigned y, unsigned z)
{
    pb::Coordinate result;
    result.set_x(x);
    result.set_y(y);
    result.set_z(z);
    return result;
}

// A double field: its tag (wire type 1) and the eight little-endian bytes of the value.
std::string doubleField(std::uint32_t field, double value)
{
    std::string result;
    for (std::uint32_t tag = field << 3 | 1; tag != 0; tag >>= 7)
    {
        result += static_cast<char>((tag & 0x7F) | (tag >= 0x80 ? 0x80 : 0));
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
    {
        result += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    return result;
}

// Ten bytes of a negative 32-bit value, sign-extended as protobuf writes int32 and enumerations.
constexpr std::uint64_t kMinusOne = ~0ULL;

std::vector<TRoundTripCase> roundTripCases()
{
    return {
        // Session, login and system.
        sample<pb::GameserverMessageLoginSuccess>(
            "LoginSuccess with a negative tournament value and world type 0",
            [](auto& m)
            {
                m.set_player_id(0x10000001);
                m.set_speed_formula_factor(857.36);
                m.set_world_type(pb::OPEN_PVP);
                m.set_tournament_value(-1);
                m.set_tournament_factor_percent(0);
            },
            TWireBytes().varint(1, 0x10000001).str() + doubleField(3, 857.36) +
                TWireBytes().varint(12, 0).varint(14, kMinusOne).varint(15, 0).str(),
            [](const auto& m)
            {
                EXPECT_TRUE(m.has_world_type());
                EXPECT_TRUE(m.has_tournament_factor_percent());
                EXPECT_FALSE(m.has_beat_duration());
                EXPECT_EQ(m.tournament_value(), -1);
            }),
        sample<pb::GameserverMessageSessionEndInformation>(
            "SessionEndInformation for another reason",
            [](auto& m) { m.set_reason(pb::SESSION_END_INFORMATION_OTHER); }, TWireBytes().varint(1, 99),
            [](const auto& m) { EXPECT_EQ(m.reason(), pb::SESSION_END_INFORMATION_OTHER); }),
        sample<pb::GameserverMessageLoginChallenge>(
            "LoginChallenge with a zero byte",
            [](auto& m)
            {
                m.set_challenge_value_1(0xFFFFFFFF);
                m.set_challenge_value_2(0);
            },
            TWireBytes().varint(1, 0xFFFFFFFF).varint(2, 0),
            [](const auto& m) { EXPECT_TRUE(m.has_challenge_value_2()); }),
        sample<pb::GameserverMessagePing>(
            "Ping", [](auto&) {}, ""),

        // Map.
        sample<pb::GameserverMessageFullMap>(
            "FullMap without its map area", [](auto& m) { *m.mutable_position() = coordinateOf(100, 200, 7); },
            TWireBytes().delimited(2, coordinate(100, 200, 7)), [](const auto& m) { EXPECT_FALSE(m.has_map_area()); }),
        sample<pb::GameserverMessageDeleteOnMap>(
            "DeleteOnMap by creature id 0", [](auto& m) { m.set_creature_id(0); }, TWireBytes().varint(2, 0),
            [](const auto& m) { EXPECT_EQ(m.target_case(), pb::GameserverMessageDeleteOnMap::kCreatureId); }),
        sample<pb::GameserverMessageMoveCreature>(
            "MoveCreature from a field",
            [](auto& m)
            {
                *m.mutable_from_coordinate() = coordinateOf(1, 2, 3);
                m.set_from_stack_position(0);
                *m.mutable_to_coordinate() = coordinateOf(1, 3, 3);
            },
            TWireBytes().delimited(1, coordinate(1, 2, 3)).varint(2, 0).delimited(4, coordinate(1, 3, 3))),

        // Creatures, effects and light.
        sample<pb::GameserverMessageGraphicalEffects>(
            "GraphicalEffects without effects", [](auto&) {}, ""),
        sample<pb::GameserverMessageCreatureSpeed>(
            "CreatureSpeed",
            [](auto& m)
            {
                m.mutable_creature()->set_creature_id(7);
                m.mutable_creature()->set_speed(220);
                m.set_first_speed(0);
            },
            TWireBytes().delimited(1, TWireBytes().varint(2, 7).varint(13, 220)).varint(2, 0)),
        sample<pb::GameserverMessageCreatureType>(
            "CreatureType of a player summon",
            [](auto& m)
            {
                m.set_creature_id(9);
                m.set_creature_type(pb::CREATURE_TYPE_PLAYERSUMMON);
                m.set_master_id(0);
            },
            TWireBytes().varint(1, 9).varint(2, 3).varint(3, 0)),

        // Outfit dialog and tracer.
        sample<pb::GameserverMessageOutfit>(
            "Outfit for trying a mount",
            [](auto& m)
            {
                m.mutable_current_outfit()->set_outfit_type_id(128);
                m.mutable_current_mount();
                m.set_current_summon(0);
                m.add_available_outfits();
                m.set_dialog_mode(pb::TRY_MOUNT);
                m.set_general_flag(false);
            },
            TWireBytes()
                .delimited(1, TWireBytes().varint(1, 128))
                .delimited(2, "")
                .varint(3, 0)
                .delimited(4, "")
                .varint(7, 2)
                .varint(8, 0),
            [](const auto& m)
            {
                EXPECT_TRUE(m.has_current_mount());
                EXPECT_TRUE(m.has_general_flag());
                EXPECT_FALSE(m.has_regular_selection_flag());
            }),
        sample<pb::GameserverMessageTracerSuppressed>(
            "TracerSuppressed", [](auto&) {}, ""),

        // Containers, inventory and stash.
        sample<pb::GameserverMessageContainer>(
            "Container without objects",
            [](auto& m)
            {
                m.set_container_id(0);
                m.mutable_container_object()->set_appearance_type_id(2854);
                m.set_name("backpack");
                m.set_number_of_slots(20);
                m.set_has_parent(false);
                m.set_is_searchable(true);
                m.set_is_updatable(true);
                m.set_is_paginated(false);
                m.set_total_object_count(0);
                m.set_first_object_index(0);
            },
            TWireBytes()
                .varint(1, 0)
                .delimited(2, TWireBytes().varint(1, 2854))
                .delimited(3, "backpack")
                .varint(4, 20)
                .varint(5, 0)
                .varint(6, 1)
                .varint(7, 1)
                .varint(8, 0)
                .varint(9, 0)
                .varint(10, 0),
            [](const auto& m)
            {
                EXPECT_TRUE(m.has_container_id());
                EXPECT_TRUE(m.has_has_parent());
                EXPECT_FALSE(m.has_parent());
                EXPECT_EQ(m.objects_size(), 0);
            }),
        sample<pb::GameserverMessageDeleteInContainer>(
            "DeleteInContainer without an object moving up",
            [](auto& m)
            {
                m.set_container_id(1);
                m.set_slot(0);
            },
            TWireBytes().varint(1, 1).varint(2, 0), [](const auto& m) { EXPECT_FALSE(m.has_object()); }),
        sample<pb::GameserverMessageStash>(
            "Stash without entries and no free slots", [](auto& m) { m.set_remaining_stash_slots(0); },
            TWireBytes().varint(2, 0), [](const auto& m) { EXPECT_TRUE(m.has_remaining_stash_slots()); }),
        sample<pb::GameserverMessageStash>(
            "Stash with nothing set", [](auto&) {}, "",
            [](const auto& m) { EXPECT_FALSE(m.has_remaining_stash_slots()); }),
        sample<pb::GameserverMessageSetInventory>(
            "SetInventory of the first slot value",
            [](auto& m)
            {
                m.set_position(pb::INVENTORY_POSITION_ANY);
                m.mutable_object()->set_appearance_type_id(3031);
            },
            TWireBytes().varint(1, 0).delimited(2, TWireBytes().varint(1, 3031)),
            [](const auto& m) { EXPECT_TRUE(m.has_position()); }),

        // Trade.
        sample<pb::GameserverMessageCloseNPCTrade>(
            "CloseNPCTrade", [](auto&) {}, ""),
        sample<pb::GameserverMessageCloseTrade>(
            "CloseTrade", [](auto&) {}, ""),
        sample<pb::GameserverMessageCharacterTradeConfiguration>(
            "CharacterTradeConfiguration with an empty item list",
            [](auto& m)
            {
                m.set_data_type(pb::HIGHLIGHTS_ITEMS_DATA);
                m.mutable_highlights_items();
            },
            TWireBytes().varint(1, 1).delimited(3, ""),
            [](const auto& m)
            {
                EXPECT_TRUE(m.has_highlights_items());
                EXPECT_FALSE(m.has_base_data());
            }),
        sample<pb::GameserverMessageNPCOffer>(
            "NPCOffer with an empty currency name",
            [](auto& m)
            {
                m.set_npc_name("Ann");
                m.set_currency_object_type_id(0);
                m.set_currency_name("");
            },
            TWireBytes().delimited(1, "Ann").varint(3, 0).delimited(4, ""),
            [](const auto& m) { EXPECT_TRUE(m.has_currency_name()); }),

        // Inspection, report, screenshot and depot search.
        sample<pb::GameserverMessageCloseDepotSearch>(
            "CloseDepotSearch", [](auto&) {}, ""),
        sample<pb::GameserverMessageDepotSearchDetailList>(
            "DepotSearchDetailList with totals only",
            [](auto& m)
            {
                m.mutable_object_type()->set_type_id(3043);
                m.set_depot_total_count(0);
                m.set_inbox_total_count(12);
            },
            TWireBytes().delimited(1, TWireBytes().varint(1, 3043)).varint(2, 0).varint(4, 12)),
        sample<pb::GameserverMessageScreenshotEvent>(
            "ScreenshotEvent set to its default", [](auto& m) { m.set_event(pb::SCREENSHOT_EVENT_ACHIEVEMENT); },
            TWireBytes().varint(1, 1), [](const auto& m) { EXPECT_TRUE(m.has_event()); }),
        sample<pb::GameserverMessageTextForReport>(
            "TextForReport",
            [](auto& m)
            {
                m.set_text_id(0);
                m.set_text("caf\xC3\xA9");
            },
            TWireBytes().varint(1, 0).delimited(2, "caf\xC3\xA9")),

        // Highscores.
        sample<pb::GameserverMessageHighscores>(
            "Highscores with only an error", [](auto& m) { m.set_error(pb::HIGHSCORES_CONNECTION_OR_DATABASE_ERROR); },
            TWireBytes().varint(1, 1)),
        sample<pb::GameserverMessageHighscores>(
            "Highscores with two world types and no selected row",
            [](auto& m)
            {
                m.add_selected_world_types(pb::OPEN_PVP);
                m.add_selected_world_types(pb::RETRO_HARDCORE_PVP);
                m.set_selected_protection_type(pb::PROTECTION_TYPE_UNSPECIFIED);
                m.set_selected_index(-1);
            },
            TWireBytes().varint(4, 0).varint(4, 4).varint(5, kMinusOne).varint(13, kMinusOne),
            [](const auto& m)
            {
                EXPECT_TRUE(m.has_selected_protection_type());
                EXPECT_FALSE(m.has_selected_vocation());
                EXPECT_EQ(m.selected_index(), -1);
            }),

        // Player data.
        sample<pb::GameserverMessageBlessings>(
            "Blessings new", [](auto&) {}, ""),
        sample<pb::GameserverMessagePlayerDataCurrent>(
            "PlayerDataCurrent with experience above 32 bits",
            [](auto& m)
            {
                m.set_hit_points(0);
                m.set_experience(0x123456789ULL);
            },
            TWireBytes().varint(1, 0).varint(4, 0x123456789ULL)),
        sample<pb::GameserverMessageXpChanged>(
            "XpChanged with a loss",
            [](auto& m)
            {
                m.set_base_xp_gain(0);
                m.set_xp_gain(-250);
            },
            TWireBytes().varint(1, 0).varint(2, static_cast<std::uint64_t>(-250LL))),
        sample<pb::GameserverMessagePlayerState>(
            "PlayerState",
            [](auto& m)
            {
                m.add_states(pb::PLAYER_STATE_POISONED);
                m.add_states(pb::PLAYER_STATE_MANA_SHIELD_LIMITED_CAPACITY);
            },
            TWireBytes().varint(1, 0).varint(1, 26)),
        sample<pb::GameserverMessagePlayerSkills>(
            "PlayerSkills with a zero magic level and momentum",
            [](auto& m)
            {
                m.mutable_magic_level()->set_value(0);
                m.mutable_momentum();
            },
            TWireBytes().delimited(1, TWireBytes().varint(1, 0)).delimited(18, ""),
            [](const auto& m)
            {
                EXPECT_TRUE(m.has_momentum());
                EXPECT_FALSE(m.has_onslaught());
            }),

        // Combat, spells and state.
        sample<pb::GameserverMessageBestiaryTracker>(
            "BestiaryTracker entry with every field",
            [](auto& m)
            {
                auto* entry = m.add_entries();
                entry->set_race_id(5);
                entry->set_current_kills(6);
                entry->set_kills_for_details_1(7);
                entry->set_kills_for_details_2(8);
                entry->set_kills_for_details_3(9);
                entry->set_is_fully_unlocked(true);
            },
            TWireBytes().delimited(
                1, TWireBytes().varint(1, 5).varint(2, 6).varint(3, 7).varint(4, 8).varint(5, 9).varint(6, 1))),
        sample<pb::GameserverMessageSetTactics>(
            "SetTactics",
            [](auto& m)
            {
                m.set_attack_mode(pb::ATTACK_MODE_DEFENSIVE);
                m.set_chase_opponent(false);
                m.set_pvp_mode(pb::TACTICS_PVP_MODE_DOVE);
            },
            TWireBytes().varint(1, 3).varint(2, 0).varint(4, 0)),
        sample<pb::GameserverMessageStop>(
            "Stop", [](auto&) {}, ""),
        sample<pb::GameserverMessageSpellGroupDelay>(
            "SpellGroupDelay",
            [](auto& m)
            {
                m.set_spell_group(pb::SPELL_GROUP_NONE);
                m.set_delay_ms(2000);
            },
            TWireBytes().varint(1, 0).varint(2, 2000)),

        // Exaltation forge.
        sample<pb::GameserverMessageExaltationResult>(
            "ExaltationResult without bonus details",
            [](auto& m)
            {
                m.set_action(pb::EXALTATION_ACTION_FUSE);
                m.set_success(true);
                m.mutable_input_object()->set_type_id(100);
                m.mutable_result_object()->set_type_id(100);
                m.mutable_result_object()->set_tier(1);
                m.set_bonus(pb::EXALTATION_FUSION_BONUS_NONE);
            },
            TWireBytes()
                .varint(1, 0)
                .varint(2, 1)
                .delimited(3, TWireBytes().varint(1, 100))
                .delimited(4, TWireBytes().varint(1, 100).varint(2, 1))
                .varint(5, 0)),
        sample<pb::GameserverMessageExaltationBaseData>(
            "ExaltationBaseData with gold above 32 bits",
            [](auto& m) { m.add_gold_costs()->set_gold_cost(5000000000ULL); },
            TWireBytes().delimited(1, TWireBytes().varint(3, 5000000000ULL)),
            [](const auto& m) { EXPECT_EQ(m.gold_costs(0).gold_cost(), 5000000000ULL); }),
        sample<pb::GameserverMessageCloseExaltationDialog>(
            "CloseExaltationDialog", [](auto&) {}, ""),

        // Chat.
        sample<pb::GameserverMessageMessage>(
            "Message with negative amounts",
            [](auto& m)
            {
                m.set_mode(pb::CHATMESSAGE_MODE_DAMAGE_DEALED);
                m.set_primary_value(-1);
                m.set_primary_colour(0);
            },
            TWireBytes().varint(1, 23).varint(3, kMinusOne).varint(4, 0)),
        sample<pb::GameserverMessageOpenChannel>(
            "OpenChannel with empty participants",
            [](auto& m)
            {
                m.set_channel_id(0);
                m.set_channel_name("");
                m.mutable_participants();
            },
            TWireBytes().varint(1, 0).delimited(2, "").delimited(3, ""),
            [](const auto& m) { EXPECT_TRUE(m.has_participants()); }),
        sample<pb::GameserverMessageTalk>(
            "Talk in a channel",
            [](auto& m)
            {
                m.set_statement_id(0);
                m.set_speaker_name("Bo");
                m.set_mode(pb::CHATMESSAGE_MODE_BARK_LOGGED);
                m.set_channel_id(7);
                m.set_text("hi");
            },
            TWireBytes().varint(1, 0).delimited(2, "Bo").varint(4, 53).varint(6, 7).delimited(7, "hi")),

        // Text editing and news.
        sample<pb::GameserverMessageEditList>(
            "EditList",
            [](auto& m)
            {
                m.set_list_type(pb::LIST_TYPE_UNKNOWN);
                m.set_edit_id(4);
                m.set_text("");
            },
            TWireBytes().varint(1, 0).varint(2, 4).delimited(3, "")),
        sample<pb::GameserverMessageShowGameNews>(
            "ShowGameNews", [](auto& m) { m.set_notification_only(false); }, TWireBytes().varint(2, 0)),

        // Friend system.
        sample<pb::GameserverMessageFriendSystemData>(
            "FriendSystemData with an error and a settings entry",
            [](auto& m)
            {
                m.set_data_type(pb::FRIENDSYSTEM_DATATYPE_ERROR);
                m.mutable_error()->set_error_message("no");
                m.add_settings();
            },
            TWireBytes().varint(1, 0).delimited(2, TWireBytes().delimited(2, "no")).delimited(8, "")),

        // VIP.
        sample<pb::GameserverMessageBuddyStatusChange>(
            "BuddyStatusChange",
            [](auto& m)
            {
                m.mutable_buddy()->set_character_id(77);
                m.mutable_buddy()->set_status(pb::BUDDY_STATUS_OFFLINE);
            },
            TWireBytes().delimited(1, TWireBytes().varint(1, 77).varint(6, 0))),
        sample<pb::GameserverMessageBuddyGroupData>(
            "BuddyGroupData without groups to spare", [](auto& m) { m.set_remaining_user_groups(0); },
            TWireBytes().varint(2, 0)),

        // Party hunt and team finder.
        sample<pb::GameserverMessagePartyHuntAnalyser>(
            "PartyHuntAnalyser with a 2^40 gain",
            [](auto& m)
            {
                m.set_loot_price_type(pb::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES);
                auto* stats = m.add_member_stats();
                stats->set_character_id(1);
                stats->set_gain(1ULL << 40);
            },
            TWireBytes().varint(3, 0).delimited(4, TWireBytes().varint(1, 1).varint(3, 1ULL << 40))),
        sample<pb::GameserverMessageTeamFinderTeamLeader>(
            "TeamFinderTeamLeader update notice", [](auto& m) { m.set_info_type(pb::TEAM_FINDER_SEVER_INFO_UPDATE); },
            TWireBytes().varint(1, 1)),

        // Tournament and outfit memorial.
        sample<pb::GameserverMessageTournamentLeaderboard>(
            "TournamentLeaderboard with a signed page value of -1",
            [](auto& m)
            {
                m.set_leaderboard_type(pb::LEADERBOARD_DIALOG);
                m.set_page_signed_value(-1);
            },
            TWireBytes().varint(1, 0).varint(9, kMinusOne)),
        sample<pb::GameserverMessageTournamentInformation>(
            "TournamentInformation with only empty characters", [](auto& m) { m.mutable_characters(); },
            TWireBytes().delimited(5, ""),
            [](const auto& m)
            {
                EXPECT_TRUE(m.has_characters());
                EXPECT_FALSE(m.has_playtime());
            }),
        sample<pb::GameserverMessageOutfitMemorial>(
            "OutfitMemorial",
            [](auto& m)
            {
                m.set_base_golden_outfit_cost(0);
                m.add_full_golden_outfit_owners("");
                m.add_full_token_outfit_owners("Cy");
            },
            TWireBytes().varint(1, 0).delimited(6, "").delimited(15, "Cy")),

        // Houses.
        sample<pb::GameserverMessageCyclopediaHouseActionResult>(
            "CyclopediaHouseActionResult of a bid",
            [](auto& m)
            {
                m.set_action(pb::HOUSE_ACTION_BID);
                m.set_house_id(2);
                m.set_result(0);
                m.set_outbidden(false);
            },
            TWireBytes().varint(1, 1).varint(2, 2).varint(3, 0).varint(4, 0)),

        // Tracking and analysers.
        sample<pb::GameserverMessageTrackQuestflags>(
            "TrackQuestflags with the full-list flag false", [](auto& m) { m.set_full_list(false); },
            TWireBytes().varint(1, 0),
            [](const auto& m)
            {
                EXPECT_TRUE(m.has_full_list());
                EXPECT_FALSE(m.full_list());
            }),
        sample<pb::GameserverMessageImpactTracking>(
            "ImpactTracking of damage taken",
            [](auto& m)
            {
                m.set_impact_type(pb::IMPACTMESSAGE_DAMAGE_TAKEN);
                m.set_amount(0);
                m.set_damage_type(pb::TYPE_MANADRAIN);
                m.set_source_name("rat");
            },
            TWireBytes().varint(1, 2).varint(2, 0).varint(3, 10).delimited(4, "rat")),

        // Monster cyclopedia.
        sample<pb::GameserverMessageMonsterCyclopediaBonusEffects>(
            "MonsterCyclopediaBonusEffects with negative points",
            [](auto& m)
            {
                m.set_bonus_points(-1);
                m.set_remaining_assignable_bonus_effects(0);
                m.add_fully_unlocked_race_ids(5);
                m.add_fully_unlocked_race_ids(7);
                m.add_fully_unlocked_race_ids(9);
            },
            TWireBytes().varint(1, kMinusOne).varint(3, 0).varint(4, 5).varint(4, 7).varint(4, 9),
            [](const auto& m) { EXPECT_TRUE(m.has_remaining_assignable_bonus_effects()); }),
        sample<pb::GameserverMessageMonsterCyclopediaRace>(
            "MonsterCyclopediaRace with two-byte tags",
            [](auto& m)
            {
                m.set_race_id(1);
                m.set_unlock_state(pb::MONSTER_UNLOCK_DETAIL_GRADE3);
                m.set_speed(0);
                m.add_locations("cave");
                m.set_bonus_effect_flag(false);
            },
            TWireBytes().varint(1, 1).varint(3, 4).varint(16, 0).delimited(19, "cave").varint(21, 0)),

        // Cyclopedia character information, hireling and tutorial hints.
        sample<pb::GameserverMessageCyclopediaCharacterInfo>(
            "CyclopediaCharacterInfo with a page of deaths",
            [](auto& m)
            {
                m.set_data_type(pb::CHARACTERINFO_DATA_DEATHS);
                m.set_error(pb::CHARACTERINFO_ERROR_NO_ERROR);
                m.set_current_page(2);
                m.set_number_of_pages(5);
                for (int death = 0; death < 3; ++death)
                {
                    m.add_recent_deaths()->set_timestamp(1000 + death);
                }
            },
            TWireBytes()
                .varint(1, 3)
                .varint(2, 0)
                .delimited(6, TWireBytes().varint(1, 1000))
                .delimited(6, TWireBytes().varint(1, 1001))
                .delimited(6, TWireBytes().varint(1, 1002))
                .varint(15, 2)
                .varint(16, 5),
            [](const auto& m)
            {
                EXPECT_TRUE(m.has_error());
                EXPECT_EQ(m.recent_deaths_size(), 3);
            }),
        sample<pb::GameserverMessageTutorialHint>(
            "TutorialHint 0", [](auto& m) { m.set_hint_id(0); }, TWireBytes().varint(1, 0)),
        sample<pb::GameserverMessageHirelingNameChange>(
            "HirelingNameChange",
            [](auto& m)
            {
                m.set_creature_id(0x40000001);
                m.set_object_id(0);
            },
            TWireBytes().varint(1, 0x40000001).varint(2, 0)),

        // Cyclopedia map and monster cyclopedia news.
        sample<pb::GameserverMessageCyclopediaMapData>(
            "CyclopediaMapData with only the player's area", [](auto& m) { m.mutable_player_area()->set_area_id(0); },
            TWireBytes().delimited(10, TWireBytes().varint(1, 0)),
            [](const auto& m)
            {
                EXPECT_TRUE(m.has_player_area());
                EXPECT_FALSE(m.has_static_marker());
                EXPECT_EQ(m.passages_size(), 0);
            }),
        sample<pb::GameserverMessageCyclopediaMapData>(
            "CyclopediaMapData with two passages",
            [](auto& m)
            {
                m.add_passages()->add_reachable_subarea_ids(1);
                m.add_passages();
            },
            TWireBytes().delimited(6, TWireBytes().varint(2, 1)).delimited(6, "")),
        sample<pb::GameserverMessageMonsterCyclopediaNewDetails>(
            "MonsterCyclopediaNewDetails", [](auto& m) { m.set_race_id(0); }, TWireBytes().varint(1, 0)),

        // Store balance, purchase and reward state.
        sample<pb::GameserverMessageCreditBalance>(
            "CreditBalance with four amounts",
            [](auto& m)
            {
                m.set_balance_available(true);
                m.mutable_balance()->set_total_balance(250);
                m.mutable_balance()->set_confirmed_balance(200);
                m.mutable_balance()->set_reserved_norva_coins(0);
                m.mutable_balance()->set_tournament_coin_balance(10);
            },
            TWireBytes().varint(1, 1).delimited(2,
                                                TWireBytes().varint(1, 250).varint(2, 200).varint(3, 0).varint(4, 10))),
        sample<pb::GameserverMessageUpdatingShopBalance>(
            "UpdatingShopBalance false", [](auto& m) { m.set_balance_updating(false); }, TWireBytes().varint(1, 0)),
        sample<pb::GameserverMessageUpdatingShopBalance>(
            "UpdatingShopBalance absent", [](auto&) {}, ""),
        sample<pb::GameserverMessageRequestPurchaseData>(
            "RequestPurchaseData asking for a confirmation",
            [](auto& m)
            {
                m.set_offer_id(12);
                m.set_purchase_data_type(pb::CONFIRMATION_NEEDED);
                m.set_confirmation_text("Sure?");
            },
            TWireBytes().varint(1, 12).varint(2, 6).delimited(7, "Sure?")),
        sample<pb::GameserverMessageTransactionDetails>(
            "TransactionDetails of a single transaction",
            [](auto& m)
            {
                m.set_transaction_id(3);
                m.set_transaction_type(pb::SINGLE_TRANSACTION);
                m.mutable_single_transaction();
            },
            TWireBytes().varint(1, 3).varint(2, 0).delimited(3, "")),
        sample<pb::GameserverMessageStoreSuccess>(
            "StoreSuccess of a transfer",
            [](auto& m)
            {
                m.set_success_type(pb::STORE_SUCCESS_TRANSFER);
                m.set_message("done");
            },
            TWireBytes().varint(1, 1).delimited(2, "done")),

        // Market.
        sample<pb::GameserverMessageMarketBrowse>(
            "MarketBrowse of one object type with tier",
            [](auto& m)
            {
                m.set_browse_type(pb::SINGLE_OBJECT);
                m.mutable_object_type()->set_type_id(3079);
                m.mutable_object_type()->set_tier(2);
                m.add_buy_offers()->set_amount(1);
                m.add_sell_offers()->set_piece_price(0);
            },
            TWireBytes()
                .varint(1, 3)
                .delimited(2, TWireBytes().varint(1, 3079).varint(2, 2))
                .delimited(3, TWireBytes().varint(3, 1))
                .delimited(4, TWireBytes().varint(4, 0))),
        sample<pb::GameserverMessageMarketLeave>(
            "MarketLeave", [](auto&) {}, ""),
        sample<pb::GameserverMessageMarketEnter>(
            "MarketEnter",
            [](auto& m)
            {
                m.set_active_offer_count(0);
                auto* entry = m.add_depot_objects();
                entry->mutable_object()->set_type_id(3031);
                entry->set_count(100);
            },
            TWireBytes().varint(1, 0).delimited(
                2, TWireBytes().delimited(1, TWireBytes().varint(1, 3031)).varint(2, 100))),

        // Store catalogue.
        sample<pb::GameserverMessageStoreOffers>(
            "StoreOffers with three filter tags",
            [](auto& m)
            {
                m.set_category_name("Home");
                m.set_sort_order(pb::STORE_SORT_ORDER_NO_CHANGE);
                m.add_filter_tags("a");
                m.add_filter_tags("");
                m.add_filter_tags("c");
                m.set_more_search_results(false);
            },
            TWireBytes().delimited(1, "Home").varint(3, 0).delimited(4, "a").delimited(4, "").delimited(4, "c").varint(
                9, 0)),
        sample<pb::GameserverMessageResourceBalance>(
            "ResourceBalance of bonus effect points",
            [](auto& m)
            {
                m.set_resource_type(pb::RESOURCE_MONSTER_BONUSEFFECT_POINTS);
                m.set_signed_balance(-5);
            },
            TWireBytes().varint(1, 30).varint(3, static_cast<std::uint64_t>(-5LL)),
            [](const auto& m) { EXPECT_EQ(m.signed_balance(), -5); }),
        sample<pb::GameserverMessageResourceBalance>(
            "ResourceBalance of bank gold 0",
            [](auto& m)
            {
                m.set_resource_type(pb::RESOURCE_BANK_GOLD_BALANCE);
                m.set_balance(0);
            },
            TWireBytes().varint(1, 0).varint(2, 0)),
        sample<pb::GameserverMessageTransactionHistory>(
            "TransactionHistory first page",
            [](auto& m)
            {
                m.set_current_page(0);
                m.set_page_count(1);
            },
            TWireBytes().varint(1, 0).varint(2, 1)),

        // Daily reward.
        sample<pb::GameserverMessageOpenRewardWall>(
            "OpenRewardWall with a frozen streak",
            [](auto& m)
            {
                m.set_opened_at_shrine(false);
                m.set_collectable_state(pb::DAILY_REWARD_FULLY_COLLECTABLE);
                m.set_streak_state(pb::DAILY_REWARD_STREAK_FROZEN);
                m.set_jokers_needed(2);
            },
            TWireBytes().varint(1, 0).varint(4, 0).varint(6, 3).varint(8, 2)),
        sample<pb::GameserverMessageCloseRewardWall>(
            "CloseRewardWall", [](auto&) {}, ""),
        sample<pb::GameserverMessageDailyRewardCollectionState>(
            "DailyRewardCollectionState not ready", [](auto& m) { m.set_ready_to_pick_up(false); },
            TWireBytes().varint(1, 0)),

        // Prey and hunting tasks.
        sample<pb::GameserverMessagePreyData>(
            "PreyData of a bestiary selection",
            [](auto& m)
            {
                m.set_slot_id(0);
                m.set_state(pb::PREY_STATE_BESTIARY_SELECTION);
                m.add_race_ids(11);
                m.add_race_ids(12);
                m.add_race_ids(13);
                m.set_auto_extend_type(pb::PREY_NOT_EXTENDING);
            },
            TWireBytes().varint(1, 0).varint(2, 5).varint(10, 0).varint(11, 11).varint(11, 12).varint(11, 13)),
        sample<pb::GameserverMessagePreyPrices>(
            "PreyPrices with all seven prices",
            [](auto& m)
            {
                m.set_list_reroll_price(7);
                m.set_bonus_reroll_price(6);
                m.set_select_monster_price(5);
                m.set_hunting_task_list_reroll_price(4);
                m.set_hunting_task_cancel_price(3);
                m.set_hunting_task_race_selection_price(2);
                m.set_hunting_task_reward_reroll_price(0);
            },
            TWireBytes().varint(1, 7).varint(2, 6).varint(3, 5).varint(4, 4).varint(5, 3).varint(6, 2).varint(7, 0)),
        sample<pb::GameserverMessagePreyHuntingTaskData>(
            "PreyHuntingTaskData of a running task",
            [](auto& m)
            {
                m.set_slot_id(1);
                m.set_state(pb::PREY_HUNTING_TASK_STATE_RUNNING);
                m.add_races()->set_race_id(33);
                m.set_big_hunt_amount_selected(false);
                m.set_amount_hunted(0);
            },
            TWireBytes().varint(1, 1).varint(2, 4).delimited(4, TWireBytes().varint(1, 33)).varint(5, 0).varint(6, 0)),
        sample<pb::GameserverMessagePreyTimeLeft>(
            "PreyTimeLeft", [](auto& m) { m.set_slot_id(2); }, TWireBytes().varint(1, 2)),

        // Dialogs and imbuing.
        sample<pb::GameserverMessageShowModalDialog>(
            "ShowModalDialog with two buttons and no choices",
            [](auto& m)
            {
                m.set_dialog_id(9);
                m.set_title("T");
                m.set_message("M");
                auto* yes = m.add_buttons();
                yes->set_label("Yes");
                yes->set_value(1);
                auto* no = m.add_buttons();
                no->set_label("No");
                no->set_value(0);
                m.set_default_enter_button(1);
                m.set_default_escape_button(0);
                m.set_priority(false);
            },
            TWireBytes()
                .varint(1, 9)
                .delimited(2, "T")
                .delimited(3, "M")
                .delimited(4, TWireBytes().delimited(1, "Yes").varint(2, 1))
                .delimited(4, TWireBytes().delimited(1, "No").varint(2, 0))
                .varint(6, 1)
                .varint(7, 0)
                .varint(8, 0)),
        sample<pb::GameserverMessageImbuingDialogRefresh>(
            "ImbuingDialogRefresh for an object without tiers",
            [](auto& m)
            {
                m.set_object_type_id(3079);
                m.add_imbuement_slots()->set_imbuement_present(false);
            },
            TWireBytes().varint(1, 3079).delimited(3, TWireBytes().varint(1, 0)),
            [](const auto& m) { EXPECT_FALSE(m.has_upgrade_tier()); }),
        sample<pb::GameserverMessageShowMessageDialog>(
            "ShowMessageDialog of the forge",
            [](auto& m)
            {
                m.set_dialog_type(pb::MESSAGE_EXALTATION_ERROR);
                m.set_message("");
            },
            TWireBytes().varint(1, 50).delimited(2, "")),

        // Quest log, channel events, objects and time.
        sample<pb::GameserverMessageQuestLine>(
            "QuestLine without missions", [](auto& m) { m.set_quest_line_id(0); }, TWireBytes().varint(1, 0)),
        sample<pb::GameserverMessageChannelEvent>(
            "ChannelEvent of a join",
            [](auto& m)
            {
                m.set_channel_id(0);
                m.set_player_name("Di");
                m.set_event_type(pb::CHANNEL_EVENT_JOIN);
            },
            TWireBytes().varint(1, 0).delimited(2, "Di").varint(3, 0)),
        sample<pb::GameserverMessageNorvaTime>(
            "NorvaTime at noon",
            [](auto& m)
            {
                m.set_hour(12);
                m.set_minute(0);
            },
            TWireBytes().varint(1, 12).varint(2, 0)),
        sample<pb::GameserverMessagePlayerInventory>(
            "PlayerInventory",
            [](auto& m)
            {
                auto* item = m.add_items();
                item->mutable_object()->set_type_id(3031);
                item->set_amount(0);
            },
            TWireBytes().delimited(1, TWireBytes().delimited(1, TWireBytes().varint(1, 3031)).varint(2, 0))),
    };
}

TEST(ServerPayloadRoundTrip, everySampleWritesItsBytesAndParsesBackWithPresenceKept)
{
    for (const TRoundTripCase& testCase : roundTripCases())
    {
        SCOPED_TRACE(testCase.label);
        ASSERT_GT(testCase.opcode, 0) << "no registration for the sample's payload type";
        const pb::GameserverMessage envelope = testCase.build();
        EXPECT_EQ(static_cast<int>(envelope.message_type()), testCase.opcode);
        const std::string expected =
            TWireBytes().varint(1, testCase.opcode).delimited(testCase.opcode, testCase.payloadBytes);
        EXPECT_EQ(envelope.ByteSizeLong(), expected.size());
        ASSERT_EQ(norva::protocol::serializeWholeMessage(envelope), expected);

        pb::GameserverMessage parsed;
        ASSERT_TRUE(norva::protocol::parseWholeMessage(parsed, expected));
        testCase.checkParsed(parsed);
        // The parse kept every field, also those set to 0 or empty: the bytes come out the same.
        EXPECT_EQ(parsed.SerializeAsString(), expected);
        // A copy, as every queued signal makes, too.
        EXPECT_EQ(pb::GameserverMessage(parsed).SerializeAsString(), expected);
    }
}

TEST(ServerPayloadRoundTrip, aFieldSetToZeroIsWrittenWhileAnAbsentOneIsNot)
{
    pb::GameserverMessageStash absent;
    pb::GameserverMessageStash zero;
    zero.set_remaining_stash_slots(0);
    EXPECT_EQ(absent.remaining_stash_slots(), zero.remaining_stash_slots());
    EXPECT_NE(absent.SerializeAsString(), zero.SerializeAsString());

    // Merging a present zero into a message with a value overwrites it; an absent field does not.
    pb::GameserverMessageStash target;
    target.set_remaining_stash_slots(8);
    target.MergeFrom(absent);
    EXPECT_EQ(target.remaining_stash_slots(), 8u);
    target.MergeFrom(zero);
    EXPECT_EQ(target.remaining_stash_slots(), 0u);
    EXPECT_TRUE(target.has_remaining_stash_slots());

    // Clearing makes it absent again.
    target.clear_remaining_stash_slots();
    EXPECT_EQ(target.SerializeAsString(), "");
}

TEST(ServerPayloadRoundTrip, aOneofCaseReplacesTheOther)
{
    pb::GameserverMessageDeleteOnMap message;
    message.mutable_position()->set_stack_position(2);
    message.set_creature_id(5);
    EXPECT_FALSE(message.has_position());
    EXPECT_EQ(message.SerializeAsString(), TWireBytes().varint(2, 5).str());

    message.mutable_position()->set_stack_position(0);
    EXPECT_FALSE(message.has_creature_id());
    EXPECT_EQ(message.SerializeAsString(), TWireBytes().delimited(1, TWireBytes().varint(2, 0)).str());

    message.clear_target();
    EXPECT_EQ(message.target_case(), pb::GameserverMessageDeleteOnMap::TARGET_NOT_SET);
}

TEST(ServerPayloadRoundTrip, repeatedNumbersAreWrittenUnpackedAndReadInBothForms)
{
    struct TCase
    {
        std::string label;
        int opcode;
        int field;
        std::vector<std::uint64_t> values;
    };
    const std::vector<TCase> cases = {
        {"house ids", 198, 8, std::vector<std::uint64_t>(300, 1234)},
        {"prey races", 232, 11, {11, 12, 13}},
        {"bonus-effect races", 216, 4, {5, 7, 9}},
        {"highscores world types", 177, 4, {0, 4}},
        {"known spells", 159, 5, {0, 255}},
        {"premium features", 158, 1, {39, 0}},
    };
    for (const TCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.label);
        TWireBytes unpacked;
        TWireBytes packedBlock;
        for (std::uint64_t value : testCase.values)
        {
            unpacked.varint(testCase.field, value);
            packedBlock.packedElement(value);
        }
        const std::string packed = TWireBytes().delimited(testCase.field, packedBlock);
        for (const std::string& payload : {unpacked.str(), packed})
        {
            pb::GameserverMessage envelope;
            ASSERT_TRUE(
                envelope.ParseFromString(TWireBytes().varint(1, testCase.opcode).delimited(testCase.opcode, payload)));
            EXPECT_EQ(envelope.SerializeAsString(),
                      TWireBytes().varint(1, testCase.opcode).delimited(testCase.opcode, unpacked).str());
        }
    }
}

TEST(ServerPayloadRoundTrip, recordListsAppendOnMergingParsesAndRestartAfterClear)
{
    const std::string three = TWireBytes().delimited(3, "").delimited(3, "").delimited(3, "");
    const std::string one = TWireBytes().delimited(3, TWireBytes().varint(3, 2).delimited(2, "Ed"));

    // Two friend lists parsed one after the other without a clear keep both, in order.
    pb::GameserverMessageFriendSystemData message;
    ASSERT_TRUE(message.MergeFromString(three));
    ASSERT_TRUE(message.MergeFromString(one));
    ASSERT_EQ(message.friends_size(), 4);
    EXPECT_EQ(message.friends(3).friend_group(), pb::FRIENDSYSTEM_GROUP_FRIEND);

    // Merging one message into another appends the records as well.
    pb::GameserverMessageFriendSystemData other;
    ASSERT_TRUE(other.ParseFromString(one));
    message.MergeFrom(other);
    EXPECT_EQ(message.friends_size(), 5);

    // After a clear, a shorter list yields exactly its records; sub-messages stay allocated.
    message.mutable_account_search()->set_account_id(3);
    const auto* accountSearch = &message.account_search();
    message.Clear();
    EXPECT_FALSE(message.has_account_search());
    EXPECT_EQ(&message.account_search(), accountSearch);
    EXPECT_EQ(message.account_search().account_id(), 0u);
    ASSERT_TRUE(message.MergeFromString(one));
    EXPECT_EQ(message.friends_size(), 1);
    EXPECT_EQ(message.SerializeAsString(), one);
}

} // namespace
