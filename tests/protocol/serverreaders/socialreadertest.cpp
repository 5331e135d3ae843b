// Friend system data of every type, VIP buddies, the party hunt analyser, the team finder with its
// settings, highscores, and the text editing and news messages.
#include "serverreaderharness.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameserver_highscores.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameserver_text.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/rankingrecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

pb::GameserverMessageFriendSystemData friendData(int DataType)
{
    pb::GameserverMessageFriendSystemData message;
    message.set_data_type(static_cast<pb::FriendSystemDataType>(DataType));
    return message;
}

void setOutfit(pb::Outfit& Outfit, uint32_t LookType, uint32_t Head, uint32_t Torso, uint32_t Legs, uint32_t Detail,
               uint32_t Addons)
{
    Outfit.set_outfit_type_id(LookType);
    Outfit.mutable_colors()->set_head(Head);
    Outfit.mutable_colors()->set_torso(Torso);
    Outfit.mutable_colors()->set_legs(Legs);
    Outfit.mutable_colors()->set_detail(Detail);
    Outfit.set_addons(Addons);
}

// A message made of the given bytes is complete and the byte after it (a ping) is read as the next
// message.
void expectEndsBeforeNextMessage(const char* Hex, int MessageType)
{
    SCOPED_TRACE(Hex);
    TServerReaderHarness harness(hexBytes(Hex) + hexBytes("1D"));
    EXPECT_EQ(harness.next()->message_type(), MessageType);
    EXPECT_EQ(harness.next()->message_type(), 29);
    EXPECT_TRUE(harness.atEnd());
}

TEST(FriendSystemReaders, noticesAndErrors)
{
    // The two notices and unnamed types are the type byte alone.
    for (int type : {1, 7, 9, 200})
    {
        const std::string hex = "74 " + QByteArray(1, static_cast<char>(type)).toHex().toStdString();
        expectReads(hex.c_str(), 116, friendData(type));
        expectEndsBeforeNextMessage(hex.c_str(), 116);
    }

    // Codes 0 and 2 are two bytes; code 1 adds its text.
    for (int code : {0, 2})
    {
        pb::GameserverMessageFriendSystemData error = friendData(0);
        error.mutable_error()->set_error_type(static_cast<pb::FRIENDSYSTEM_ERROR>(code));
        const std::string hex = "74 00 0" + std::to_string(code);
        expectReads(hex.c_str(), 116, error);
    }
    pb::GameserverMessageFriendSystemData error = friendData(0);
    error.mutable_error()->set_error_type(pb::FRIENDSYSTEM_ERROR_OTHER);
    error.mutable_error()->set_error_message("no");
    expectReads("74 00 01 0200 6E6F", 116, error);
}

TEST(FriendSystemReaders, emptyListsHaveOnlyTheirCount)
{
    expectReads("74 02 0000", 116, friendData(2));
    expectReads("74 03 0000", 116, friendData(3));
    expectReads("74 04 0000", 116, friendData(4));
    expectReads("74 06 00", 116, friendData(6));
    expectReads("74 08 00", 116, friendData(8));
}

