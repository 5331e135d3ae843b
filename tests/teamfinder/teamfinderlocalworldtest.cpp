// Two real game clients with live sessions in one local world: a leader lists a team through the
// assemble page, the other character finds it through the join page and applies, the server reads
// the join message with its own wire code, and the leader's page shows the applicant.
#include "../client/gameclient/gameclienttestsupport.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "client/session/gameservergamesession.h"
#include "teamfinder/ui/teamactivitiesmodel.h"
#include "teamfinder/ui/teamassemblepagecontroller.h"
#include "teamfinder/ui/teamjoinpagecontroller.h"
#include "teamfinder/ui/teammembersmodel.h"
#include "teamfinder/ui/teamslistmodel.h"
#include "protobuf/assets/map.pb.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldteamfinder.h"
#include "support/localworldsignin/localworldsignin.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"
#include "teamfinder/teamsettings.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace norva::test;
using norva::teamfinder::ETeamMemberStatus;
using norva::teamfinder::TTeamFinderStorage;

// One hunting ground: area 4 with its sub-area 40.
std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> huntingGrounds()
{
    norva::protobuf::map::Map Map;
    auto* pArea = Map.add_areas();
    pArea->set_area_id(4);
    pArea->set_area_type(norva::protobuf::map::AREA_TYPE_AREA);
    pArea->set_name("Old Mine");
    pArea->add_subarea_ids(40);
    auto* pSubArea = Map.add_areas();
    pSubArea->set_area_id(40);
    pSubArea->set_area_type(norva::protobuf::map::AREA_TYPE_SUBAREA);
    pSubArea->set_name("Lower Shaft");
    const std::string Bytes = Map.SerializePartialAsString();
    auto pData = std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr);
    pData->loadMap(QByteArray(Bytes.data(), int(Bytes.size())));
    return pData;
}

bool waitFor(const std::function<bool()>& Condition)
{
    return norva::test::waitWithEvents(Condition, 15000);
}

