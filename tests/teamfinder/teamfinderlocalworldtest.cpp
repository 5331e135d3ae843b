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

TEST(TeamFinderInTheLocalWorld, ALeaderListsATeamAndAnotherCharacterApplies)
{
    TLocalWorldSignIn LocalWorld;
    ASSERT_NO_THROW(LocalWorld.startServer());
    QStringList Output;
    QObject::connect(LocalWorld.server.get(), &TLocalWorldServer::logLine,
                     [&Output](const QString& Line) { Output << Line; });

    TGameClientParts LeaderParts;
    TGameClientParts SeekerParts;
    LocalWorld.prepareInstallation(LeaderParts.installation);
    LocalWorld.prepareInstallation(SeekerParts.installation);
    auto pLeaderClient = LeaderParts.makeClient();
    auto pSeekerClient = SeekerParts.makeClient();
    pLeaderClient->start();
    pSeekerClient->start();
    ASSERT_TRUE(TLocalWorldSignIn::waitForAssets(*pLeaderClient));
    ASSERT_TRUE(TLocalWorldSignIn::waitForAssets(*pSeekerClient));
    const auto pLeader = LocalWorld.signIn(*pLeaderClient, QStringLiteral("127.0.0.2"), QStringLiteral("Aria"));
    ASSERT_NE(pLeader, nullptr);
    ASSERT_TRUE(LocalWorld.waitForWorldEntries(1, 15000));
    const auto pSeeker = LocalWorld.signIn(*pSeekerClient, QStringLiteral("127.0.0.2"), QStringLiteral("Bram"));
    ASSERT_NE(pSeeker, nullptr);
    ASSERT_TRUE(LocalWorld.waitForWorldEntries(2, 15000));
    // Both sessions run their frames, as their game windows would.
    QTimer LeaderFrames;
    QTimer SeekerFrames;
    TLocalWorldSignIn::driveFrames(LeaderFrames, pLeader);
    TLocalWorldSignIn::driveFrames(SeekerFrames, pSeeker);
    ASSERT_TRUE(TLocalWorldSignIn::waitForPlayerCreature(*pLeader));
    ASSERT_TRUE(TLocalWorldSignIn::waitForPlayerCreature(*pSeeker));

    const auto pMap = huntingGrounds();
    norva::teamfinder::TTeamAssemblePageController Assemble(nullptr, nullptr);
    Assemble.setMapStaticData(pMap);
    Assemble.setGameSession(pLeader);
    const auto pLeaderStorage = pLeader->findPart<TTeamFinderStorage>();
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
    EXPECT_TRUE(waitFor([&] { return Output.join('\n').contains("teamfinder: Aria lists team 1"); }));
    EXPECT_TRUE(Output.contains(QStringLiteral(
        "teamfinder: received assemble team action 3 levels 5-0 vocations 0x1e size 4 free 3 party 1 start 1 "
        "activity 2 (4, 40)")))
        << Output.join('\n').toStdString();

    norva::teamfinder::TTeamJoinPageController Join;
    Join.setMapStaticData(pMap);
    Join.setGameSession(pSeeker);
    Join.showDialogTab();
    const auto pSeekerStorage = pSeeker->findPart<TTeamFinderStorage>();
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

    Assemble.hideDialogTab();
    Join.hideDialogTab();
    pLeaderClient->setCurrentGameSession(nullptr);
    pSeekerClient->setCurrentGameSession(nullptr);
}

} // namespace
