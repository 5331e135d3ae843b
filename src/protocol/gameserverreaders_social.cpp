// The friend system, the VIP list, the party hunt analyser and the team finder.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

// The friend-system data types that carry more than the type byte.
enum EFriendSystemDataType : uint8_t
{
    DataTypeError = 0,
    DataTypeFriendList = 2,
    DataTypeInviteList = 3,
    DataTypeBlacklist = 4,
    DataTypeAccountSearch = 5,
    DataTypeBadgeList = 6,
    DataTypeSettings = 8,
};

// Only this error code comes with a text.
constexpr uint8_t FriendErrorWithText = 1;

enum ETeamFinderActivity : uint8_t
{
    ActivityBoss = 1,
    ActivityHunt = 2,
    ActivityQuest = 3,
};

// Anything but full data is a bare notice that the data changed.
constexpr uint8_t TeamFinderInfoData = 0;

} // namespace

void TProtobufServerMessageTranslator::readFriendSystemData(pb::GameserverMessageFriendSystemData& Message)
{
    const uint8_t dataType = m_pStreamReader->readUInt8();
    Message.set_data_type(static_cast<pb::FriendSystemDataType>(dataType));
    switch (dataType)
    {
    case DataTypeError:
    {
        pb::FriendDataError* pError = Message.mutable_error();
        const uint8_t code = m_pStreamReader->readUInt8();
        pError->set_error_type(static_cast<pb::FRIENDSYSTEM_ERROR>(code));
        if (code == FriendErrorWithText)
        {
            pError->set_error_message(readString());
        }
        break;
    }
    case DataTypeFriendList:
    {
        const uint16_t count = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < count; ++index)
        {
            pb::FriendListEntry* pEntry = Message.add_friends();
            pb::FriendCharacterData* pCharacter = pEntry->mutable_main_character();
            pCharacter->set_is_main_character(true);
            pCharacter->set_account_id(m_pStreamReader->readUInt32());
            pCharacter->set_character_id(m_pStreamReader->readUInt32());
            pCharacter->set_character_name(readString());
            pCharacter->set_is_tournament_winner(m_pStreamReader->readBool());
            pCharacter->set_character_title(readString());
            pCharacter->set_world(readString());
            pCharacter->set_vocation(readString());
            pCharacter->set_level(m_pStreamReader->readUInt16());
            readOutfit(*pCharacter->mutable_outfit(), true, true, true);
            pEntry->set_friend_group(static_cast<pb::FRIENDSYSTEM_GROUP>(m_pStreamReader->readUInt8()));
            pEntry->set_friendship_date(m_pStreamReader->readUInt32());
        }
        break;
    }
    case DataTypeInviteList:
    {
        const uint16_t count = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < count; ++index)
        {
            pb::FriendInviteListEntry* pEntry = Message.add_invitations();
            pb::FriendCharacterData* pCharacter = pEntry->mutable_main_character();
            pCharacter->set_is_main_character(true);
            pEntry->set_is_sent_invite(m_pStreamReader->readBool());
            pCharacter->set_account_id(m_pStreamReader->readUInt32());
            pCharacter->set_character_name(readString());
            pCharacter->set_is_tournament_winner(m_pStreamReader->readBool());
            pCharacter->set_character_title(readString());
            pEntry->set_inviter_name(readString());
            pEntry->set_invite_date(m_pStreamReader->readUInt32());
        }
        break;
    }
    case DataTypeBlacklist:
    {
        const uint16_t count = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < count; ++index)
        {
            pb::FriendBlacklistEntry* pEntry = Message.add_blacklist();
            pb::FriendCharacterData* pCharacter = pEntry->mutable_main_character();
            pCharacter->set_is_main_character(true);
            pCharacter->set_account_id(m_pStreamReader->readUInt32());
            pCharacter->set_character_name(readString());
            pEntry->set_blacklist_date(m_pStreamReader->readUInt32());
        }
        break;
    }
    case DataTypeAccountSearch:
    {
        pb::FriendAccountSearchResults* pResults = Message.mutable_account_search();
        pResults->set_account_id(m_pStreamReader->readUInt32());
        pResults->set_is_friend_or_invited(m_pStreamReader->readBool());
        pResults->set_is_on_blacklist(m_pStreamReader->readBool());
        const bool accountShown = m_pStreamReader->readBool();
        pResults->set_show_account_info(accountShown);
        if (accountShown)
        {
            pResults->set_is_online(m_pStreamReader->readBool());
            pResults->set_last_game_login(m_pStreamReader->readUInt32());
            pResults->set_is_premium(m_pStreamReader->readBool());
            pResults->set_loyalty_title(readString());
            const uint8_t badgeCount = m_pStreamReader->readUInt8();
            for (uint8_t index = 0; index < badgeCount; ++index)
            {
                pb::FriendAccountSearchBadgeInfo* pBadge = pResults->add_badges();
                pBadge->set_badge_id(m_pStreamReader->readUInt32());
                pBadge->set_badge_name(readString());
            }
        }
        // The tournament mark belongs to the account, so every character carries the same one.
        const bool tournamentWinner = m_pStreamReader->readBool();
        const uint8_t characterCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < characterCount; ++index)
        {
            pb::FriendCharacterData* pCharacter = pResults->add_characters();
            pCharacter->set_character_id(m_pStreamReader->readUInt32());
            pCharacter->set_character_name(readString());
            pCharacter->set_is_main_character(m_pStreamReader->readBool());
            pCharacter->set_is_tournament_winner(tournamentWinner);
            pCharacter->set_character_title(readString());
            pCharacter->set_world(readString());
            pCharacter->set_vocation(readString());
            pCharacter->set_level(m_pStreamReader->readUInt16());
            pCharacter->set_is_online(m_pStreamReader->readBool());
            readOutfit(*pCharacter->mutable_outfit(), true, true, true);
        }
        break;
    }
    case DataTypeBadgeList:
    {
        const uint8_t count = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < count; ++index)
        {
            pb::FriendBadgeEntry* pBadge = Message.add_badges();
            pBadge->set_badge_id(m_pStreamReader->readUInt32());
            pBadge->set_badge_name(readString());
            pBadge->set_badge_description(readString());
            pBadge->set_is_unlocked(m_pStreamReader->readBool());
            pBadge->set_is_visible(m_pStreamReader->readBool());
        }
        break;
    }
    case DataTypeSettings:
    {
        const uint8_t count = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < count; ++index)
        {
            pb::FriendSettingsEntry* pSettings = Message.add_settings();
            pSettings->set_friend_group(static_cast<pb::FRIENDSYSTEM_GROUP>(m_pStreamReader->readUInt8()));
            pSettings->set_show_character_info(m_pStreamReader->readBool());
            pSettings->set_show_account_info(m_pStreamReader->readBool());
            pSettings->set_allow_inspect(m_pStreamReader->readBool());
        }
        break;
    }
    default:
        // The two notices and unnamed types are the type byte alone.
        break;
    }
}