TEST(FriendSystemReaders, friendListEntries)
{
    pb::GameserverMessageFriendSystemData message = friendData(2);
    pb::FriendListEntry* pEntry = message.add_friends();
    pb::FriendCharacterData* pCharacter = pEntry->mutable_main_character();
    pCharacter->set_account_id(1);
    pCharacter->set_character_id(2);
    pCharacter->set_character_name("Al");
    pCharacter->set_is_main_character(true);
    pCharacter->set_character_title("T");
    pCharacter->set_world("W");
    pCharacter->set_vocation("K");
    pCharacter->set_level(300);
    setOutfit(*pCharacter->mutable_outfit(), 128, 1, 2, 3, 4, 3);
    pCharacter->set_is_tournament_winner(true);
    pEntry->set_friend_group(pb::FRIENDSYSTEM_GROUP_CLOSEFRIEND);
    pEntry->set_friendship_date(0x11223344);
    // A friend who looks like an object, in a group the enumeration does not name.
    pEntry = message.add_friends();
    pCharacter = pEntry->mutable_main_character();
    pCharacter->set_account_id(5);
    pCharacter->set_character_id(6);
    pCharacter->set_character_name("");
    pCharacter->set_is_main_character(true);
    pCharacter->set_character_title("");
    pCharacter->set_world("");
    pCharacter->set_vocation("");
    pCharacter->set_level(0);
    pCharacter->mutable_outfit()->set_object_type_id(1000);
    pCharacter->set_is_tournament_winner(false);
    pEntry->set_friend_group(static_cast<pb::FRIENDSYSTEM_GROUP>(7));
    pEntry->set_friendship_date(0);
    expectReads("74 02 0200 "
                "01000000 02000000 0200 416C 01 0100 54 0100 57 0100 4B 2C01 8000 01020304 03 03 44332211 "
                "05000000 06000000 0000 00 0000 0000 0000 0000 0000 E803 07 00000000",
                116, message);

    // Nothing on the wire says whether a friend is online.
    TServerReaderHarness harness(hexBytes("74 02 0100 01000000 02000000 0000 00 0000 0000 0000 0000 0000 0000 00 "
                                          "00000000"));
    const auto pEnvelope = harness.next();
    const auto& read = pEnvelope->GetExtension(pb::GameserverMessageFriendSystemData::extension);
    ASSERT_EQ(read.friends_size(), 1);
    EXPECT_TRUE(read.friends(0).main_character().is_main_character());
    EXPECT_FALSE(read.friends(0).main_character().has_is_online());
}

TEST(FriendSystemReaders, sentAndReceivedInvitationsAndTheBlacklist)
{
    pb::GameserverMessageFriendSystemData invitations = friendData(3);
    pb::FriendInviteListEntry* pSent = invitations.add_invitations();
    pSent->set_is_sent_invite(true);
    pSent->mutable_main_character()->set_account_id(5);
    pSent->mutable_main_character()->set_character_name("B");
    pSent->mutable_main_character()->set_is_main_character(true);
    pSent->mutable_main_character()->set_is_tournament_winner(false);
    pSent->mutable_main_character()->set_character_title("");
    pSent->set_inviter_name("C");
    pSent->set_invite_date(100);
    pb::FriendInviteListEntry* pReceived = invitations.add_invitations();
    pReceived->set_is_sent_invite(false);
    pReceived->mutable_main_character()->set_account_id(6);
    pReceived->mutable_main_character()->set_character_name("D");
    pReceived->mutable_main_character()->set_is_main_character(true);
    pReceived->mutable_main_character()->set_is_tournament_winner(true);
    pReceived->mutable_main_character()->set_character_title("t");
    pReceived->set_inviter_name("E");
    pReceived->set_invite_date(200);
    expectReads("74 03 0200 "
                "01 05000000 0100 42 00 0000 0100 43 64000000 "
                "00 06000000 0100 44 01 0100 74 0100 45 C8000000",
                116, invitations);

    pb::GameserverMessageFriendSystemData blacklist = friendData(4);
    pb::FriendBlacklistEntry* pBlocked = blacklist.add_blacklist();
    pBlocked->mutable_main_character()->set_account_id(7);
    pBlocked->mutable_main_character()->set_character_name("E");
    pBlocked->mutable_main_character()->set_is_main_character(true);
    pBlocked->set_blacklist_date(8);
    expectReads("74 04 0100 07000000 0100 45 08000000", 116, blacklist);
}