// Two characters in one local world, each with a real game client and a live session; the
// leader's assemble page and the seeker's join page stay shown, as in the social dialog.
class TeamFinderInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_THROW(LocalWorld.startServer());
        QObject::connect(LocalWorld.server.get(), &TLocalWorldServer::logLine,
                         [this](const QString& Line) { Output << Line; });
        LocalWorld.prepareInstallation(LeaderParts.installation);
        LocalWorld.prepareInstallation(SeekerParts.installation);
        pLeaderClient = LeaderParts.makeClient();
        pSeekerClient = SeekerParts.makeClient();
        pLeaderClient->start();
        pSeekerClient->start();
        ASSERT_TRUE(TLocalWorldSignIn::waitForAssets(*pLeaderClient));
        ASSERT_TRUE(TLocalWorldSignIn::waitForAssets(*pSeekerClient));
        pLeader = LocalWorld.signIn(*pLeaderClient, QStringLiteral("127.0.0.2"), QStringLiteral("Aria"));
        ASSERT_NE(pLeader, nullptr);
        ASSERT_TRUE(LocalWorld.waitForWorldEntries(1, 15000));
        pSeeker = LocalWorld.signIn(*pSeekerClient, QStringLiteral("127.0.0.2"), QStringLiteral("Bram"));
        ASSERT_NE(pSeeker, nullptr);
        ASSERT_TRUE(LocalWorld.waitForWorldEntries(2, 15000));
        // Both sessions run their frames, as their game windows would.
        TLocalWorldSignIn::driveFrames(LeaderFrames, pLeader);
        TLocalWorldSignIn::driveFrames(SeekerFrames, pSeeker);
        ASSERT_TRUE(TLocalWorldSignIn::waitForPlayerCreature(*pLeader));
        ASSERT_TRUE(TLocalWorldSignIn::waitForPlayerCreature(*pSeeker));
        pLeaderStorage = pLeader->findPart<TTeamFinderStorage>();
        pSeekerStorage = pSeeker->findPart<TTeamFinderStorage>();
        Assemble.setMapStaticData(pMap);
        Assemble.setGameSession(pLeader);
        Join.setMapStaticData(pMap);
        Join.setGameSession(pSeeker);
    }

    void TearDown() override
    {
        Assemble.hideDialogTab();
        Join.hideDialogTab();
        if (pLeaderClient)
        {
            pLeaderClient->setCurrentGameSession(nullptr);
        }
        if (pSeekerClient)
        {
            pSeekerClient->setCurrentGameSession(nullptr);
        }
    }

    // The leader lists a hunt in the lower shaft for four, three slots free, through the page.
    void listTeam()
    {
        QSignalSpy LeaderParameters(pLeaderStorage.get(), &TTeamFinderStorage::teamParametersChanged);
        Assemble.showDialogTab();
        // The server answers the page's request: no team yet.
        ASSERT_TRUE(waitFor([&] { return LeaderParameters.count() == 1; }));
        EXPECT_FALSE(Assemble.isAssemblyStarted());
        Assemble.getTeamSettings()->setTeamSize(QStringLiteral("4"));
        Assemble.getTeamSettings()->setFreeSlots(QStringLiteral("3"));
        Assemble.getTeamSettings()->setMinLevel(QStringLiteral("5"));
        Assemble.getTeamSettings()->setIncludeParty(true);
        Assemble.getTeamSettings()->setKnightNeeded(true);
        Assemble.getTeamSettings()->setPaladinNeeded(true);
        Assemble.getTeamSettings()->setSorcererNeeded(true);
        Assemble.getTeamSettings()->setDruidNeeded(true);
        // The proxy's rows sort by kind and name: the lone sub-area is "Hunt: Lower Shaft".
        int Row = -1;
        for (int Candidate = 0; Candidate < Assemble.getActivityList()->rowCount(); ++Candidate)
        {
            if (Assemble.getActivityList()
                    ->index(Candidate, 0)
                    .data(norva::teamfinder::TActivitiesModel::NameRole)
                    .toString() == "Lower Shaft")
            {
                Row = Candidate;
            }
        }
        ASSERT_GE(Row, 0);
        Assemble.onStartAssembleTeamClicked(Row);
        ASSERT_TRUE(waitFor([&] { return Output.join('\n').contains("teamfinder: Aria lists team 1"); }));
    }

    // The seeker finds the team through the join page and applies; the leader's page shows it.
    void applyToTeam()
    {
        Join.showDialogTab();
        ASSERT_TRUE(waitFor([&] { return pSeekerStorage->getTeams().size() == 1; }));
        pSeeker->findPart<norva::teamfinder::TTeamFinderProtocolMessageHandler>()->joinTeam(
            pSeekerStorage->getTeams().front().teamId);
        ASSERT_TRUE(waitFor([&] { return pLeaderStorage->getMembers().size() == 2; }));
    }

    QString seekersSlotsText() const
    {
        return Join.getTeamsModel()->index(0, 0).data(norva::teamfinder::TTeamsListModel::TeamSizeStringRole).toString();
    }

    TLocalWorldSignIn LocalWorld;
    QStringList Output;
    TGameClientParts LeaderParts;
    TGameClientParts SeekerParts;
    std::unique_ptr<norva::client::TGameClient> pLeaderClient;
    std::unique_ptr<norva::client::TGameClient> pSeekerClient;
    std::shared_ptr<norva::client::TGameserverGameSession> pLeader;
    std::shared_ptr<norva::client::TGameserverGameSession> pSeeker;
    QTimer LeaderFrames;
    QTimer SeekerFrames;
    std::shared_ptr<TTeamFinderStorage> pLeaderStorage;
    std::shared_ptr<TTeamFinderStorage> pSeekerStorage;
    const std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> pMap = huntingGrounds();
    norva::teamfinder::TTeamAssemblePageController Assemble{nullptr, nullptr};
    norva::teamfinder::TTeamJoinPageController Join;
};

