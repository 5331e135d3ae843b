// The team finder's protocol handler: the leader and member messages into the storage, black-
// listed applicants rejected at once, and the client messages of every request.
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "chat/whiteblacklist.h"
#include "teamfinder/teamfinderstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

namespace pb = norva::protobuf::protocol;
using namespace norva::teamfinder;

void addMember(pb::GameserverMessageTeamFinderTeamLeader& Message, std::uint32_t Id, const char* Name, int Status)
{
    pb::TeamFinderMember* pMember = Message.add_members();
    pMember->set_character_id(Id);
    pMember->set_name(Name);
    pMember->set_level(120);
    pMember->set_vocation(static_cast<pb::VOCATION>(4));
    pMember->set_status(static_cast<pb::TEAM_FINDER_STATUS>(Status));
}

class TeamFinderHandler : public ::testing::Test
{
protected:
    std::shared_ptr<TTeamFinderStorage> pStorage = std::make_shared<TTeamFinderStorage>();
    TTeamFinderProtocolMessageHandler handler{pStorage};
    std::vector<pb::GameclientMessageTeamFinderAssembleTeam> assembled;
    std::vector<pb::GameclientMessageTeamFinderJoinTeam> joined;

    void SetUp() override
    {
        QObject::connect(&handler, &TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam,
                         [this](const auto& Message) { assembled.push_back(Message); });
        QObject::connect(&handler, &TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam,
                         [this](const auto& Message) { joined.push_back(Message); });
    }
};