TEST(FriendSystemReaders, accountSearchWithAndWithoutAccountDetails)
{
    // Details shown: online, last login, premium, loyalty title and one badge; two characters,
    // both carrying the account's tournament mark.
    pb::GameserverMessageFriendSystemData shown = friendData(5);
    pb::FriendAccountSearchResults* pResults = shown.mutable_account_search();
    pResults->set_account_id(9);
    pResults->set_is_friend_or_invited(true);
    pResults->set_is_on_blacklist(false);
    pResults->set_show_account_info(true);
    pResults->set_is_online(true);
    pResults->set_last_game_login(10);
    pResults->set_is_premium(false);
    pResults->set_loyalty_title("L");
    pResults->add_badges()->set_badge_id(11);
    pResults->mutable_badges(0)->set_badge_name("b");
    pb::FriendCharacterData* pFirst = pResults->add_characters();
    pFirst->set_character_id(12);
    pFirst->set_character_name("X");
    pFirst->set_is_main_character(true);
    pFirst->set_is_tournament_winner(true);
    pFirst->set_character_title("");
    pFirst->set_world("W");
    pFirst->set_vocation("V");
    pFirst->set_level(10);
    pFirst->set_is_online(true);
    // Four colours of 0 leave the colours out; no add-ons leave them out too.
    pFirst->mutable_outfit()->set_outfit_type_id(128);
    pb::FriendCharacterData* pSecond = pResults->add_characters();
    pSecond->set_character_id(13);
    pSecond->set_character_name("Y");
    pSecond->set_is_main_character(false);
    pSecond->set_is_tournament_winner(true);
    pSecond->set_character_title("t");
    pSecond->set_world("");
    pSecond->set_vocation("");
    pSecond->set_level(1);
    pSecond->set_is_online(false);
    pSecond->mutable_outfit()->set_outfit_type_id(0);
    const std::string secondCharacterHex = "0D000000 0100 59 00 0100 74 0000 0000 0100 00 0000 0000";
    expectReads(("74 05 09000000 01 00 01 "
                 "01 0A000000 00 0100 4C 01 0B000000 0100 62 "
                 "01 02 "
                 "0C000000 0100 58 01 0000 0100 57 0100 56 0A00 01 8000 00000000 00 " +
                 secondCharacterHex)
                    .c_str(),
                116, shown);

    // Details hidden: no account details and no badges, but the mark and the characters.
    pb::GameserverMessageFriendSystemData hidden = friendData(5);
    pResults = hidden.mutable_account_search();
    pResults->set_account_id(9);
    pResults->set_is_friend_or_invited(false);
    pResults->set_is_on_blacklist(true);
    pResults->set_show_account_info(false);
    *pResults->add_characters() = *pSecond;
    pResults->mutable_characters(0)->set_is_tournament_winner(false);
    expectReads(("74 05 09000000 00 01 00 00 01 " + secondCharacterHex).c_str(), 116, hidden);
}

TEST(FriendSystemReaders, badgesAndSettings)
{
    pb::GameserverMessageFriendSystemData badges = friendData(6);
    pb::FriendBadgeEntry* pBadge = badges.add_badges();
    pBadge->set_badge_id(1);
    pBadge->set_badge_name("A");
    pBadge->set_badge_description("d");
    pBadge->set_is_unlocked(true);
    pBadge->set_is_visible(false);
    expectReads("74 06 01 01000000 0100 41 0100 64 01 00", 116, badges);

    pb::GameserverMessageFriendSystemData settings = friendData(8);
    pb::FriendSettingsEntry* pEntry = settings.add_settings();
    pEntry->set_friend_group(pb::FRIENDSYSTEM_GROUP_NOFRIEND);
    pEntry->set_show_character_info(true);
    pEntry->set_show_account_info(false);
    pEntry->set_allow_inspect(true);
    pEntry = settings.add_settings();
    pEntry->set_friend_group(static_cast<pb::FRIENDSYSTEM_GROUP>(9));
    pEntry->set_show_character_info(false);
    pEntry->set_show_account_info(true);
    pEntry->set_allow_inspect(false);
    expectReads("74 08 02 00 01 00 01 09 00 01 00", 116, settings);
}

TEST(FriendSystemReaders, aListCutShortFails)
{
    expectReadFails("74 02 0100", "not enough bytes (4) available at position 4");
    expectReadFails("74 00 01", "not enough bytes (2) available at position 3");
    expectReadFails("74 05 09000000 01 00 01", "not enough bytes (1) available at position 9");
}