void TProtobufServerMessageTranslator::readBuddyData(pb::GameserverMessageBuddyData& Message)
{
    pb::BuddyInfo* pBuddy = Message.mutable_buddy();
    pBuddy->set_character_id(m_pStreamReader->readUInt32());
    pBuddy->set_name(readString());
    pBuddy->set_description(readString());
    pBuddy->set_icon_id(m_pStreamReader->readUInt32());
    pBuddy->set_notify_on_login(m_pStreamReader->readBool());
    pBuddy->set_status(static_cast<pb::BUDDY_STATUS>(m_pStreamReader->readUInt8()));
    const uint8_t groupCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < groupCount; ++index)
    {
        pBuddy->add_group_ids(m_pStreamReader->readUInt8());
    }
}

void TProtobufServerMessageTranslator::readBuddyStatusChange(pb::GameserverMessageBuddyStatusChange& Message)
{
    pb::BuddyInfo* pBuddy = Message.mutable_buddy();
    pBuddy->set_character_id(m_pStreamReader->readUInt32());
    pBuddy->set_status(static_cast<pb::BUDDY_STATUS>(m_pStreamReader->readUInt8()));
}

void TProtobufServerMessageTranslator::readBuddyGroupData(pb::GameserverMessageBuddyGroupData& Message)
{
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        pb::BuddyGroupInfo* pGroup = Message.add_groups();
        pGroup->set_group_id(m_pStreamReader->readUInt8());
        pGroup->set_name(readString());
        pGroup->set_is_editable(m_pStreamReader->readBool());
    }
    Message.set_remaining_user_groups(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readPartyHuntAnalyser(pb::GameserverMessagePartyHuntAnalyser& Message)
{
    Message.set_session_seconds(m_pStreamReader->readUInt32());
    Message.set_leader_id(m_pStreamReader->readUInt32());
    Message.set_loot_price_type(static_cast<pb::PARTY_LOOT_PRICE>(m_pStreamReader->readUInt8()));
    const uint8_t memberCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < memberCount; ++index)
    {
        pb::PartyMemberStats* pStats = Message.add_member_stats();
        pStats->set_character_id(m_pStreamReader->readUInt32());
        pStats->set_is_in_party(m_pStreamReader->readBool());
        pStats->set_gain(m_pStreamReader->readUInt64());
        pStats->set_waste(m_pStreamReader->readUInt64());
        pStats->set_damage(m_pStreamReader->readUInt64());
        pStats->set_healing(m_pStreamReader->readUInt64());
    }
    if (m_pStreamReader->readBool())
    {
        const uint8_t nameCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < nameCount; ++index)
        {
            pb::PartyMemberName* pName = Message.add_member_names();
            pName->set_character_id(m_pStreamReader->readUInt32());
            pName->set_name(readString());
        }
    }
}