TEST_F(TeamFinderInTheLocalWorld, ALeaderListsATeamAndAnotherCharacterApplies)
{
    ASSERT_NO_FATAL_FAILURE(listTeam());
    EXPECT_TRUE(Output.contains(QStringLiteral(
        "teamfinder: received assemble team action 3 levels 5-0 vocations 0x1e size 4 free 3 party 1 start 1 "
        "activity 2 (4, 40)")))
        << Output.join('\n').toStdString();

    Join.showDialogTab();
    ASSERT_TRUE(waitFor([&] { return pSeekerStorage->getTeams().size() == 1; }));
    const auto Team = pSeekerStorage->getTeams().front();
    EXPECT_EQ(Team.leaderName, "Aria");
    EXPECT_EQ(Join.getTeamsModel()->index(0, 0).data(norva::teamfinder::TTeamsListModel::NameRole).toString(),
              "Lower Shaft");

    pSeeker->findPart<norva::teamfinder::TTeamFinderProtocolMessageHandler>()->joinTeam(Team.teamId);
    // The server reads the join message with its fields; the leader's page asks for its team
    // again on the update notice and shows the applicant.
    ASSERT_TRUE(
        waitFor([&] { return Output.contains(QStringLiteral("teamfinder: received join team action 1 team 1")); }));
    EXPECT_TRUE(Output.contains(QStringLiteral("teamfinder: Bram applies to team 1 of Aria")));
    ASSERT_TRUE(waitFor([&] { return pLeaderStorage->getMembers().size() == 2; }));
    EXPECT_EQ(pLeaderStorage->getMembers()[1].name, "Bram");
    EXPECT_EQ(pLeaderStorage->getMembers()[1].status, ETeamMemberStatus::Request);
    EXPECT_EQ(Assemble.getTeamMembers()->getCountPending(), 1u);
    // The server's leader data carries no include-party choice: the page's box starts unset again.
    EXPECT_FALSE(pLeaderStorage->getTeamParameters().includeParty);
    EXPECT_FALSE(Assemble.getTeamSettings()->getIncludeParty());
    EXPECT_TRUE(Assemble.isAssemblyStarted());
}

// An accepted member takes one of the team's free slots, on the leader's page and in the list of
// every other character alike; invited back or leaving, it gives the slot back.
TEST_F(TeamFinderInTheLocalWorld, AnAcceptedMemberTakesAFreeSlotUntilItIsNoLongerAccepted)
{
    ASSERT_NO_FATAL_FAILURE(listTeam());
    ASSERT_NO_FATAL_FAILURE(applyToTeam());
    EXPECT_EQ(seekersSlotsText(), "3/4");
    const uint32_t SeekerId = pLeaderStorage->getMembers()[1].characterId;
    auto* pLeaderHandler = pLeader->findPart<norva::teamfinder::TTeamFinderProtocolMessageHandler>().get();
    const auto freeSlotsAgree = [&](uint16_t FreeSlots)
    {
        return waitFor(
            [&]
            {
                return pLeaderStorage->getTeamParameters().freeSlots == FreeSlots &&
                       pSeekerStorage->getTeams().size() == 1 &&
                       pSeekerStorage->getTeams().front().parameters.freeSlots == FreeSlots;
            });
    };

    // A second accept takes no second slot: the invitation after it would then leave one too few.
    const struct
    {
        ETeamMemberStatus status;
        uint16_t freeSlots;
        const char* slotsText;
    } Steps[] = {{ETeamMemberStatus::Accepted, 2, "2/4"},
                 {ETeamMemberStatus::Accepted, 2, "2/4"},
                 {ETeamMemberStatus::Invited, 3, "3/4"},
                 {ETeamMemberStatus::Accepted, 2, "2/4"}};
    for (const auto& Step : Steps)
    {
        SCOPED_TRACE(int(Step.status));
        pLeaderHandler->changeMemberStatus(SeekerId, Step.status);
        EXPECT_TRUE(waitFor([&] { return pSeekerStorage->getTeams().front().status == Step.status; }))
            << Output.join('\n').toStdString();
        EXPECT_TRUE(freeSlotsAgree(Step.freeSlots)) << Output.join('\n').toStdString();
        EXPECT_EQ(seekersSlotsText(), Step.slotsText);
    }
    EXPECT_EQ(Assemble.getTeamMembers()->getCountAccepted(), 2u);
    EXPECT_EQ(Assemble.getTeamSettings()->getFreeSlots(), "2");

    pSeeker->findPart<norva::teamfinder::TTeamFinderProtocolMessageHandler>()->leaveTeam(
        pSeekerStorage->getTeams().front().teamId);
    EXPECT_TRUE(waitFor([&] { return pLeaderStorage->getMembers().size() == 1; }));
    EXPECT_TRUE(freeSlotsAgree(3)) << Output.join('\n').toStdString();
    EXPECT_EQ(Assemble.getTeamSettings()->getFreeSlots(), "3");
}

} // namespace
