// Tournaments: the remaining playtime, the sections of the tournament dialog, the leaderboard;
// and the outfit memorial's prices and owners.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/gameserver_tournament.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/rankingrecords.pb.h"

#include <google/protobuf/repeated_field.h>

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

// Which of the two playtime values follow a playtime kind byte.
enum EPlaytimeKind : uint8_t
{
    PlaytimeDailyOnly = 0,
    PlaytimeEntireOnly = 1,
    PlaytimeDailyAndEntire = 2,
};

bool carriesDailyPlaytime(uint8_t Kind)
{
    return Kind == PlaytimeDailyOnly || Kind == PlaytimeDailyAndEntire;
}

bool carriesEntirePlaytime(uint8_t Kind)
{
    return Kind == PlaytimeEntireOnly || Kind == PlaytimeDailyAndEntire;
}

enum ELeaderboardKind : uint8_t
{
    LeaderboardDialog = 0,
    LeaderboardWidget = 1,
};

enum EInformationSection : uint8_t
{
    SectionPurchase = 0,
    SectionPhase = 1,
    SectionServerConfiguration = 2,
    SectionTicketConfiguration = 3,
    SectionCharacters = 4,
    SectionPlaytime = 5,
};

enum ETicketAction : uint8_t
{
    TicketActionCanBuyAndConfigure = 1,
    TicketActionCanConfigure = 2,
};

} // namespace

void TProtobufServerMessageTranslator::readPlayerDataTournament(pb::GameserverMessagePlayerDataTournament& Message)
{
    const uint8_t kind = m_pStreamReader->readUInt8();
    Message.set_playtime_type(static_cast<pb::TOURNAMENT_PLAYTIME>(kind));
    if (carriesDailyPlaytime(kind))
    {
        Message.set_daily_playtime_remaining(m_pStreamReader->readUInt32());
    }
    if (carriesEntirePlaytime(kind))
    {
        Message.set_entire_playtime_remaining(m_pStreamReader->readUInt32());
    }
}

void TProtobufServerMessageTranslator::readTournamentLeaderboard(pb::GameserverMessageTournamentLeaderboard& Message)
{
    const uint8_t kind = m_pStreamReader->readUInt8();
    Message.set_leaderboard_type(static_cast<pb::LeaderboardType>(kind));
    const uint8_t error = m_pStreamReader->readUInt8();
    Message.set_error(static_cast<pb::TournamentLeaderboardError>(error));
    if (error != 0 || (kind != LeaderboardDialog && kind != LeaderboardWidget))
    {
        return;
    }
    if (kind == LeaderboardDialog)
    {
        const uint8_t worldCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < worldCount; ++index)
        {
            pb::TournamentLeaderboardWorldInfo* pWorld = Message.add_worlds();
            pWorld->set_world_name(readString());
            pWorld->set_world_description(readString());
        }
        Message.set_selected_world(readString());
        Message.set_page_value_1(m_pStreamReader->readUInt16());
        Message.set_page_value_2(m_pStreamReader->readUInt16());
        Message.set_page_value_3(m_pStreamReader->readUInt16());
    }
    const uint8_t entryCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < entryCount; ++index)
    {
        pb::TournamentLeaderBoardEntry* pEntry = Message.add_entries();
        pEntry->set_rank(m_pStreamReader->readUInt32());
        pEntry->set_previous_rank(m_pStreamReader->readUInt32());
        pEntry->set_character_name(readString());
        const uint8_t vocation = m_pStreamReader->readUInt8();
        pEntry->set_vocation(static_cast<pb::VOCATION>(vocation % PromotedVocationOffset));
        pEntry->set_is_promoted(vocation >= PromotedVocationOffset);
        pEntry->set_score(m_pStreamReader->readUInt64());
        pEntry->set_movement(static_cast<pb::RANK_MOVEMENT>(m_pStreamReader->readUInt8()));
        pEntry->set_show_movement_in_intense_colors(m_pStreamReader->readUInt8() != 0);
        pEntry->set_is_online(m_pStreamReader->readUInt8() != 0);
    }
    Message.set_page_signed_value(m_pStreamReader->readInt8());
    Message.set_page_text(readString());
}

