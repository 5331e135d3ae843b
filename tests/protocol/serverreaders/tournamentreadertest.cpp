// Tournament playtime, information sections and leaderboards, and the outfit memorial.
#include "serverreaderharness.h"

#include "protobuf/protocol/gameserver_tournament.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/rankingrecords.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

constexpr int PlayerDataTournamentType = 193;
constexpr int TournamentInformationType = 196;
constexpr int TournamentLeaderboardType = 197;
constexpr int OutfitMemorialType = 176;

std::string join(std::initializer_list<const char*> Parts)
{
    std::string hex;
    for (const char* pPart : Parts)
    {
        hex += std::string(pPart) + " ";
    }
    return hex;
}

} // namespace

TEST(TournamentReaders, playtimeKindSelectsTheValuesThatFollow)
{
    struct Case
    {
        const char* hex;
        int kind;
        int daily; // -1: absent
        int entire;
    };
    const Case cases[] = {
        {"C1 00 10000000", 0, 16, -1},
        {"C1 01 20000000", 1, -1, 32},
        // Daily first, then entire.
        {"C1 02 10000000 20000000", 2, 16, 32},
        // An unknown kind is stored and nothing else is read.
        {"C1 03", 3, -1, -1},
        {"C1 FF", 255, -1, -1},
    };
    for (const Case& c : cases)
    {
        pb::GameserverMessagePlayerDataTournament expected;
        expected.set_playtime_type(static_cast<pb::TOURNAMENT_PLAYTIME>(c.kind));
        if (c.daily >= 0)
        {
            expected.set_daily_playtime_remaining(c.daily);
        }
        if (c.entire >= 0)
        {
            expected.set_entire_playtime_remaining(c.entire);
        }
        expectReads(c.hex, PlayerDataTournamentType, expected);
    }
    expectReadFails("C1 02 10000000 2000", "not enough bytes (4) available at position 6");
}

TEST(TournamentReaders, leaderboardErrorsAndUnknownKindsEndAfterTheErrorByte)
{
    struct Case
    {
        const char* hex;
        int kind;
        int error;
    };
    const Case cases[] = {
        {"C5 00 01", 0, 1},
        {"C5 01 02", 1, 2},
        {"C5 07 01", 7, 1},
        // No error, but a kind that shows no leaderboard.
        {"C5 02 00", 2, 0},
    };
    for (const Case& c : cases)
    {
        pb::GameserverMessageTournamentLeaderboard expected;
        expected.set_leaderboard_type(static_cast<pb::LeaderboardType>(c.kind));
        expected.set_error(static_cast<pb::TournamentLeaderboardError>(c.error));
        expectReads(c.hex, TournamentLeaderboardType, expected);
    }
}

TEST(TournamentReaders, widgetLeaderboardWithoutEntriesKeepsTheSignedByteAndText)
{
    pb::GameserverMessageTournamentLeaderboard expected;
    expected.set_leaderboard_type(pb::LEADERBOARD_WIDGET);
    expected.set_error(pb::TOURNAMENT_LEADERBOARD_NO_ERROR);
    expected.set_page_signed_value(-1);
    expected.set_page_text("");
    expectReads("C5 01 00 00 FF 0000", TournamentLeaderboardType, expected);

    // The signed byte's top value stays positive.
    expected.set_page_signed_value(127);
    expected.set_page_text("p");
    expectReads("C5 01 00 00 7F 0100 70", TournamentLeaderboardType, expected);
}