TEST_F(TeamFinderHandler, LeaderDataStoresTheTeamAndRejectsBlacklistedApplicants)
{
    const auto pLists = std::make_shared<norva::chat::TWhiteBlacklist>(nullptr);
    pLists->setBlacklistActive(true);
    pLists->addBlacklistEntry("Pest", false);
    handler.setWhiteBlacklist(pLists);
    QSignalSpy Filtered(pLists.get(), &norva::chat::TWhiteBlacklist::messageFiltered);

    pb::GameserverMessageTeamFinderTeamLeader Message;
    Message.set_info_type(pb::TEAM_FINDER_SEVER_INFO_DATA);
    Message.mutable_settings()->set_team_size(6);
    addMember(Message, 1, "Leader", 3);
    addMember(Message, 2, "pest", 1);
    addMember(Message, 3, "Friend", 1);
    // A black-listed member already accepted stays.
    addMember(Message, 4, "Pest", 3);
    handler.handleTeamFinderTeamLeaderMessage(Message);

    ASSERT_EQ(assembled.size(), 1u);
    EXPECT_EQ(assembled[0].action(), pb::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
    EXPECT_EQ(assembled[0].character_id(), 2u);
    EXPECT_EQ(assembled[0].member_status(), pb::TEAM_FINDER_STATUS_REJECTED);
    EXPECT_FALSE(assembled[0].has_team_settings());
    EXPECT_EQ(Filtered.count(), 1);

    const auto Members = pStorage->getMembers();
    ASSERT_EQ(Members.size(), 4u);
    EXPECT_EQ(Members[1].status, ETeamMemberStatus::Rejected);
    EXPECT_EQ(Members[2].status, ETeamMemberStatus::Request);
    EXPECT_EQ(Members[3].status, ETeamMemberStatus::Accepted);
    EXPECT_EQ(Members[2].name, "Friend");
    EXPECT_EQ(Members[2].vocation, 4);
    EXPECT_EQ(Members[2].level, 120);
    EXPECT_EQ(pStorage->getTeamParameters().teamSize, 6);
    // Absent free slots read as 0, not "not given".
    EXPECT_EQ(pStorage->getTeamParameters().freeSlots, 0);
}

TEST_F(TeamFinderHandler, LeaderDataStoresTheServersSettingsWithoutTheStoredIncludePartyChoice)
{
    TTeamParameters Listed;
    Listed.activity = TTeamActivity::other();
    Listed.includeParty = true;
    pStorage->setTeamParameters(Listed);

    // The server's leader data has no include-party field: it reads as not chosen.
    pb::GameserverMessageTeamFinderTeamLeader Message;
    Message.set_info_type(pb::TEAM_FINDER_SEVER_INFO_DATA);
    Message.mutable_settings()->mutable_activity()->set_activity_type(pb::TEAM_FINDER_ACTIVTY_OTHER);
    handler.handleTeamFinderTeamLeaderMessage(Message);
    EXPECT_EQ(pStorage->getTeamParameters().activity, TTeamActivity::other());
    EXPECT_FALSE(pStorage->getTeamParameters().includeParty);

    // A message that carries the field is read as it is.
    Message.mutable_settings()->set_include_party(2);
    handler.handleTeamFinderTeamLeaderMessage(Message);
    EXPECT_TRUE(pStorage->getTeamParameters().includeParty);
}

TEST_F(TeamFinderHandler, WithoutAListNobodyIsRejected)
{
    pb::GameserverMessageTeamFinderTeamLeader Message;
    Message.set_info_type(pb::TEAM_FINDER_SEVER_INFO_DATA);
    addMember(Message, 2, "Pest", 1);
    handler.handleTeamFinderTeamLeaderMessage(Message);
    EXPECT_TRUE(assembled.empty());
    EXPECT_EQ(pStorage->getMembers()[0].status, ETeamMemberStatus::Request);
}

TEST_F(TeamFinderHandler, UpdateNoticesOnlyAnnounce)
{
    QSignalSpy OwnTeam(&handler, &TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable);
    QSignalSpy TeamList(&handler, &TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable);
    QSignalSpy Parameters(pStorage.get(), &TTeamFinderStorage::teamParametersChanged);
    QSignalSpy Teams(pStorage.get(), &TTeamFinderStorage::teamsChanged);

    pb::GameserverMessageTeamFinderTeamLeader Leader;
    Leader.set_info_type(pb::TEAM_FINDER_SEVER_INFO_UPDATE);
    addMember(Leader, 2, "Someone", 1);
    handler.handleTeamFinderTeamLeaderMessage(Leader);
    pb::GameserverMessageTeamFinderTeamMember Member;
    Member.set_info_type(pb::TEAM_FINDER_SEVER_INFO_UPDATE);
    Member.add_teams()->set_team_id(5);
    handler.handleTeamFinderTeamMemberMessage(Member);
    // An information type outside the schema changes nothing either.
    Member.set_info_type(static_cast<pb::TeamFinderInfoType>(7));
    handler.handleTeamFinderTeamMemberMessage(Member);

    EXPECT_EQ(OwnTeam.count(), 1);
    EXPECT_EQ(TeamList.count(), 1);
    EXPECT_EQ(Parameters.count(), 0);
    EXPECT_EQ(Teams.count(), 0);
    EXPECT_TRUE(pStorage->getMembers().empty());
    EXPECT_TRUE(pStorage->getTeams().empty());
}

TEST_F(TeamFinderHandler, MemberDataStoresTheListedTeams)
{
    pb::GameserverMessageTeamFinderTeamMember Message;
    Message.set_info_type(pb::TEAM_FINDER_SEVER_INFO_DATA);
    pb::TeamFinderTeam* pTeam = Message.add_teams();
    pTeam->set_team_id(7);
    pTeam->set_leader_name("Lead\xc3\xa9r");
    pTeam->mutable_settings()->set_vocations(0x16);
    pTeam->mutable_settings()->mutable_activity()->set_activity_type(pb::TEAM_FINDER_ACTIVTY_QUEST);
    pTeam->mutable_settings()->mutable_activity()->set_quest_id(44);
    pTeam->set_status(pb::TEAM_FINDER_STATUS_INVITED);
    Message.add_teams()->set_team_id(8);
    handler.handleTeamFinderTeamMemberMessage(Message);

    const auto Teams = pStorage->getTeams();
    ASSERT_EQ(Teams.size(), 2u);
    EXPECT_EQ(Teams[0].teamId, 7);
    EXPECT_EQ(Teams[0].leaderName, QString::fromUtf8("Lead\xc3\xa9r"));
    EXPECT_EQ(Teams[0].parameters.vocations, (std::set<std::uint8_t>{1, 2, 4}));
    EXPECT_EQ(Teams[0].parameters.activity, TTeamActivity::quest(44));
    EXPECT_EQ(Teams[0].status, ETeamMemberStatus::Invited);
    EXPECT_EQ(Teams[1].status, ETeamMemberStatus::NotInTeam);
}

TEST_F(TeamFinderHandler, RequestsSetTheStoredStatusBeforeTheMessage)
{
    TTeamData Team;
    Team.teamId = 7;
    pStorage->setTeams({Team});
    std::vector<ETeamMemberStatus> SeenAtSend;
    QObject::connect(&handler, &TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam,
                     [&](const auto&) { SeenAtSend.push_back(pStorage->getTeams()[0].status); });

    handler.requestTeamList();
    handler.joinTeam(7);
    handler.leaveTeam(7);
    handler.requestOwnTeamData();

    ASSERT_EQ(joined.size(), 3u);
    EXPECT_EQ(joined[0].action(), pb::JOIN_TEAM_ACTION_REQUESTTEAMLIST);
    EXPECT_FALSE(joined[0].has_team_id());
    EXPECT_EQ(joined[1].action(), pb::JOIN_TEAM_ACTION_REQUESTJOINTEAM);
    EXPECT_EQ(joined[1].team_id(), 7u);
    EXPECT_EQ(joined[2].action(), pb::JOIN_TEAM_ACTION_REQUESTLEAVETEAM);
    EXPECT_EQ(SeenAtSend, (std::vector<ETeamMemberStatus>{ETeamMemberStatus::NotInTeam, ETeamMemberStatus::Request,
                                                          ETeamMemberStatus::NotInTeam}));
    ASSERT_EQ(assembled.size(), 1u);
    EXPECT_EQ(assembled[0].action(), pb::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);
    EXPECT_FALSE(assembled[0].has_character_id());
    EXPECT_FALSE(assembled[0].has_member_status());
}

} // namespace
