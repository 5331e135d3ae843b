// The real program signs in to the local world the way a player does: the e-mail address and the
// password typed into its start screen through the X server, Return on the login form and on the
// character list, while the login web service and the local world's game server run as programs
// of their own.
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/localworldprocesses.h"
#include "support/tempinstallation.h"
#include "support/windowdriver.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using norva::test::TClientProcess;
using norva::test::TLocalWorldProcesses;
using norva::test::TTempInstallation;
using norva::test::TWindowDriver;
using norva::test::waitFor;

// The start screen's background.
const QColor Background(QStringLiteral("#041020"));

// Generous: the machine may be busy building while the program starts, renders in software and
// signs in.
constexpr int ScreenTimeoutMilliseconds = 60000;

bool isNear(const QColor& Pixel, const QColor& Color)
{
    return std::abs(Pixel.red() - Color.red()) <= 2 && std::abs(Pixel.green() - Color.green()) <= 2 &&
           std::abs(Pixel.blue() - Color.blue()) <= 2;
}

// The share of the pixels in Area (every other row and column) that show Color.
double shareNear(const QImage& Image, const QRect& Area, const QColor& Color)
{
    int Near = 0;
    int All = 0;
    const QRect Inside = Area.intersected(Image.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); Y += 2)
    {
        for (int X = Inside.left(); X <= Inside.right(); X += 2)
        {
            Near += isNear(Image.pixelColor(X, Y), Color);
            ++All;
        }
    }
    return All == 0 ? 0.0 : static_cast<double>(Near) / All;
}

// The share of the pixels in Area (every other row and column) that differ between two pictures of
// the same size.
double shareChanged(const QImage& Before, const QImage& After, const QRect& Area)
{
    if (Before.size() != After.size())
    {
        return 1.0;
    }
    int Changed = 0;
    int All = 0;
    const QRect Inside = Area.intersected(Before.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); Y += 2)
    {
        for (int X = Inside.left(); X <= Inside.right(); X += 2)
        {
            Changed += !isNear(Before.pixelColor(X, Y), After.pixelColor(X, Y));
            ++All;
        }
    }
    return All == 0 ? 0.0 : static_cast<double>(Changed) / All;
}

// The middle of the window, where the login form and the dialogs above it are drawn.
QRect middle(const QImage& Image)
{
    return QRect(Image.width() / 2 - 180, Image.height() / 2 - 120, 360, 240);
}

// A strip along the window's top edge, where only the start screen's background shows.
QRect topStrip(const QImage& Image)
{
    return QRect(Image.width() / 4, 0, Image.width() / 2, 20);
}

TEST(LocalWorldSignIn, ThePlayerSignsInThroughTheStartScreenAndTheCharacterListAndEntersTheWorldOnTheGameScreen)
{
    norva::test::requireDisplay();
    TTempInstallation Installation;
    TClientProcess Client(Installation);
    ASSERT_TRUE(Client.install());
    TLocalWorldProcesses World(Installation);
    ASSERT_NO_THROW(World.start());

    // The program's own output is kept: its QML must run from start to close without an error.
    Client.process().setProcessChannelMode(QProcess::MergedChannels);
    ASSERT_TRUE(Client.start());
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Building the game window"))) << Client.log().toStdString();
    TWindowDriver Window;
    ASSERT_TRUE(Window.findWindowOf(Client.process().processId()));

    // The start screen: the background round the window's edge, the login form in the middle.
    QImage StartScreen;
    const bool StartScreenDrawn = waitFor(
        [&]
        {
            StartScreen = Window.screenshot();
            return !StartScreen.isNull() && shareNear(StartScreen, topStrip(StartScreen), Background) > 0.95 &&
                   shareNear(StartScreen, middle(StartScreen), Background) < 0.5;
        },
        ScreenTimeoutMilliseconds);
    ASSERT_TRUE(StartScreenDrawn) << "window " << StartScreen.width() << "x" << StartScreen.height();

    // The e-mail field has the keyboard; Tab moves to the password; Return logs in.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.type(QStringLiteral("player@local")));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Tab")}));
    ASSERT_TRUE(Window.type(QStringLiteral("player")));
    const QImage Typed = Window.screenshot();
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));

    // The login service signs the account in, and the character list covers the middle of the
    // start screen.
    EXPECT_TRUE(waitFor(
        [&] {
            return World.loginServiceOutput().contains(QStringLiteral("request \"login\" for player@local: signed in"));
        },
        ScreenTimeoutMilliseconds))
        << World.loginServiceOutput().toStdString();
    QImage CharacterList;
    const bool ListShown = waitFor(
        [&]
        {
            CharacterList = Window.screenshot();
            return !CharacterList.isNull() && shareChanged(Typed, CharacterList, middle(CharacterList)) > 0.3;
        },
        ScreenTimeoutMilliseconds);
    ASSERT_TRUE(ListShown) << Client.logOfThisRun().toStdString();
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("login of")));

    // Return confirms the first character, which the list selects.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("character entered the world")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    const QString WorldOutput = World.worldOutput();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("login of \"Local Knight\" \\(client type \\d+, version [^)]+\\)\\n"))
                    .match(WorldOutput)
                    .hasMatch())
        << WorldOutput.toStdString();

    // The program logged in, entered the world and received the map around the character's
    // starting field with the world's two creatures and the player's own.
    EXPECT_TRUE(Client.waitForLog(QStringLiteral("Full map at [100,102,7]:"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    const QString Log = Client.logOfThisRun();
    const int Connected = Log.indexOf(QStringLiteral("Connected to gameserver"));
    const int LoggedIn = Log.indexOf(QStringLiteral("Logged in to the game world"));
    const int Entered = Log.indexOf(QStringLiteral("Entered the game world"));
    const int Map = Log.indexOf(QStringLiteral("Full map at [100,102,7]:"));
    EXPECT_GE(Connected, 0) << Log.toStdString();
    EXPECT_GT(LoggedIn, Connected) << Log.toStdString();
    EXPECT_GT(Entered, LoggedIn) << Log.toStdString();
    EXPECT_GT(Map, Entered) << Log.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("Full map at \\[100,102,7\\]: [1-9]\\d* fields with things, 3 creatures"))
            .match(Log)
            .hasMatch())
        << Log.toStdString();

    // The map handler made the player's creature, and the game screen replaces the start screen:
    // its background no longer shows along the top edge.
    EXPECT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    QImage GameScreen;
    const bool GameScreenShown = waitFor(
        [&]
        {
            GameScreen = Window.screenshot();
            return !GameScreen.isNull() && shareNear(GameScreen, topStrip(GameScreen), Background) < 0.5;
        },
        ScreenTimeoutMilliseconds);
    EXPECT_TRUE(GameScreenShown) << Client.logOfThisRun().toStdString();

    // The arrow keys walk the character: a tap on Up reaches the world as one step north.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Up")}));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("client step north")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("client path"))) << World.worldOutput().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Client.process().exitCode(), 0);
    const QString Output = QString::fromLocal8Bit(Client.process().readAll());
    EXPECT_FALSE(Output.contains(QStringLiteral("Error:"))) << Output.toStdString();
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("connection ended by the client")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
}

} // namespace
