// The real program on the local world with a character flagged for the tutorial: signed in through
// the start screen, it plays the local world's recorded tutorial with its hints, holds it at the
// condition that frames a wall (the overlay swallows a click beside it) until the player clicks
// the wall, shows the game server's welcome hint of the recording, reports the tutorial's start and
// end to the progress service, and then enters the live world, where the welcome hint keeps the
// keyboard until Return closes it. It moves the display's pointer.
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/localworldprocesses.h"
#include "support/programscreen.h"
#include "support/programwaits.h"
#include "support/tempinstallation.h"
#include "support/windowdriver.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using norva::test::TClientProcess;
using norva::test::TLocalWorldProcesses;
using norva::test::TTempInstallation;
using norva::test::TWindowDriver;
using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = 60000;

// The tutorial's frame colour at full opacity.
bool isFrameGreen(const QColor& Colour)
{
    return Colour.green() >= 220 && Colour.red() <= 60 && Colour.blue() <= 60;
}

// The blinking frame of the marked element: the pixels that are the frame's green in one picture
// and not in another taken about half a blink later; their bounding box, or an empty one.
QRect blinkingFrame(const TWindowDriver& Window, int TimeoutMilliseconds)
{
    QRect Frame;
    waitFor(
        [&]
        {
            const QImage First = Window.screenshot();
            QTest::qWait(450);
            const QImage Second = Window.screenshot();
            if (First.isNull() || First.size() != Second.size())
            {
                return false;
            }
            QRect Box;
            int Count = 0;
            for (int Y = 0; Y < First.height(); ++Y)
            {
                for (int X = 0; X < First.width(); ++X)
                {
                    if (isFrameGreen(First.pixelColor(X, Y)) != isFrameGreen(Second.pixelColor(X, Y)))
                    {
                        Box |= QRect(X, Y, 1, 1);
                        ++Count;
                    }
                }
            }
            // A frame around one field: a square of some tens of pixels, drawn by its border alone.
            if (Count < 40 || Box.width() < 30 || Box.width() > 200 || std::abs(Box.width() - Box.height()) > 6)
            {
                return false;
            }
            Frame = Box;
            return true;
        },
        TimeoutMilliseconds);
    return Frame;
}

TEST(TutorialInTheProgram, TheLocalWorldsTutorialWaitsForTheClickOnItsFieldAndThenTheLiveSessionFollows)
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
    ASSERT_TRUE(waitFor([&Window] { return norva::test::showsStartScreenWithForm(Window.screenshot()); },
                        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.focus() && Window.type(QStringLiteral("novice@local")) &&
                Window.pressKeys({QStringLiteral("Tab")}) && Window.type(QStringLiteral("player")) &&
                Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(waitFor(
        [&World] {
            return World.loginServiceOutput().contains(QStringLiteral("request \"login\" for novice@local: signed in"));
        },
        ScreenTimeoutMilliseconds))
        << World.loginServiceOutput().toStdString();
    // The character list takes the keyboard a moment after the login's answer.
    bool Started = false;
    for (int Attempt = 0; Attempt < 3 && !Started; ++Attempt)
    {
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
        Started = Client.waitForLog(QStringLiteral("Playing the tutorial"), ScreenTimeoutMilliseconds / 3);
    }
    ASSERT_TRUE(Started) << Client.logOfThisRun().toStdString();

    // The replay holds at the condition, which frames the wall: nothing goes on while the player
    // does nothing, and a click elsewhere is swallowed by the overlay.
    const QRect Frame = blinkingFrame(Window, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Frame.isEmpty()) << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.click(Frame.center() + QPoint(0, 3 * Frame.height())));
    QTest::qWait(1500);
    EXPECT_FALSE(World.loginServiceOutput().contains(QStringLiteral("\"TutorialEnd\"")));
    EXPECT_EQ(World.worldOutput().count(QStringLiteral("character entered the world")), 0);

    // A click on the wall walks up to it: the replay goes on to its end and the live session follows.
    ASSERT_TRUE(Window.click(Frame.center()));
    ASSERT_TRUE(waitFor([&World]
                        { return World.worldOutput().contains(QStringLiteral("character entered the world")); },
                        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString() << World.loginServiceOutput().toStdString();
    // The live session's player, after the tutorial's.
    ASSERT_TRUE(waitFor([&Client] { return Client.logOfThisRun().count(QStringLiteral("Player creature Novice")) >= 2; },
                        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();

    // The welcome hint stays in the middle of the live world's map and keeps the keyboard as the
    // game screen takes the new session: Return closes it, and the ground shows there.
    const QImage Shown = norva::test::waitForStillPicture(Window, Window.screenshot().rect(), ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Shown.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Shown, QStringLiteral("tutorial-welcome-hint.png"));
    const QRect Middle = norva::test::middle(Shown);
    ASSERT_LT(norva::test::shareOfGround(Shown, Middle), 0.1) << "no hint over the map";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    EXPECT_TRUE(waitFor([&] { return norva::test::shareOfGround(Window.screenshot(), Middle) > 0.3; },
                        ScreenTimeoutMilliseconds))
        << "Return did not close the welcome hint";
    norva::test::saveScreenshotWhenAsked(Window.screenshot(), QStringLiteral("tutorial-welcome-hint-closed.png"));

    // The tutorial played first: its recording's player, named as the character chosen at login
    // as the screen names it, then the live one.
    const QString Log = Client.logOfThisRun();
    const int Tutorial = Log.indexOf(QStringLiteral("Playing the tutorial"));
    const int Recorded = Log.indexOf(QStringLiteral("Player creature Novice"));
    const int Live = Log.indexOf(QStringLiteral("Player creature Novice"), Recorded + 1);
    EXPECT_FALSE(Log.contains(QStringLiteral("Player creature Newcomer"))) << Log.toStdString();
    EXPECT_EQ(Log.count(QStringLiteral("Player creature ")), 2) << Log.toStdString();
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
