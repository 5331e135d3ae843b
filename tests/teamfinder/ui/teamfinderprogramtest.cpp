// Two real programs in one local world: the first lists a team from the social dialog's
// assemble-team tab (its hotkey, a filter word and Return), the second opens its join-team tab,
// sees the team and applies through the team's menu; the game server reads the join message.
// What happened is read from what the game server printed and from pictures of the windows.
#include "config/clientoptions.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/localworldaccount.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeySequence>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int TeamScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString SocialKey = QStringLiteral("alt+u");
const QString SeekerEMail = QStringLiteral("seeker@local");
const QString SeekerName = QStringLiteral("Local Seeker");

// Binds the key to a hotkey action in every preset of the installation's options.
void bindKey(const norva::test::TTempInstallation& Installation, const QString& Action)
{
    norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
    norva::test::bindKeyInEveryPreset(Hotkeys, SocialKey, Action);
    Options.setHotkeyOptions(Hotkeys);
    Options.save();
}

using TeamFinderInThePrograms = norva::test::TProgramInLocalWorldTest;

TEST_F(TeamFinderInThePrograms, TheSecondProgramAppliesToTheFirstOnesTeam)
{
    QJsonObject Seeker;
    Seeker[QStringLiteral("name")] = SeekerName;
    Seeker[QStringLiteral("worldid")] = 1;
    Seeker[QStringLiteral("level")] = 12;
    Seeker[QStringLiteral("vocation")] = QStringLiteral("Paladin");
    QJsonObject Account;
    Account[QStringLiteral("email")] = SeekerEMail;
    Account[QStringLiteral("password")] = norva::test::TLocalWorldAccount::examplePassword();
    Account[QStringLiteral("characters")] = QJsonArray{Seeker};
    World.addAccount(Account);
    bindKey(Installation, QStringLiteral("AssembleTeam"));

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // The second program, from an installation of its own, with the key on its join-team tab.
    norva::test::TTempInstallation OtherInstallation;
    norva::test::TClientProcess Other(OtherInstallation);
    norva::test::TWindowDriver OtherWindow;
    ASSERT_TRUE(Other.install());
    World.shareWith(OtherInstallation);
    bindKey(OtherInstallation, QStringLiteral("JoinTeam"));
    const QString StartProblem =
        norva::test::startProgramAtStartScreen(Other, OtherWindow, TeamScreenTimeoutMilliseconds);
    ASSERT_TRUE(StartProblem.isEmpty()) << StartProblem.toStdString();
    const QString SignInProblem =
        norva::test::signInAndEnterWorld(Other, OtherWindow, World, TeamScreenTimeoutMilliseconds, 1, SeekerEMail);
    ASSERT_TRUE(SignInProblem.isEmpty()) << SignInProblem.toStdString();

    // The first program lists a team for "other" activities: the tab's filter field has the
    // keyboard, the words leave that one activity, Return lists it.
    ASSERT_TRUE(Window.raise());
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({SocialKey}));
    ASSERT_TRUE(waitFor(
        [&] { return World.worldOutput().contains(QStringLiteral("teamfinder: sent leader data to Local Knight")); },
        TeamScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    const QImage Assemble =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), TeamScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Assemble, QStringLiteral("team-assemble.png"));
    ASSERT_TRUE(Window.type(QStringLiteral("other unspecified")));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(
        waitFor([&] { return World.worldOutput().contains(QStringLiteral("teamfinder: Local Knight lists team 1")); },
                TeamScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_TRUE(World.worldOutput().contains(QStringLiteral("teamfinder: received assemble team action 3 ")));
    EXPECT_TRUE(World.worldOutput().contains(QStringLiteral(" activity 4 (0, 0)")));

    // The second program's join-team tab lists it; Return on the filter field offers to join
    // the first team, in a menu at the pointer, whose first entry applies.
    ASSERT_TRUE(OtherWindow.raise());
    ASSERT_TRUE(OtherWindow.focus());
    ASSERT_TRUE(OtherWindow.pressKeys({SocialKey}));
    ASSERT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(QStringLiteral("teamfinder: sent team list to ") + SeekerName +
                                                QStringLiteral(": [1 of Local Knight status 0]"));
        },
        TeamScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Other.logOfThisRun().toStdString();
    const QImage Listed =
        norva::test::waitForStillPicture(OtherWindow, OtherWindow.screenshot().rect(), TeamScreenTimeoutMilliseconds);
    ASSERT_FALSE(Listed.isNull());
    norva::test::saveScreenshotWhenAsked(Listed, QStringLiteral("team-join-listed.png"));
    const QPoint Pointer = norva::test::middle(Listed).center();
    ASSERT_TRUE(OtherWindow.moveMouse(Pointer));
    ASSERT_TRUE(OtherWindow.pressKeys({QStringLiteral("Return")}));
    QImage Menu;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Menu = OtherWindow.screenshot();
            const QRect NearPointer(Pointer, QSize(60, 20));
            return !Menu.isNull() && norva::test::shareChanged(Listed, Menu, NearPointer) > 0.2;
        },
        TeamScreenTimeoutMilliseconds))
        << "no menu at the pointer " << Other.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(Menu, QStringLiteral("team-join-menu.png"));
    ASSERT_TRUE(OtherWindow.click(Pointer + QPoint(20, 10)));

    // The server reads the join message with its fields and puts the applicant on the team.
    ASSERT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(QStringLiteral("teamfinder: received join team action 1 team 1")) &&
                   World.worldOutput().contains(SeekerName + QStringLiteral(" applies to team 1 of Local Knight"));
        },
        TeamScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Other.logOfThisRun().toStdString();
    // The first program's page asks for its team again and gets the applicant.
    EXPECT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(QStringLiteral("teamfinder: sent leader data to Local Knight: team 1, "
                                                               "applicants [") +
                                                SeekerName);
        },
        TeamScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    ASSERT_TRUE(Other.quit());
    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