void TProtobufServerMessageTranslator::readTeamFinderSettings(pb::TeamFinderSettings& Settings)
{
    Settings.set_minimum_level(m_pStreamReader->readUInt16());
    Settings.set_maximum_level(m_pStreamReader->readUInt16());
    Settings.set_vocations(m_pStreamReader->readUInt8());
    Settings.set_team_size(m_pStreamReader->readUInt16());
    Settings.set_free_slots(m_pStreamReader->readUInt16());
    Settings.set_start_time(m_pStreamReader->readUInt32());
    pb::TeamFinderActivity* pActivity = Settings.mutable_activity();
    const uint8_t activity = m_pStreamReader->readUInt8();
    pActivity->set_activity_type(static_cast<pb::TEAM_FINDER_ACTIVTY>(activity));
    switch (activity)
    {
    case ActivityBoss:
        pActivity->set_boss_race_id(m_pStreamReader->readUInt16());
        break;
    case ActivityHunt:
        pActivity->set_hunting_area_id(m_pStreamReader->readUInt16());
        pActivity->set_hunting_subarea_id(m_pStreamReader->readUInt16());
        break;
    case ActivityQuest:
        pActivity->set_quest_id(m_pStreamReader->readUInt16());
        break;
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::readTeamFinderTeamLeader(pb::GameserverMessageTeamFinderTeamLeader& Message)
{
    const uint8_t infoType = m_pStreamReader->readUInt8();
    Message.set_info_type(static_cast<pb::TeamFinderInfoType>(infoType));
    if (infoType != TeamFinderInfoData)
    {
        return;
    }
    readTeamFinderSettings(*Message.mutable_settings());
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::TeamFinderMember* pMember = Message.add_members();
        pMember->set_character_id(m_pStreamReader->readUInt32());
        pMember->set_name(readString());
        pMember->set_level(m_pStreamReader->readUInt16());
        pMember->set_vocation(static_cast<pb::VOCATION>(m_pStreamReader->readUInt8()));
        pMember->set_status(static_cast<pb::TEAM_FINDER_STATUS>(m_pStreamReader->readUInt8()));
    }
}

void TProtobufServerMessageTranslator::readTeamFinderTeamMember(pb::GameserverMessageTeamFinderTeamMember& Message)
{
    const uint8_t infoType = m_pStreamReader->readUInt8();
    Message.set_info_type(static_cast<pb::TeamFinderInfoType>(infoType));
    if (infoType != TeamFinderInfoData)
    {
        return;
    }
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::TeamFinderTeam* pTeam = Message.add_teams();
        pTeam->set_team_id(m_pStreamReader->readUInt32());
        pTeam->set_leader_name(readString());
        readTeamFinderSettings(*pTeam->mutable_settings());
        pTeam->set_status(static_cast<pb::TEAM_FINDER_STATUS>(m_pStreamReader->readUInt8()));
    }
}

} // namespace norva::protocol