TEST(BuddyReaders, buddyDataStatusAndGroups)
{
    pb::GameserverMessageBuddyData buddy;
    pb::BuddyInfo* pBuddy = buddy.mutable_buddy();
    pBuddy->set_character_id(42);
    pBuddy->set_name("Bob");
    pBuddy->set_description("d");
    pBuddy->set_icon_id(5);
    pBuddy->set_notify_on_login(true);
    pBuddy->set_status(static_cast<pb::BUDDY_STATUS>(7));
    pBuddy->add_group_ids(3);
    pBuddy->add_group_ids(255);
    expectReads("D2 2A000000 0300 426F62 0100 64 05000000 01 07 02 03 FF", 210, buddy);
    pBuddy->clear_group_ids();
    pBuddy->set_name("");
    pBuddy->set_description("");
    pBuddy->set_icon_id(0);
    pBuddy->set_notify_on_login(false);
    pBuddy->set_status(pb::BUDDY_STATUS_ONLINE);
    expectReads("D2 2A000000 0000 0000 00000000 00 01 00", 210, buddy);

    // Five bytes after the opcode; the buddy has no name.
    pb::GameserverMessageBuddyStatusChange status;
    status.mutable_buddy()->set_character_id(42);
    status.mutable_buddy()->set_status(pb::BUDDY_STATUS_EXERCISEWEAPONTRAINING);
    expectReads("D3 2A000000 03", 211, status);

    pb::GameserverMessageBuddyGroupData noGroups;
    noGroups.set_remaining_user_groups(5);
    expectReads("D4 00 05", 212, noGroups);
    pb::GameserverMessageBuddyGroupData groups;
    pb::BuddyGroupInfo* pGroup = groups.add_groups();
    pGroup->set_group_id(1);
    pGroup->set_name("A");
    pGroup->set_is_editable(false);
    pGroup = groups.add_groups();
    pGroup->set_group_id(254);
    pGroup->set_name("BB");
    pGroup->set_is_editable(true);
    groups.set_remaining_user_groups(0);
    expectReads("D4 02 01 0100 41 00 FE 0200 4242 01 00", 212, groups);
}

TEST(PartyHuntReaders, statisticsAlwaysNamesOnlyWithTheFlag)
{
    pb::GameserverMessagePartyHuntAnalyser empty;
    empty.set_session_seconds(16);
    empty.set_leader_id(32);
    empty.set_loot_price_type(static_cast<pb::PARTY_LOOT_PRICE>(1));
    ASSERT_EQ(hexBytes("10000000 20000000 01 00 00").size(), 11);
    expectReads("2B 10000000 20000000 01 00 00", 43, empty);
    expectReads("2B 10000000 20000000 01 00 01 00", 43, empty);

    // One member (37 bytes) with a gain above 32 bits and a loot price kind outside the
    // enumeration, then one name.
    ASSERT_EQ(hexBytes("20000000 01 0100000002000000 0200000000000000 0300000000000000 FFFFFFFFFFFFFFFF").size(), 37);
    pb::GameserverMessagePartyHuntAnalyser full;
    full.set_session_seconds(16);
    full.set_leader_id(32);
    full.set_loot_price_type(static_cast<pb::PARTY_LOOT_PRICE>(7));
    pb::PartyMemberStats* pStats = full.add_member_stats();
    pStats->set_character_id(32);
    pStats->set_is_in_party(true);
    pStats->set_gain(0x200000001ULL);
    pStats->set_waste(2);
    pStats->set_damage(3);
    pStats->set_healing(0xFFFFFFFFFFFFFFFFULL);
    pb::PartyMemberName* pName = full.add_member_names();
    pName->set_character_id(32);
    pName->set_name("L");
    expectReads("2B 10000000 20000000 07 01 "
                "20000000 01 0100000002000000 0200000000000000 0300000000000000 FFFFFFFFFFFFFFFF "
                "01 01 20000000 0100 4C",
                43, full);
}

// Settings common to the team finder cases: levels 10 to 200, all four vocations, five places,
// three free, a start time, then the activity.
const char* const SettingsHead = "0A00 C800 1E 0500 0300 0000005F ";

void fillSettingsHead(pb::TeamFinderSettings& Settings)
{
    Settings.set_minimum_level(10);
    Settings.set_maximum_level(200);
    Settings.set_vocations(0x1E);
    Settings.set_team_size(5);
    Settings.set_free_slots(3);
    Settings.set_start_time(0x5F000000);
}

