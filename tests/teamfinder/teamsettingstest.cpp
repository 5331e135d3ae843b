// The team finder storage's change signals, the editable team settings with their validation,
// and the start time's choice of day.
#include "teamfinder/teamsettings.h"
#include "shared/clockservice.h"
#include "teamfinder/teamfinderstorage.h"
#include "teamfinder/teamstarttimemanager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace norva::teamfinder;

class TFixedWallClock : public shared::IClockService
{
public:
    explicit TFixedWallClock(QDateTime Now)
        : now(std::move(Now))
    {
    }
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return now; }
    QDateTime now;
};

TEST(TeamFinderStorage, MembersAnnounceOnlyChangesButEveryStatusWrite)
{
    TTeamFinderStorage Storage;
    QSignalSpy Members(&Storage, &TTeamFinderStorage::membersChanged);
    const std::vector<TTeamMember> List = {{7, "Ana", 20, 1, ETeamMemberStatus::Request},
                                           {9, "Bo", 30, 4, ETeamMemberStatus::Accepted}};
    Storage.setMembers(List);
    Storage.setMembers(List);
    EXPECT_EQ(Members.count(), 1);

    Storage.setMemberStatus(9, ETeamMemberStatus::Accepted);
    EXPECT_EQ(Members.count(), 2);
    Storage.setMemberStatus(8, ETeamMemberStatus::Rejected);
    EXPECT_EQ(Members.count(), 2);
    Storage.setMemberStatus(7, ETeamMemberStatus::Rejected);
    EXPECT_EQ(Storage.getMembers()[0].status, ETeamMemberStatus::Rejected);

    QSignalSpy Teams(&Storage, &TTeamFinderStorage::teamsChanged);
    TTeamData Team;
    Team.teamId = 3;
    Storage.setTeams({Team});
    Storage.setTeamStatus(4, ETeamMemberStatus::Request);
    Storage.setTeamStatus(3, ETeamMemberStatus::Request);
    EXPECT_EQ(Teams.count(), 2);
    EXPECT_EQ(Storage.getTeams()[0].status, ETeamMemberStatus::Request);

    QSignalSpy Parameters(&Storage, &TTeamFinderStorage::teamParametersChanged);
    Storage.clearOwnTeam();
    Storage.clearOwnTeam();
    EXPECT_EQ(Parameters.count(), 2);
    EXPECT_TRUE(Storage.getMembers().empty());
}

TEST(TeamSettings, NumbersReadAndWriteAsText)
{
    TTeamSettings Settings;
    QSignalSpy Changed(&Settings, &TTeamSettings::changed);
    EXPECT_EQ(Settings.getTeamSize(), QString());

    Settings.setTeamSize("5");
    EXPECT_EQ(Settings.getTeamSize(), "5");
    Settings.setTeamSize("");
    EXPECT_EQ(Settings.getTeamSize(), QString());
    TTeamParameters Parameters;
    Settings.writeTo(Parameters);
    EXPECT_EQ(Parameters.teamSize, TeamSlotsNotGiven);

    Settings.setMinLevel("abc");
    EXPECT_EQ(Settings.getMinLevel(), QString());
    Settings.setMinLevel("-3");
    EXPECT_EQ(Settings.getMinLevel(), QString());
    Settings.setMinLevel("40");
    Settings.setMinLevel("40");
    EXPECT_EQ(Changed.count(), 3);
}

TEST(TeamSettings, ValidationReportsInOrder)
{
    struct TCase
    {
        const char* name;
        QString minLevel, maxLevel, teamSize, freeSlots;
        bool immediately;
        unsigned members;
        QStringList errors;
    };
    const QString LevelRange = qtTrId("teamfinder_levelrange_error");
    const QString FreeSpots = qtTrId("teamfinder_freespots_error");
    const QString StartTime = qtTrId("teamfinder_starttime_error");
    const QString TeamSize = qtTrId("teamfinder_teamsize_error");
    const TCase Cases[] = {
        {"nothing given", "", "", "", "", true, 0, {}},
        {"no members count as one", "", "", "5", "5", true, 0, {FreeSpots}},
        {"room for the leader", "", "", "6", "5", true, 0, {}},
        {"upper level below lower", "50", "40", "", "", true, 0, {LevelRange}},
        {"no upper level", "50", "", "", "", true, 0, {}},
        {"no time chosen", "", "", "", "", false, 0, {StartTime}},
        {"all four in order", "50", "40", "2", "1", false, 3, {LevelRange, FreeSpots, StartTime, TeamSize}},
        {"team smaller than its members", "", "", "2", "", true, 3, {TeamSize}},
    };
    for (const TCase& Case : Cases)
    {
        TTeamSettings Settings;
        Settings.setMinLevel(Case.minLevel);
        Settings.setMaxLevel(Case.maxLevel);
        Settings.setTeamSize(Case.teamSize);
        Settings.setFreeSlots(Case.freeSlots);
        Settings.getStartTimeManager()->setStartImmediately(Case.immediately);
        EXPECT_EQ(Settings.validate(Case.members), Case.errors) << Case.name;
    }
}

