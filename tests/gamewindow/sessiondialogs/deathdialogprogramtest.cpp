// The real program dies in the local world: the world's game server reports the character's death
// a while after it entered the world, the program shows the death dialog over the game screen, and
// Return on it sends the server a new world entry. The login web service and the game server run
// as programs of their own; keys reach the program through the X server.
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/localworldprocesses.h"
#include "support/programsignin.h"
#include "support/tempinstallation.h"
#include "support/windowdriver.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{

using norva::test::TClientProcess;
using norva::test::TLocalWorldProcesses;
using norva::test::TTempInstallation;
using norva::test::TWindowDriver;
using norva::test::waitFor;

// Generous: the machine may be busy building while the program starts, renders in software and
// signs in.
constexpr int ScreenTimeoutMilliseconds = 60000;
// Long enough for the game screen to show the world before the death arrives.
constexpr int DeathAfterMilliseconds = 12000;

const QString Entered = QStringLiteral("character entered the world");
const QString Died = QStringLiteral("character died");

bool isNear(const QColor& Pixel, const QColor& Color)
{
    return std::abs(Pixel.red() - Color.red()) <= 2 && std::abs(Pixel.green() - Color.green()) <= 2 &&
           std::abs(Pixel.blue() - Color.blue()) <= 2;
}

// The share of the pixels in Area (every other row and column) that differ between two pictures.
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

// A pixel of a generated sprite: the sprites are saturated tiles, the rest of the game screen is
// black and greys.
bool isColourful(const QColor& Pixel)
{
    return std::max({Pixel.red(), Pixel.green(), Pixel.blue()}) - std::min({Pixel.red(), Pixel.green(), Pixel.blue()}) >
           40;
}

// The bounding box of the colourful pixels: the part of the world map the map window shows.
QRect worldMapArea(const QImage& Image)
{
    QRect Area;
    for (int Y = 0; Y < Image.height(); Y += 2)
    {
        for (int X = 0; X < Image.width(); X += 2)
        {
            if (isColourful(Image.pixelColor(X, Y)))
            {
                Area |= QRect(X, Y, 2, 2);
            }
        }
    }
    return Area;
}

// The middle of the window, where dialogs are drawn.
QRect middle(const QImage& Image)
{
    return QRect(Image.width() / 2 - 150, Image.height() / 2 - 100, 300, 200);
}

// The start screen's background.
const QColor Background(QStringLiteral("#041020"));

// A strip along the window's top edge, where only the start screen's background shows.
QRect topStrip(const QImage& Image)
{
    return QRect(Image.width() / 4, 0, Image.width() / 2, 20);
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

TEST(DeathDialogInTheProgram, TheReportedDeathShowsTheDialogAndReturnEntersTheWorldAgain)
{
    norva::test::requireDisplay();
    TTempInstallation Installation;
    TClientProcess Client(Installation);
    ASSERT_TRUE(Client.install());
    TLocalWorldProcesses World(Installation);
    World.setExtraWorldArguments({QStringLiteral("--death-after"), QString::number(DeathAfterMilliseconds)});
    ASSERT_NO_THROW(World.start());

    Client.process().setProcessChannelMode(QProcess::MergedChannels);
    ASSERT_TRUE(Client.start());
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Building the game window"))) << Client.log().toStdString();
    TWindowDriver Window;
    ASSERT_TRUE(Window.findWindowOf(Client.process().processId()));

    // Sign in: the e-mail field has the keyboard, Tab moves to the password, Return logs in, and
    // Return on the character list enters the world with the first character.
    // The start screen: its background round the window's edge, the login form in the middle.
    QImage StartScreen;
    ASSERT_TRUE(waitFor(
        [&]
        {
            StartScreen = Window.screenshot();
            return !StartScreen.isNull() && shareNear(StartScreen, topStrip(StartScreen), Background) > 0.95 &&
                   shareNear(StartScreen, middle(StartScreen), Background) < 0.5;
        },
        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    const QString SignInProblem = norva::test::signInAndEnterWorld(Window, World, ScreenTimeoutMilliseconds);
    ASSERT_TRUE(SignInProblem.isEmpty()) << SignInProblem.toStdString() << Client.logOfThisRun().toStdString();
    ASSERT_EQ(World.worldOutput().count(Entered), 1) << World.worldOutput().toStdString();

    // The game screen shows the world round the character before the death arrives.
    QImage Alive;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Alive = Window.screenshot();
            const QRect MapArea = Alive.isNull() ? QRect() : worldMapArea(Alive);
            return MapArea.width() >= 10 * 32 && MapArea.height() >= 8 * 32;
        },
        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_FALSE(World.worldOutput().contains(Died)) << "the death came before the world was drawn";

    // The server reports the death; a few frames later the dialog covers the middle of the map.
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(Died); }, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    QImage Dead;
    EXPECT_TRUE(waitFor(
        [&]
        {
            Dead = Window.screenshot();
            return !Dead.isNull() && shareChanged(Alive, Dead, middle(Dead)) > 0.3;
        },
        ScreenTimeoutMilliseconds))
        << "changed " << shareChanged(Alive, Dead, middle(Dead));
    // The character does not re-enter the world before the player answers.
    EXPECT_EQ(World.worldOutput().count(Entered), 1) << World.worldOutput().toStdString();

    // Return answers "ok": the program asks the server to enter the world again, and the dialog
    // gives the map back.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().count(Entered) == 2; }, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    QImage Again;
    EXPECT_TRUE(waitFor(
        [&]
        {
            Again = Window.screenshot();
            return !Again.isNull() && shareChanged(Alive, Again, middle(Again)) < 0.15;
        },
        ScreenTimeoutMilliseconds))
        << "changed " << shareChanged(Alive, Again, middle(Again));
    // The death is reported once per connection: nothing more arrives.
    EXPECT_EQ(World.worldOutput().count(Died), 1);
}

} // namespace