TEST(TeamFinderReaders, settingsSizeFollowsTheActivity)
{
    struct Case
    {
        const char* activityHex;
        int size;
        std::function<void(pb::TeamFinderActivity&)> fill;
    };
    const Case cases[] = {
        {"00", 14, [](pb::TeamFinderActivity&) {}},
        {"01 3412", 16, [](pb::TeamFinderActivity& a) { a.set_boss_race_id(0x1234); }},
        {"02 0100 0200", 18,
         [](pb::TeamFinderActivity& a)
         {
             a.set_hunting_area_id(1);
             a.set_hunting_subarea_id(2);
         }},
        {"03 0900", 16, [](pb::TeamFinderActivity& a) { a.set_quest_id(9); }},
        {"04", 14, [](pb::TeamFinderActivity&) {}},
        {"05", 14, [](pb::TeamFinderActivity&) {}},
        {"FF", 14, [](pb::TeamFinderActivity&) {}},
    };
    for (const Case& c : cases)
    {
        const std::string settingsHex = std::string(SettingsHead) + c.activityHex;
        SCOPED_TRACE(settingsHex);
        EXPECT_EQ(hexBytes(settingsHex.c_str()).size(), c.size);
        pb::GameserverMessageTeamFinderTeamLeader leader;
        leader.set_info_type(pb::TEAM_FINDER_SEVER_INFO_DATA);
        pb::TeamFinderSettings* pSettings = leader.mutable_settings();
        fillSettingsHead(*pSettings);
        pSettings->mutable_activity()->set_activity_type(
            static_cast<pb::TEAM_FINDER_ACTIVTY>(hexBytes(c.activityHex).at(0) & 0xFF));
        c.fill(*pSettings->mutable_activity());
        expectReads(("2C 00 " + settingsHex + " 0000").c_str(), 44, leader);
    }
}

TEST(TeamFinderReaders, leaderAndMemberMessages)
{
    pb::GameserverMessageTeamFinderTeamLeader leader;
    leader.set_info_type(pb::TEAM_FINDER_SEVER_INFO_DATA);
    fillSettingsHead(*leader.mutable_settings());
    leader.mutable_settings()->mutable_activity()->set_activity_type(pb::TEAM_FINDER_ACTIVTY_QUEST);
    leader.mutable_settings()->mutable_activity()->set_quest_id(9);
    pb::TeamFinderMember* pMember = leader.add_members();
    pMember->set_character_id(42);
    pMember->set_name("A");
    pMember->set_level(300);
    pMember->set_vocation(static_cast<pb::VOCATION>(4));
    pMember->set_status(pb::TEAM_FINDER_STATUS_REQUEST);
    expectReads((std::string("2C 00 ") + SettingsHead + "03 0900 0100 2A000000 0100 41 2C01 04 01").c_str(), 44,
                leader);

    pb::GameserverMessageTeamFinderTeamMember member;
    member.set_info_type(pb::TEAM_FINDER_SEVER_INFO_DATA);
    pb::TeamFinderTeam* pTeam = member.add_teams();
    pTeam->set_team_id(7);
    pTeam->set_leader_name("L");
    fillSettingsHead(*pTeam->mutable_settings());
    pTeam->mutable_settings()->mutable_activity()->set_activity_type(pb::TEAM_FINDER_ACTIVTY_HUNT);
    pTeam->mutable_settings()->mutable_activity()->set_hunting_area_id(1);
    pTeam->mutable_settings()->mutable_activity()->set_hunting_subarea_id(2);
    pTeam->set_status(pb::TEAM_FINDER_STATUS_ACCEPTED);
    pTeam = member.add_teams();
    pTeam->set_team_id(8);
    pTeam->set_leader_name("");
    fillSettingsHead(*pTeam->mutable_settings());
    pTeam->mutable_settings()->mutable_activity()->set_activity_type(pb::TEAM_FINDER_ACTIVTY_OTHER);
    pTeam->set_status(static_cast<pb::TEAM_FINDER_STATUS>(9));
    expectReads((std::string("2D 00 0200 07000000 0100 4C ") + SettingsHead + "02 0100 0200 03 08000000 0000 " +
                 SettingsHead + "04 09")
                    .c_str(),
                45, member);

    // Anything but full data is the info byte alone.
    for (const char* hex : {"2C 01", "2C 02", "2D 01", "2D 02"})
    {
        expectEndsBeforeNextMessage(hex, hexBytes(hex).at(0) & 0xFF);
    }
    pb::GameserverMessageTeamFinderTeamMember update;
    update.set_info_type(pb::TEAM_FINDER_SEVER_INFO_UPDATE);
    expectReads("2D 01", 45, update);
    pb::GameserverMessageTeamFinderTeamLeader unnamed;
    unnamed.set_info_type(static_cast<pb::TeamFinderInfoType>(2));
    expectReads("2C 02", 44, unnamed);
}

