// The real program in the local world when the world's game server goes away: the player is in
// the world, the server stops, the window shows the lost connection over the start screen, the
// player goes back to the character list and connects again while the server is still down (the
// client retries with its counted attempts), the server comes back, the retry enters the world,
// and a logout leads to the character list. Keys reach the program through the X server.
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>

namespace
{

using norva::test::middle;
using norva::test::shareNear;
using norva::test::topStrip;
using norva::test::waitFor;
const QColor& Background = norva::test::StartScreenBackground;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;

// Asks the window to close as a window manager does when the player clicks its close button.
bool askToClose(WId Window)
{
    Display* pDisplay = XOpenDisplay(nullptr);
    if (pDisplay == nullptr)
    {
        return false;
    }
    XEvent Event{};
    Event.xclient.type = ClientMessage;
    Event.xclient.window = static_cast<::Window>(Window);
    Event.xclient.message_type = XInternAtom(pDisplay, "WM_PROTOCOLS", False);
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = static_cast<long>(XInternAtom(pDisplay, "WM_DELETE_WINDOW", False));
    Event.xclient.data.l[1] = CurrentTime;
    const bool Sent = XSendEvent(pDisplay, static_cast<::Window>(Window), False, NoEventMask, &Event) != 0;
    XFlush(pDisplay);
    XCloseDisplay(pDisplay);
    return Sent;
}

int countOf(const QString& Text, const QString& Part)
{
    return Text.count(Part);
}

using DisconnectReactionsInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(DisconnectReactionsInTheProgram, LostWorldServerIsReportedRetriedAndLogoutReturnsToTheCharacterList)
{
    // Sign in and enter the world with the first character.
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString() << World.worldOutput().toStdString();
    ASSERT_TRUE(waitFor([&] { return norva::test::showsGameScreen(Window.screenshot()); }, ScreenTimeoutMilliseconds))
        << "the game screen replaces the start screen";

    // The world's server goes away: the lost connection is reported over the start screen, and no
    // reconnection is tried for a connection that had logged in.
    World.stopWorld();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Connection to the game server lost:"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    QImage Lost;
    EXPECT_TRUE(waitFor(
        [&]
        {
            Lost = Window.screenshot();
            return !Lost.isNull() && shareNear(Lost, topStrip(Lost), Background) > 0.95 &&
                   shareNear(Lost, middle(Lost), Background) < 0.5;
        },
        ScreenTimeoutMilliseconds))
        << "the start screen with the message in the middle";
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("reconnection attempt")));
    EXPECT_EQ(countOf(Client.logOfThisRun(), QStringLiteral("Back to the character list")), 0);

    // Return answers the message: the character list of the login comes back, and has the keyboard
    // once the program says it shows it.
    const QString ListShown = QStringLiteral("Showing the character list");
    const int ListsShownBefore = countOf(Client.logOfThisRun(), ListShown);
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Back to the character list"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(waitFor([&] { return countOf(Client.logOfThisRun(), ListShown) > ListsShownBefore; },
                        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();

    // Connecting while the server is down: the client retries with counted attempts.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("reconnection attempt 1 in 1 s"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("reconnection attempt 2 in 1 s"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("Connection to the game server failed")));

    // The server is back: the next attempt enters the world again.
    ASSERT_NO_THROW(World.restartWorld());
    ASSERT_TRUE(waitFor([&]
                        { return countOf(World.worldOutput(), QStringLiteral("character entered the world")) == 2; },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(waitFor([&]
                        { return countOf(Client.logOfThisRun(), QStringLiteral("Player creature Local Knight")) == 2; },
                        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("reconnection attempt 9")));
    ASSERT_TRUE(waitFor([&] { return norva::test::showsGameScreen(Window.screenshot()); }, ScreenTimeoutMilliseconds))
        << "the game screen again";

    // Closing the window asks whether to exit or log out; Return logs out: the server ends the
    // session normally, and the character list returns without a message.
    const int ListsBefore = countOf(Client.logOfThisRun(), QStringLiteral("Back to the character list"));
    ASSERT_TRUE(askToClose(Window.window()));
    QImage Question;
    EXPECT_TRUE(waitFor(
        [&]
        {
            Question = Window.screenshot();
            return !Question.isNull() && shareNear(Question, middle(Question), Background) < 0.5 &&
                   shareNear(Question, topStrip(Question), Background) < 0.5;
        },
        ScreenTimeoutMilliseconds))
        << "the question over the game screen";
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("connection closed: logged out")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(waitFor(
        [&] { return countOf(Client.logOfThisRun(), QStringLiteral("Back to the character list")) == ListsBefore + 1; },
        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    EXPECT_EQ(countOf(Client.logOfThisRun(), QStringLiteral("Connection to the game server lost:")), 1);
    EXPECT_TRUE(waitFor(
        [&]
        {
            const QImage Shot = Window.screenshot();
            return !Shot.isNull() && shareNear(Shot, topStrip(Shot), Background) > 0.95;
        },
        ScreenTimeoutMilliseconds))
        << "the start screen behind the character list";

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
