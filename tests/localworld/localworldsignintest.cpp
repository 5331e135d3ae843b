// The real program signs in to the local world the way a player does: the e-mail address and the
// password typed into its start screen through the X server, Return on the login form and on the
// character list, while the login web service and the local world's game server run as programs
// of their own.
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/localworldaccount.h"
#include "support/localworldprocesses.h"
#include "support/programscreen.h"
#include "support/tempinstallation.h"
#include "support/windowdriver.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{

using norva::test::isColourful;
using norva::test::isGround;
using norva::test::isNear;
using norva::test::mapFieldCentre;
using norva::test::mapFieldSize;
using norva::test::middle;
using norva::test::shareChanged;
using norva::test::shareNear;
using norva::test::shareOfGround;
using norva::test::TClientProcess;
using norva::test::TLocalWorldProcesses;
using norva::test::topStrip;
using norva::test::TTempInstallation;
using norva::test::TWindowDriver;
using norva::test::waitFor;
using norva::test::worldMapArea;
const QColor& Background = norva::test::StartScreenBackground;

// Generous: the machine may be busy building while the program starts, renders in software and
// signs in.
constexpr int ScreenTimeoutMilliseconds = 60000;

// The share of the things on the ground in Area of Before (colourful pixels other than the
// ground, which looks the same on every field), outside Staying, that After shows moved by Shift.
double shareMoved(const QImage& Before, const QImage& After, const QRect& Area, const QPoint& Shift,
                  const QRect& Staying)
{
    int Same = 0;
    int All = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); Y += 2)
    {
        for (int X = Area.left(); X <= Area.right(); X += 2)
        {
            const QColor Pixel = Before.pixelColor(X, Y);
            const QPoint To = QPoint(X, Y) + Shift;
            if (!isColourful(Pixel) || isGround(Pixel) || !After.rect().contains(To) || Staying.contains(X, Y))
            {
                continue;
            }
            // Compared by hue and saturation, which the light map's darkening keeps.
            const QColor Moved = After.pixelColor(To);
            Same += Moved.value() > 40 && std::abs(Pixel.hsvHue() - Moved.hsvHue()) <= 6 &&
                    std::abs(Pixel.hsvSaturation() - Moved.hsvSaturation()) <= 20;
            ++All;
        }
    }
    return All == 0 ? 0.0 : static_cast<double>(Same) / All;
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
    ASSERT_TRUE(Window.type(norva::test::TLocalWorldAccount::exampleEMail()));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Tab")}));
    ASSERT_TRUE(Window.type(norva::test::TLocalWorldAccount::examplePassword()));
    const QImage Typed = Window.screenshot();
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));

    // The login service signs the account in, and the character list covers the middle of the
    // start screen.
    EXPECT_TRUE(waitFor(
        [&]
        {
            return World.loginServiceOutput().contains(QStringLiteral("request \"login\" for %1: signed in")
                                                           .arg(norva::test::TLocalWorldAccount::exampleEMail()));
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

    // Return confirms the first character, which the list selects. The list has the keyboard once
    // the program says it shows it.
    ASSERT_TRUE(waitFor([&] { return Client.logOfThisRun().contains(QStringLiteral("Showing the character list")); },
                        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    const bool InTheWorld =
        waitFor([&] { return World.worldOutput().contains(QStringLiteral("character entered the world")); },
                ScreenTimeoutMilliseconds);
    EXPECT_TRUE(InTheWorld) << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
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

    // The map window shows the world around the character, clipped to the 15 x 11 visible fields
    // and centred in the map window, mostly the generated ground, with the player's field in the
    // middle of the view (the camera centres it) covered by the player's outfit rather than by
    // ground. The local world ends a few fields west of the start, so the view's middle is found
    // from its east edge, which the world fills, and from its clipped top and bottom edges.
    QImage World1;
    QRect MapArea;
    const bool WorldShown = waitFor(
        [&]
        {
            World1 = Window.screenshot();
            MapArea = World1.isNull() ? QRect() : worldMapArea(World1);
            return MapArea.width() >= 10 * 32 && MapArea.height() >= 8 * 32;
        },
        ScreenTimeoutMilliseconds);
    ASSERT_TRUE(WorldShown) << "map area " << MapArea.width() << "x" << MapArea.height() << " "
                            << Client.logOfThisRun().toStdString();
    // The map window zooms the view to its room: a field is as large as the 11 rows allow.
    const double Field = mapFieldSize(MapArea);
    const int FieldPixels = qRound(Field);
    EXPECT_LE(MapArea.width(), 15 * Field + 4) << "exactly the visible fields are drawn";
    EXPECT_GT(shareOfGround(World1, MapArea), 0.4);
    const QPoint PlayerField = mapFieldCentre(MapArea, 100, 102);
    const QRect PlayerSquare(PlayerField - QPoint(10, 10), QSize(20, 20));
    // The figure stands in the middle of its field and leaves the field's edges to its marks.
    const int Half = FieldPixels / 4;
    const QRect FigureSquare(PlayerField - QPoint(Half, Half), QSize(2 * Half, 2 * Half));
    EXPECT_LT(shareOfGround(World1, FigureSquare), 0.2) << "the figure covers the middle of the player's field";
    int OutfitPixels = 0;
    for (int Y = FigureSquare.top(); Y <= FigureSquare.bottom(); ++Y)
    {
        for (int X = FigureSquare.left(); X <= FigureSquare.right(); ++X)
        {
            OutfitPixels += isColourful(World1.pixelColor(X, Y));
        }
    }
    EXPECT_GT(OutfitPixels, FigureSquare.width() * FigureSquare.height() / 2)
        << "the player's sprite is drawn in its colours";
    // Left and right of the player lies ground, one field away.
    EXPECT_GT(shareOfGround(World1, PlayerSquare.translated(-FieldPixels, 0)) +
                  shareOfGround(World1, PlayerSquare.translated(FieldPixels, 0)),
              0.8);

    // The arrow keys walk the character: a tap on Up reaches the world as one step north.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Up")}));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("client step north")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("client path"))) << World.worldOutput().toStdString();

    // The camera follows the character one field north: the world moves down by one field while
    // the player, with its name and bars above it, stays in the middle.
    const QRect Inner = MapArea.adjusted(48, 48, -48, -48);
    const QRect Staying = PlayerSquare.adjusted(-3 * FieldPixels / 2, -FieldPixels, 3 * FieldPixels / 2, 0);
    QImage World2;
    const bool Moved = waitFor(
        [&]
        {
            World2 = Window.screenshot();
            // The walk takes a moment: until it ends the picture lies between the two fields.
            return !World2.isNull() && shareMoved(World1, World2, Inner, QPoint(0, FieldPixels), Staying) > 0.65 &&
                   shareMoved(World1, World2, Inner, QPoint(0, FieldPixels), Staying) >
                       shareMoved(World1, World2, Inner, QPoint(0, 0), Staying) + 0.2;
        },
        ScreenTimeoutMilliseconds);
    EXPECT_TRUE(Moved) << "moved share " << shareMoved(World1, World2, Inner, QPoint(0, FieldPixels), Staying)
                       << ", unmoved share " << shareMoved(World1, World2, Inner, QPoint(0, 0), Staying);
    // The player and walking creatures stay, and long runs of one colour (a row of the same tiles)
    // match themselves unmoved as well: the moved picture matches clearly better.
    EXPECT_GT(shareMoved(World1, World2, Inner, QPoint(0, FieldPixels), Staying),
              shareMoved(World1, World2, Inner, QPoint(0, 0), Staying) + 0.2)
        << "the things on the ground moved";
    EXPECT_EQ(worldMapArea(World2).right(), MapArea.right());
    EXPECT_LT(shareOfGround(World2, FigureSquare), 0.2) << "the player is still drawn in the middle";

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