TEST(HighscoresReaders, anErrorIsTheResultByteAlone)
{
    for (const char* hex : {"B1 01", "B1 02", "B1 FF"})
    {
        expectEndsBeforeNextMessage(hex, 177);
        TServerReaderHarness harness(hexBytes(hex));
        const auto pEnvelope = harness.next();
        const auto& message = pEnvelope->GetExtension(pb::GameserverMessageHighscores::extension);
        EXPECT_EQ(static_cast<int>(message.error()), hexBytes(hex).at(1) & 0xFF);
        EXPECT_FALSE(message.has_selected_protection_type());
        EXPECT_EQ(message.selected_protection_type(), -1);
        EXPECT_FALSE(message.has_selected_vocation());
        EXPECT_EQ(message.selected_vocation(), -1);
        EXPECT_FALSE(message.has_page());
        EXPECT_EQ(message.worlds_size(), 0);
    }
    pb::GameserverMessageHighscores failed;
    failed.set_error(pb::HIGHSCORES_OWN_CHARACTER_NOT_IN_SELECTED_HIGHSCORE);
    expectReads("B1 02", 177, failed);
}

TEST(HighscoresReaders, emptyListsStillCarryEveryScalar)
{
    pb::GameserverMessageHighscores message;
    message.set_error(pb::HIGHSCORES_NO_ERROR);
    message.set_selected_world("");
    message.set_selected_protection_type(pb::PROTECTION_TYPE_UNPROTECTED);
    message.set_selected_vocation(pb::VOCATION_FILTER_NONE);
    message.set_selected_category(0);
    message.set_page(0);
    message.set_total_pages(0);
    message.set_selected_index(0);
    message.set_show_loyalty_title(false);
    message.set_value_type(pb::HIGHSCORES_SKILL_LEVEL);
    message.set_last_update_time(0);
    expectReads("B1 00 00 0000 00 00 00 00000000 00 00 0000 0000 00 00 00 00 00000000", 177, message);
}