TEST(TeamSettings, LoadingAListedTeamTakesItsChoicesButLeavesIncludePartyUnset)
{
    TTeamParameters Listed;
    Listed.minLevel = 10;
    Listed.vocations = {4, 2};
    Listed.teamSize = 5;
    Listed.freeSlots = 3;
    Listed.startTime = 1700000000;
    Listed.includeParty = true;
    Listed.activity = TTeamActivity::quest(12);

    TTeamSettings Settings;
    ASSERT_TRUE(Settings.getIncludeParty());
    Settings.getStartTimeManager()->setStartImmediately(false);
    QSignalSpy Changed(&Settings, &TTeamSettings::changed);
    Settings.loadFrom(Listed);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(Settings.getDruidNeeded());
    EXPECT_FALSE(Settings.getKnightNeeded());
    EXPECT_TRUE(Settings.getPaladinNeeded());
    EXPECT_FALSE(Settings.getSorcererNeeded());
    // The include-party choice starts unset with every load, whatever the loaded value.
    EXPECT_FALSE(Settings.getIncludeParty());

    // An update writes the listed values back; include party only once the leader ticks it again.
    TTeamParameters Update = Listed;
    Settings.writeTo(Update);
    TTeamParameters Expected = Listed;
    Expected.includeParty = false;
    EXPECT_EQ(Update, Expected);
    Settings.setIncludeParty(true);
    Settings.writeTo(Update);
    EXPECT_EQ(Update, Listed);
    Settings.loadFrom(Listed);
    EXPECT_FALSE(Settings.getIncludeParty());

    // An immediate start leaves no chosen time.
    Listed.startTime = TeamStartsImmediately;
    Settings.loadFrom(Listed);
    Settings.getStartTimeManager()->setStartImmediately(false);
    EXPECT_EQ(Settings.getStartTimeManager()->getStartTime(), 0u);
}

TEST(TeamStartTime, ChoosesTodayUntilTheMinutePassesThenTomorrow)
{
    const QDate Today(2026, 3, 10);
    const QDateTime TenOClock(Today, QTime(10, 0), Qt::LocalTime);
    const auto pClock = std::make_shared<TFixedWallClock>(TenOClock);
    TTeamStartTimeManager Manager(pClock);
    QSignalSpy Changed(&Manager, &TTeamStartTimeManager::timeChanged);

    Manager.setTime(10, 0);
    EXPECT_EQ(Manager.getStartTime(), static_cast<TUnixTimestamp>(TenOClock.toSecsSinceEpoch()));
    EXPECT_EQ(Manager.getHour(), 10);
    EXPECT_EQ(Manager.getMinute(), 0);

    pClock->now = TenOClock.addMSecs(1);
    Manager.setTime(10, 0);
    EXPECT_EQ(Manager.getStartTime(),
              static_cast<TUnixTimestamp>(QDateTime(Today.addDays(1), QTime(10, 0), Qt::LocalTime).toSecsSinceEpoch()));
    // The same time again still announces.
    EXPECT_EQ(Changed.count(), 2);

    // Immediately reads as 1 whatever was chosen, and the texts still show the choice.
    Manager.setStartImmediately(true);
    EXPECT_EQ(Manager.getStartTime(), TeamStartsImmediately);
    EXPECT_NE(Manager.getLocalTimeString(), qtTrId("teamfinder_not_time_selected"));

    for (const auto& [Hour, Minute] : {std::pair{-1, 0}, std::pair{3, -1}, std::pair{24, 0}, std::pair{3, 60}})
    {
        Manager.setStartImmediately(false);
        Manager.setTime(9, 0);
        Manager.setTime(Hour, Minute);
        EXPECT_EQ(Manager.getStartTime(), 0u) << Hour << ":" << Minute;
        EXPECT_EQ(Manager.getHour(), -1);
        EXPECT_EQ(Manager.getLocalDateString(), qtTrId("teamfinder_not_time_selected"));
    }

    // 1 stands for an immediate start and clears the time, announced only on a change.
    Manager.setTime(9, 0);
    const int Before = Changed.count();
    Manager.setStartTime(TeamStartsImmediately);
    Manager.setStartTime(0);
    EXPECT_EQ(Changed.count(), Before + 1);
}

} // namespace