void TProtobufServerMessageTranslator::readTournamentInformation(pb::GameserverMessageTournamentInformation& Message)
{
    switch (m_pStreamReader->readUInt8())
    {
    case SectionPurchase:
    {
        pb::TournamentInfoPurchaseData* pPurchase = Message.mutable_purchase_data();
        pPurchase->set_ticket_purchase_state(
            static_cast<pb::TOURNAMENT_TICKET_PURCHASE_STATE>(m_pStreamReader->readUInt8()));
        pPurchase->set_regular_ticket_gold_price(m_pStreamReader->readUInt32());
        const bool hasRestrictedPrice = m_pStreamReader->readBool();
        // The price is on the wire either way; without the flag it means nothing.
        const uint32_t restrictedPrice = m_pStreamReader->readUInt32();
        if (hasRestrictedPrice)
        {
            pPurchase->set_restricted_ticket_coin_price(restrictedPrice);
        }
        const uint8_t action = m_pStreamReader->readUInt8();
        pPurchase->set_possible_ticket_action(static_cast<pb::TOURNAMENT_POSSIBLE_TICKET_ACTION>(action));
        if (action == TicketActionCanBuyAndConfigure || action == TicketActionCanConfigure)
        {
            pb::TournamentInfoPurchaseDataRegistrationPhase* pPhase = pPurchase->mutable_registration_phase();
            // The regular character's flag comes first.
            pPhase->set_has_regular_tournament_character(m_pStreamReader->readBool());
            pPhase->set_has_restricted_tournament_character(m_pStreamReader->readBool());
            pPhase->set_minimum_level_for_ticket(m_pStreamReader->readUInt16());
        }
        break;
    }
    case SectionPhase:
    {
        pb::TournamentInfoPhaseData* pPhase = Message.mutable_phase_data();
        pPhase->set_registration_begin(m_pStreamReader->readUInt32());
        pPhase->set_cycle_begin(m_pStreamReader->readUInt32());
        pPhase->set_cycle_end(m_pStreamReader->readUInt32());
        pPhase->set_current_phase(static_cast<pb::TOURNAMENT_PHASE>(m_pStreamReader->readUInt8()));
        pPhase->set_complete_phase_seconds(m_pStreamReader->readUInt32());
        pPhase->set_remaining_phase_seconds(m_pStreamReader->readUInt32());
        break;
    }
    case SectionServerConfiguration:
    {
        pb::TournamentInfoServerConfigurationData* pConfiguration = Message.mutable_server_configuration();
        pConfiguration->set_world_type(static_cast<pb::WORLD_TYPE>(m_pStreamReader->readUInt8()));
        pConfiguration->set_playtime_reduction_on_active_battle_sign(m_pStreamReader->readBool());
        const uint8_t kind = m_pStreamReader->readUInt8();
        pConfiguration->set_playtime_type(static_cast<pb::TOURNAMENT_PLAYTIME>(kind));
        if (carriesDailyPlaytime(kind))
        {
            pConfiguration->set_daily_playtime_seconds(m_pStreamReader->readUInt32());
        }
        if (carriesEntirePlaytime(kind))
        {
            pConfiguration->set_entire_playtime_seconds(m_pStreamReader->readUInt32());
        }
        pConfiguration->set_death_penalty_modifier(m_pStreamReader->readUInt16());
        pConfiguration->set_experience_multiplier(m_pStreamReader->readUInt16());
        pConfiguration->set_skill_multiplier(m_pStreamReader->readUInt16());
        pConfiguration->set_spawn_rate_multiplier(m_pStreamReader->readUInt16());
        pConfiguration->set_loot_probability(m_pStreamReader->readUInt16());
        pConfiguration->set_rent_percentage(m_pStreamReader->readUInt8());
        pConfiguration->set_house_auction_durations(m_pStreamReader->readUInt8());
        pConfiguration->set_score_rules(readString());
        pConfiguration->set_reward_rules(readString());
        pConfiguration->set_cycle_name(readString());
        break;
    }
    case SectionTicketConfiguration:
    {
        pb::TournamentInfoTicketConfigurationData* pTicket = Message.mutable_ticket_configuration();
        const auto readTexts = [this](google::protobuf::RepeatedPtrField<std::string>& Texts)
        {
            const uint8_t count = m_pStreamReader->readUInt8();
            for (uint8_t index = 0; index < count; ++index)
            {
                *Texts.Add() = readString();
            }
        };
        readTexts(*pTicket->mutable_regular_regions());
        readTexts(*pTicket->mutable_restricted_store_regions());
        const uint8_t vocationCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < vocationCount; ++index)
        {
            pTicket->add_vocations(static_cast<pb::VOCATION>(m_pStreamReader->readUInt8()));
        }
        readTexts(*pTicket->mutable_starting_locations());
        if (m_pStreamReader->readBool())
        {
            pb::TournamentInfoCurrentTicketConfiguration* pCurrent = pTicket->mutable_current_configuration();
            pCurrent->set_region_name(readString());
            pCurrent->set_vocation(static_cast<pb::VOCATION>(m_pStreamReader->readUInt8()));
            pCurrent->set_starting_location_name(readString());
        }
        break;
    }
    case SectionCharacters:
    {
        pb::TournamentInformationCharacters* pCharacters = Message.mutable_characters();
        if (m_pStreamReader->readBool())
        {
            readTournamentCharacterData(*pCharacters->mutable_regular_character());
        }
        if (m_pStreamReader->readBool())
        {
            readTournamentCharacterData(*pCharacters->mutable_restricted_store_character());
        }
        break;
    }
    case SectionPlaytime:
        Message.mutable_playtime()->set_playtime_reduction_on_active_battle_sign(m_pStreamReader->readBool());
        break;
    default:
        // A section this client does not know: the message carries nothing else.
        break;
    }
}

