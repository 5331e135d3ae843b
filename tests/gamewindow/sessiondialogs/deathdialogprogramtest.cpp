// The real program dies in the local world: the world's game server reports the character's death
// a while after it entered the world, the program shows the death dialog over the game screen, and
// Return on it sends the server a new world entry. The login web service and the game server run
// as programs of their own; keys reach the program through the X server.
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{

using norva::test::shareOfGround;
using norva::test::waitFor;
using norva::test::worldMapArea;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
// Long enough for the game screen to show the world before the death arrives.
constexpr int DeathAfterMilliseconds = 12000;

const QString Entered = QStringLiteral("character entered the world");
const QString Died = QStringLiteral("character died");

// The middle of the window, where dialogs are drawn.
QRect dialogMiddle(const QImage& Image)
{
    return QRect(Image.width() / 2 - 150, Image.height() / 2 - 100, 300, 200);
}

using DeathDialogInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(DeathDialogInTheProgram, TheReportedDeathShowsTheDialogAndReturnEntersTheWorldAgain)
{
    World.setExtraWorldArguments({QStringLiteral("--death-after"), QString::number(DeathAfterMilliseconds)});

    // Sign in and enter the world with the first character.
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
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

    // The map's light changes over time, so the middle is compared by what it shows: the ground.
    const double GroundAlive = shareOfGround(Alive, dialogMiddle(Alive));

    // The server reports the death; a few frames later the dialog covers the middle of the map.
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(Died); }, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    QImage Dead;
    EXPECT_TRUE(waitFor(
        [&]
        {
            Dead = Window.screenshot();
            return !Dead.isNull() && shareOfGround(Dead, dialogMiddle(Dead)) < GroundAlive - 0.3;
        },
        ScreenTimeoutMilliseconds))
        << "ground before the death " << GroundAlive << ", with the dialog " << shareOfGround(Dead, dialogMiddle(Dead));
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
            return !Again.isNull() && shareOfGround(Again, dialogMiddle(Again)) > GroundAlive - 0.1;
        },
        ScreenTimeoutMilliseconds))
        << "ground before the death " << GroundAlive << ", after " << shareOfGround(Again, dialogMiddle(Again));
    // The death is reported once per connection: nothing more arrives.
    EXPECT_EQ(World.worldOutput().count(Died), 1);
}

} // namespace