TEST(HighscoresReaders, filtersEntriesAndSignedBytes)
{
    pb::GameserverMessageHighscores message;
    message.set_error(pb::HIGHSCORES_NO_ERROR);
    message.add_worlds("A");
    message.add_worlds("B");
    message.set_selected_world("B");
    message.add_selected_world_types(static_cast<pb::WORLD_TYPE>(0));
    message.add_selected_world_types(static_cast<pb::WORLD_TYPE>(4));
    message.set_selected_protection_type(pb::PROTECTION_TYPE_UNSPECIFIED);
    pb::HighscoreVocationFilterInfo* pFilter = message.add_vocation_filters();
    pFilter->set_vocation_filter(pb::VOCATION_FILTER_ANY);
    pFilter->set_name("Any");
    pFilter = message.add_vocation_filters();
    pFilter->set_vocation_filter(pb::VOCATION_FILTER_KNIGHT);
    pFilter->set_name("K");
    message.set_selected_vocation(pb::VOCATION_FILTER_ANY);
    pb::HighscoreCategoryInfo* pCategory = message.add_categories();
    pCategory->set_category_id(5);
    pCategory->set_name("C");
    message.set_selected_category(5);
    message.set_page(2);
    message.set_total_pages(10);
    // Vocation byte 13: a promoted sorcerer; 0: no vocation, not promoted.
    pb::HighscoreEntry* pEntry = message.add_entries();
    pEntry->set_rank(1);
    pEntry->set_character_name("N");
    pEntry->set_loyalty_title("");
    pEntry->set_vocation(static_cast<pb::VOCATION>(3));
    pEntry->set_is_promoted(true);
    pEntry->set_world_name("A");
    pEntry->set_level(500);
    pEntry->set_is_own_character(true);
    pEntry->set_value(0x500000001ULL);
    pEntry = message.add_entries();
    pEntry->set_rank(2);
    pEntry->set_character_name("M");
    pEntry->set_loyalty_title("L");
    pEntry->set_vocation(static_cast<pb::VOCATION>(0));
    pEntry->set_is_promoted(false);
    pEntry->set_world_name("B");
    pEntry->set_level(1);
    pEntry->set_is_own_character(false);
    pEntry->set_value(7);
    message.set_selected_index(-1);
    message.set_show_loyalty_title(true);
    message.set_value_type(pb::HIGHSCORES_SCORE);
    message.set_last_update_time(0x12345678);
    const char* const hex = "B1 00 02 0100 41 0100 42 0100 42 02 00 04 FF "
                            "02 FFFFFFFF 0300 416E79 01000000 0100 4B FFFFFFFF "
                            "01 05 0100 43 05 0200 0A00 02 "
                            "01000000 0100 4E 0000 0D 0100 41 F401 01 0100000005000000 "
                            "02000000 0100 4D 0100 4C 00 0100 42 0100 00 0700000000000000 "
                            "FF 01 02 78563412";
    expectReads(hex, 177, message);

    // The signed bytes are sign-extended, not taken as 255.
    TServerReaderHarness harness(hexBytes(hex));
    const auto pEnvelope = harness.next();
    const auto& read = pEnvelope->GetExtension(pb::GameserverMessageHighscores::extension);
    EXPECT_EQ(read.selected_protection_type(), -1);
    EXPECT_EQ(read.selected_index(), -1);
    EXPECT_EQ(read.selected_vocation(), -1);
    EXPECT_EQ(read.entries(0).value(), 0x500000001ULL);
}

TEST(TextReaders, editTextListAndNews)
{
    // An object without extra data: 4 + 2 + 2 + three texts + 1 bytes; the flag comes before the
    // date.
    pb::GameserverMessageEditText text;
    text.set_edit_id(1);
    text.mutable_object()->set_appearance_type_id(1000);
    text.set_max_text_length(255);
    text.set_text("Hi");
    text.set_author("A");
    text.set_recently_traded(true);
    text.set_date("d");
    expectReads("96 01000000 E803 FF00 0200 4869 0100 41 01 0100 64", 150, text);

    // A cumulative object carries its count after the type id; a maximum length of 0 is kept.
    pb::GameserverMessageEditText stack;
    stack.set_edit_id(2);
    stack.mutable_object()->set_appearance_type_id(CumulativeTypeId);
    stack.mutable_object()->MutableExtension(pb::cumulative_object)->set_count(5);
    stack.set_max_text_length(0);
    stack.set_text("");
    stack.set_author("");
    stack.set_recently_traded(false);
    stack.set_date("");
    expectReads("96 02000000 D70B 05 0000 0000 0000 00 0000", 150, stack);

    for (int listType : {0, 1, 3, 9})
    {
        pb::GameserverMessageEditList list;
        list.set_list_type(static_cast<pb::LIST_TYPE>(listType));
        list.set_edit_id(2);
        list.set_text("a\nb");
        expectReads(("97 0" + std::to_string(listType) + " 02000000 0300 610A62").c_str(), 151, list);
    }

    pb::GameserverMessageShowGameNews news;
    news.set_news_type(5);
    news.set_notification_only(true);
    expectReads("98 05000000 01", 152, news);
    news.set_news_type(0);
    news.set_notification_only(false);
    expectReads("98 00000000 00", 152, news);
    expectReadFails("98 05000000", "not enough bytes (1) available at position 5");
}

} // namespace