TEST(TournamentReaders, dialogLeaderboardWithWorldsPageValuesAndEntries)
{
    pb::GameserverMessageTournamentLeaderboard expected;
    expected.set_leaderboard_type(pb::LEADERBOARD_DIALOG);
    expected.set_error(pb::TOURNAMENT_LEADERBOARD_NO_ERROR);
    pb::TournamentLeaderboardWorldInfo* pWorld = expected.add_worlds();
    pWorld->set_world_name("W");
    pWorld->set_world_description("D");
    pWorld = expected.add_worlds();
    pWorld->set_world_name("V");
    pWorld->set_world_description("");
    expected.set_selected_world("V");
    expected.set_page_value_1(1);
    expected.set_page_value_2(2);
    expected.set_page_value_3(0xFFFF);
    // Vocation bytes 11, 4 and 9: ten and more is promoted, the rest stays as the remainder.
    struct Entry
    {
        int vocation;
        bool promoted;
        int movement;
        bool intense;
        bool online;
    };
    const Entry entries[] = {{1, true, 1, true, false}, {4, false, 2, false, true}, {9, false, 0, false, false}};
    uint32_t rank = 1;
    for (const Entry& e : entries)
    {
        pb::TournamentLeaderBoardEntry* pEntry = expected.add_entries();
        pEntry->set_rank(rank);
        pEntry->set_previous_rank(rank + 10);
        pEntry->set_character_name("Al");
        pEntry->set_vocation(static_cast<pb::VOCATION>(e.vocation));
        pEntry->set_is_promoted(e.promoted);
        pEntry->set_score(0x0100000064ull);
        pEntry->set_movement(static_cast<pb::RANK_MOVEMENT>(e.movement));
        pEntry->set_show_movement_in_intense_colors(e.intense);
        pEntry->set_is_online(e.online);
        ++rank;
    }
    expected.set_page_signed_value(-1);
    expected.set_page_text("t");
    const std::string hex = join({"C5 00 00", "02 0100 57 0100 44 0100 56 0000", "0100 56", "0100 0200 FFFF", "03",
                                  "01000000 0B000000 0200 416C 0B 6400000001000000 01 07 00",
                                  "02000000 0C000000 0200 416C 04 6400000001000000 02 00 01",
                                  "03000000 0D000000 0200 416C 09 6400000001000000 00 00 00", "FF 0100 74"});
    expectReads(hex.c_str(), TournamentLeaderboardType, expected);
}

TEST(TournamentReaders, purchaseSectionFlagsAndTicketActions)
{
    struct Case
    {
        const char* hex;
        std::function<void(pb::TournamentInfoPurchaseData&)> fill;
    };
    const Case cases[] = {
        // Without the flag the price bytes are still consumed but not stored; action 0 ends it.
        {"C4 00 02 E8030000 00 2C010000 00",
         [](pb::TournamentInfoPurchaseData& p)
         {
             p.set_ticket_purchase_state(pb::TOURNAMENT_TICKET_PURCHASE_STATE_REGULAR_PURCHASED);
             p.set_regular_ticket_gold_price(1000);
             p.set_possible_ticket_action(pb::TOURNAMENT_POSSIBLE_TICKET_ACTION_NONE);
         }},
        // The registration phase's flags arrive regular character first.
        {"C4 00 00 E8030000 01 2C010000 01 01 00 6400",
         [](pb::TournamentInfoPurchaseData& p)
         {
             p.set_ticket_purchase_state(pb::TOURNAMENT_TICKET_PURCHASE_STATE_NO_TICKET);
             p.set_regular_ticket_gold_price(1000);
             p.set_restricted_ticket_coin_price(300);
             p.set_possible_ticket_action(pb::TOURNAMENT_POSSIBLE_TICKET_ACTION_CAN_BUY_AND_CONFIGURE);
             p.mutable_registration_phase()->set_has_regular_tournament_character(true);
             p.mutable_registration_phase()->set_has_restricted_tournament_character(false);
             p.mutable_registration_phase()->set_minimum_level_for_ticket(100);
         }},
        {"C4 00 03 00000000 00 00000000 02 00 01 FFFF",
         [](pb::TournamentInfoPurchaseData& p)
         {
             p.set_ticket_purchase_state(pb::TOURNAMENT_TICKET_PURCHASE_STATE_RESTRICTED_PURCHASED);
             p.set_regular_ticket_gold_price(0);
             p.set_possible_ticket_action(pb::TOURNAMENT_POSSIBLE_TICKET_ACTION_CAN_CONFIGURE);
             p.mutable_registration_phase()->set_has_regular_tournament_character(false);
             p.mutable_registration_phase()->set_has_restricted_tournament_character(true);
             p.mutable_registration_phase()->set_minimum_level_for_ticket(0xFFFF);
         }},
        // An unknown action reads no registration phase.
        {"C4 00 01 01000000 01 02000000 03",
         [](pb::TournamentInfoPurchaseData& p)
         {
             p.set_ticket_purchase_state(pb::TOURNAMENT_TICKET_PURCHASE_STATE_PENDING);
             p.set_regular_ticket_gold_price(1);
             p.set_restricted_ticket_coin_price(2);
             p.set_possible_ticket_action(static_cast<pb::TOURNAMENT_POSSIBLE_TICKET_ACTION>(3));
         }},
    };
    for (const Case& c : cases)
    {
        pb::GameserverMessageTournamentInformation expected;
        c.fill(*expected.mutable_purchase_data());
        expectReads(c.hex, TournamentInformationType, expected);
    }
    // The dropped price is on the wire: a message without it is cut off.
    expectReadFails("C4 00 02 E8030000 00", "not enough bytes (4) available at position 8");
}

