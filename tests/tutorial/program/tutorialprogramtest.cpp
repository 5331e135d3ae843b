// The real program on the local world with a character flagged for the tutorial: signed in through
// the start screen, it plays the local world's recorded tutorial with its hints, shows the game
// server's welcome hint of the recording, reports the tutorial's start and end to the progress
// service, and then enters the live world.
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/localworldprocesses.h"
#include "support/programsignin.h"
#include "support/tempinstallation.h"
#include "support/windowdriver.h"

#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::test::TClientProcess;
using norva::test::TLocalWorldProcesses;
using norva::test::TTempInstallation;
using norva::test::TWindowDriver;

constexpr int ScreenTimeoutMilliseconds = 60000;

TEST(TutorialInTheProgram, TheLocalWorldsTutorialRunsBeforeTheLiveSession)
{
    norva::test::requireDisplay();
    TTempInstallation Installation;
    TClientProcess Client(Installation);
    ASSERT_TRUE(Client.install());
    TLocalWorldProcesses World(Installation);
    World.setServeTutorial(true);
    ASSERT_NO_THROW(World.start());

    ASSERT_TRUE(Client.start());
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Building the game window"))) << Client.log().toStdString();
    TWindowDriver Window;
    ASSERT_TRUE(Window.findWindowOf(Client.process().processId()));
    // The start screen takes a moment to be drawn.
    QTest::qWait(2000);
    const QString Problem =
        norva::test::signInAndEnterWorld(Window, World, ScreenTimeoutMilliseconds, 0, QStringLiteral("novice@local"));
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString() << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Novice"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();

    // The tutorial played first: its recording's player, then the live one.
    const QString Log = Client.logOfThisRun();
    const int Tutorial = Log.indexOf(QStringLiteral("Playing the tutorial"));
    const int Recorded = Log.indexOf(QStringLiteral("Player creature Newcomer"));
    const int Live = Log.indexOf(QStringLiteral("Player creature Novice"));
    ASSERT_GE(Tutorial, 0) << Log.toStdString();
    EXPECT_GT(Recorded, Tutorial) << Log.toStdString();
    EXPECT_GT(Live, Recorded) << Log.toStdString();
    // The overlay covered the window while the tutorial ran, and no longer in the live session.
    const int OverlayOn = Log.indexOf(QStringLiteral("Tutorial overlay on"));
    const int OverlayOff = Log.indexOf(QStringLiteral("Tutorial overlay off"));
    EXPECT_GT(OverlayOn, Tutorial) << Log.toStdString();
    EXPECT_GT(OverlayOff, OverlayOn) << Log.toStdString();
    EXPECT_LT(OverlayOff, Live) << Log.toStdString();
    // The game server's welcome hint in the recording opened the hint dialog.
    const int Welcome = Log.indexOf(QStringLiteral("Showing the tutorial hint 1"));
    EXPECT_GT(Welcome, Recorded) << Log.toStdString();
    EXPECT_LT(Welcome, Live) << Log.toStdString();
    EXPECT_FALSE(Log.contains(QStringLiteral("The tutorial cannot start"))) << Log.toStdString();
    // The overlay's pieces loaded as they were switched on and off.
    EXPECT_FALSE(Log.contains(QStringLiteral("qrc:/qmlcomponents/TutorialOverlay"))) << Log.toStdString();

    // Its progress reached the local world's web peer, start before end.
    const QString Service = World.loginServiceOutput();
    const int Start = Service.indexOf(QStringLiteral("tutorial progress \"TutorialStart\" of Novice"));
    const int End = Service.indexOf(QStringLiteral("tutorial progress \"TutorialEnd\" of Novice"));
    EXPECT_GE(Start, 0) << Service.toStdString();
    EXPECT_GT(End, Start) << Service.toStdString();
    EXPECT_EQ(World.worldOutput().count(QStringLiteral("character entered the world")), 1)
        << "only the live session enters the world";
    ASSERT_TRUE(Client.quit());
}

} // namespace