void TProtobufServerMessageTranslator::readTournamentCharacterData(pb::TournamentCharacterData& Character)
{
    Character.set_character_id(m_pStreamReader->readUInt32());
    Character.set_character_name(readString());
    Character.set_completed_tournaments(m_pStreamReader->readUInt16());
    Character.set_highest_rank(m_pStreamReader->readUInt32());
    Character.set_highest_rank_date(m_pStreamReader->readUInt32());
    Character.set_highest_rank_details(readString());
    Character.set_tournament_coins(m_pStreamReader->readUInt32());
    Character.set_norva_coins(m_pStreamReader->readUInt32());
    Character.set_vouchers(m_pStreamReader->readUInt16());
    const uint8_t unclaimedCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < unclaimedCount; ++index)
    {
        pb::TournamentUnclaimedItem* pItem = Character.add_unclaimed_items();
        pItem->set_reward_item_id(m_pStreamReader->readUInt8());
        pItem->set_type_id(m_pStreamReader->readUInt16());
    }
    // The claimed items send the type id first, the unclaimed ones the claim id.
    const uint8_t claimedCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < claimedCount; ++index)
    {
        pb::TournamentClaimedItem* pItem = Character.add_claimed_items();
        pItem->set_type_id(m_pStreamReader->readUInt16());
        pItem->set_amount(m_pStreamReader->readUInt8());
    }
    readOutfit(*Character.mutable_outfit(), true, true, true);
    Character.set_total_playtime_seconds(m_pStreamReader->readUInt32());
    Character.set_total_deaths(m_pStreamReader->readUInt32());
}

void TProtobufServerMessageTranslator::readOutfitMemorial(pb::GameserverMessageOutfitMemorial& Message)
{
    const auto readOwners = [this](google::protobuf::RepeatedPtrField<std::string>& Owners)
    {
        const uint16_t count = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < count; ++index)
        {
            *Owners.Add() = readString();
        }
    };
    Message.set_base_golden_outfit_cost(m_pStreamReader->readUInt32());
    Message.set_one_addon_golden_outfit_cost(m_pStreamReader->readUInt32());
    Message.set_full_golden_outfit_cost(m_pStreamReader->readUInt32());
    readOwners(*Message.mutable_base_golden_outfit_owners());
    readOwners(*Message.mutable_one_addon_golden_outfit_owners());
    readOwners(*Message.mutable_full_golden_outfit_owners());
    Message.set_base_token_outfit_silver_tokens(m_pStreamReader->readUInt16());
    Message.set_base_token_outfit_gold_tokens(m_pStreamReader->readUInt16());
    Message.set_one_addon_token_outfit_silver_tokens(m_pStreamReader->readUInt16());
    Message.set_one_addon_token_outfit_gold_tokens(m_pStreamReader->readUInt16());
    Message.set_full_token_outfit_silver_tokens(m_pStreamReader->readUInt16());
    Message.set_full_token_outfit_gold_tokens(m_pStreamReader->readUInt16());
    readOwners(*Message.mutable_base_token_outfit_owners());
    readOwners(*Message.mutable_one_addon_token_outfit_owners());
    readOwners(*Message.mutable_full_token_outfit_owners());
}

} // namespace norva::protocol