TEST(TournamentReaders, phaseServerTicketPlaytimeAndUnknownSections)
{
    pb::GameserverMessageTournamentInformation phase;
    pb::TournamentInfoPhaseData* pPhase = phase.mutable_phase_data();
    pPhase->set_registration_begin(1);
    pPhase->set_cycle_begin(2);
    pPhase->set_cycle_end(3);
    pPhase->set_current_phase(pb::TOURNAMENT_PHASE_RUNNING);
    pPhase->set_complete_phase_seconds(4);
    pPhase->set_remaining_phase_seconds(5);
    expectReads("C4 01 01000000 02000000 03000000 01 04000000 05000000", TournamentInformationType, phase);

    const auto serverConfiguration = [](int Kind, int Daily, int Entire)
    {
        pb::GameserverMessageTournamentInformation message;
        pb::TournamentInfoServerConfigurationData* pConfiguration = message.mutable_server_configuration();
        pConfiguration->set_world_type(static_cast<pb::WORLD_TYPE>(4));
        pConfiguration->set_playtime_reduction_on_active_battle_sign(true);
        pConfiguration->set_playtime_type(static_cast<pb::TOURNAMENT_PLAYTIME>(Kind));
        if (Daily >= 0)
        {
            pConfiguration->set_daily_playtime_seconds(Daily);
        }
        if (Entire >= 0)
        {
            pConfiguration->set_entire_playtime_seconds(Entire);
        }
        pConfiguration->set_death_penalty_modifier(100);
        pConfiguration->set_experience_multiplier(150);
        pConfiguration->set_skill_multiplier(200);
        pConfiguration->set_spawn_rate_multiplier(300);
        pConfiguration->set_loot_probability(0xFFFF);
        pConfiguration->set_rent_percentage(10);
        pConfiguration->set_house_auction_durations(255);
        pConfiguration->set_score_rules("S");
        pConfiguration->set_reward_rules("R");
        pConfiguration->set_cycle_name("C");
        return message;
    };
    const char* const configurationTail = "6400 9600 C800 2C01 FFFF 0A FF 0100 53 0100 52 0100 43";
    expectReads((std::string("C4 02 04 01 02 10000000 20000000 ") + configurationTail).c_str(),
                TournamentInformationType, serverConfiguration(2, 16, 32));
    expectReads((std::string("C4 02 04 01 00 10000000 ") + configurationTail).c_str(), TournamentInformationType,
                serverConfiguration(0, 16, -1));
    expectReads((std::string("C4 02 04 01 01 20000000 ") + configurationTail).c_str(), TournamentInformationType,
                serverConfiguration(1, -1, 32));
    expectReads((std::string("C4 02 04 01 05 ") + configurationTail).c_str(), TournamentInformationType,
                serverConfiguration(5, -1, -1));

    pb::GameserverMessageTournamentInformation ticket;
    pb::TournamentInfoTicketConfigurationData* pTicket = ticket.mutable_ticket_configuration();
    pTicket->add_regular_regions("a");
    pTicket->add_regular_regions("b");
    pTicket->add_vocations(pb::VOCATION_KNIGHT);
    pTicket->add_vocations(static_cast<pb::VOCATION>(14));
    pTicket->add_starting_locations("T");
    expectReads("C4 03 02 0100 61 0100 62 00 02 01 0E 01 0100 54 00", TournamentInformationType, ticket);
    pTicket->mutable_current_configuration()->set_region_name("b");
    pTicket->mutable_current_configuration()->set_vocation(pb::VOCATION_DRUID);
    pTicket->mutable_current_configuration()->set_starting_location_name("T");
    expectReads("C4 03 02 0100 61 0100 62 00 02 01 0E 01 0100 54 01 0100 62 04 0100 54", TournamentInformationType,
                ticket);
    pb::GameserverMessageTournamentInformation emptyTicket;
    emptyTicket.mutable_ticket_configuration();
    expectReads("C4 03 00 00 00 00 00", TournamentInformationType, emptyTicket);

    pb::GameserverMessageTournamentInformation playtime;
    playtime.mutable_playtime()->set_playtime_reduction_on_active_battle_sign(true);
    expectReads("C4 05 01", TournamentInformationType, playtime);

    // A section this client does not know reads only its byte and fills nothing.
    expectReads("C4 06", TournamentInformationType, pb::GameserverMessageTournamentInformation());
    expectReads("C4 FF", TournamentInformationType, pb::GameserverMessageTournamentInformation());
}

TEST(TournamentReaders, charactersSectionReadsEachPresentCharacterIntoItsOwnField)
{
    pb::GameserverMessageTournamentInformation none;
    none.mutable_characters();
    expectReads("C4 04 00 00", TournamentInformationType, none);

    // The claimed items send the type id before the amount, the unclaimed ones the claim id first.
    const char* const characterHex = "07000000 0200 426F 0300 04000000 05000000 0100 78 06000000 07000000 0800 "
                                     "02 09 0A00 01 3412 "
                                     "01 0B00 0C "
                                     "8000 01020304 03 0D000000 0E000000";
    const auto expectedCharacter = [](pb::TournamentCharacterData& c)
    {
        c.set_character_id(7);
        c.set_character_name("Bo");
        c.set_completed_tournaments(3);
        c.set_highest_rank(4);
        c.set_highest_rank_date(5);
        c.set_highest_rank_details("x");
        c.set_tournament_coins(6);
        c.set_norva_coins(7);
        c.set_vouchers(8);
        pb::TournamentUnclaimedItem* pUnclaimed = c.add_unclaimed_items();
        pUnclaimed->set_reward_item_id(9);
        pUnclaimed->set_type_id(10);
        pUnclaimed = c.add_unclaimed_items();
        pUnclaimed->set_reward_item_id(1);
        pUnclaimed->set_type_id(0x1234);
        pb::TournamentClaimedItem* pClaimed = c.add_claimed_items();
        pClaimed->set_type_id(11);
        pClaimed->set_amount(12);
        c.mutable_outfit()->set_outfit_type_id(128);
        c.mutable_outfit()->mutable_colors()->set_head(1);
        c.mutable_outfit()->mutable_colors()->set_torso(2);
        c.mutable_outfit()->mutable_colors()->set_legs(3);
        c.mutable_outfit()->mutable_colors()->set_detail(4);
        c.mutable_outfit()->set_addons(3);
        c.set_total_playtime_seconds(13);
        c.set_total_deaths(14);
    };

    pb::GameserverMessageTournamentInformation restrictedOnly;
    expectedCharacter(*restrictedOnly.mutable_characters()->mutable_restricted_store_character());
    expectReads((std::string("C4 04 00 01 ") + characterHex).c_str(), TournamentInformationType, restrictedOnly);

    pb::GameserverMessageTournamentInformation both;
    expectedCharacter(*both.mutable_characters()->mutable_regular_character());
    pb::TournamentCharacterData* pRestricted = both.mutable_characters()->mutable_restricted_store_character();
    expectedCharacter(*pRestricted);
    // An object look instead of an outfit.
    pRestricted->mutable_outfit()->Clear();
    pRestricted->mutable_outfit()->set_object_type_id(0x0BB8);
    const std::string objectLook = std::string(characterHex)
                                       .replace(std::string(characterHex).find("8000 01020304 03"),
                                                std::string("8000 01020304 03").size(), "0000 B80B");
    expectReads((std::string("C4 04 01 ") + characterHex + " 01 " + objectLook).c_str(), TournamentInformationType,
                both);
}

TEST(TournamentReaders, outfitMemorialPricesOwnersAndTokens)
{
    // All lists empty: three prices, six counts and six token prices, 36 bytes.
    pb::GameserverMessageOutfitMemorial empty;
    empty.set_base_golden_outfit_cost(1);
    empty.set_one_addon_golden_outfit_cost(2);
    empty.set_full_golden_outfit_cost(3);
    empty.set_base_token_outfit_silver_tokens(4);
    empty.set_base_token_outfit_gold_tokens(5);
    empty.set_one_addon_token_outfit_silver_tokens(6);
    empty.set_one_addon_token_outfit_gold_tokens(7);
    empty.set_full_token_outfit_silver_tokens(8);
    empty.set_full_token_outfit_gold_tokens(0xFFFF);
    const std::string emptyHex =
        "B0 01000000 02000000 03000000 0000 0000 0000 0400 0500 0600 0700 0800 FFFF 0000 0000 0000";
    EXPECT_EQ(hexBytes(emptyHex.c_str()).size(), 37);
    expectReads(emptyHex.c_str(), OutfitMemorialType, empty);

    pb::GameserverMessageOutfitMemorial owners = empty;
    owners.add_base_golden_outfit_owners("a");
    owners.add_base_golden_outfit_owners("b");
    owners.add_full_golden_outfit_owners("c");
    owners.add_one_addon_token_outfit_owners("d");
    owners.add_full_token_outfit_owners("\xC3\xA9");
    expectReads("B0 01000000 02000000 03000000 0200 0100 61 0100 62 0000 0100 0100 63 "
                "0400 0500 0600 0700 0800 FFFF 0000 0100 0100 64 0100 0100 E9",
                OutfitMemorialType, owners);
    expectReadFails("B0 01000000 02000000 03000000 0200 0100 61", "not enough bytes (2) available at position 18");
}
