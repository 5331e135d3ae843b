// The real program walks its character where the player clicks: a left click on a free field a few
// fields away, delivered through the X server onto the map window, reaches the local world's game
// server as a path, the server walks it, and the game screen shows the character on that field.
// The login web service and the game server run as programs of their own.
#include "config/clientoptions.h"
#include "config/controlscheme.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"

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
using norva::test::shareOfGround;
using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;

// The share of the things on the ground in Area of Before (colourful pixels other than the ground)
// that After shows moved by Shift.
double shareMoved(const QImage& Before, const QImage& After, const QRect& Area, const QPoint& Shift)
{
    int Same = 0;
    int All = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); Y += 2)
    {
        for (int X = Area.left(); X <= Area.right(); X += 2)
        {
            const QColor Pixel = Before.pixelColor(X, Y);
            const QPoint To = QPoint(X, Y) + Shift;
            if (!isColourful(Pixel) || isGround(Pixel) || !After.rect().contains(To))
            {
                continue;
            }
            const QColor Moved = After.pixelColor(To);
            Same += Moved.value() > 40 && std::abs(Pixel.hsvHue() - Moved.hsvHue()) <= 6 &&
                    std::abs(Pixel.hsvSaturation() - Moved.hsvSaturation()) <= 20;
            ++All;
        }
    }
    return All == 0 ? 0.0 : static_cast<double>(Same) / All;
}

using MapWindowInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(MapWindowInTheProgram, ALeftClickOnAFreeFieldWalksTheCharacterThere)
{
    // The player's options choose the classic mouse scheme, in which a plain left click on the map
    // walks (the smart-click scheme looks at plain ground instead).
    norva::test::chooseControlScheme(Installation, norva::config::EControlScheme::Classic);
    // The status bar would lie over the map's top rows, which the comparison of the pictures reads.
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        Options.setBoolOption(norva::config::EClientOption::statusBarEnabled, false);
        Options.save();
    }

    // Sign in through the start screen and the character list.
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // The map window shows the world round the character, who starts on (100, 102, 7). The world
    // ends a few fields west of the start, so the player's field is found from the view's east
    // edge, which the world fills: the player stands in column 7 of 15, in the middle row.
    QImage Before;
    const QRect MapArea = norva::test::waitForWorldMap(Window, Before);
    ASSERT_FALSE(MapArea.isEmpty()) << Client.logOfThisRun().toStdString();
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Before.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/mapwindow-before-click.png");
    }
    const QPoint PlayerCentre = norva::test::mapFieldCentre(MapArea, 100, 102);
    const int FieldSize = int(norva::test::mapFieldSize(MapArea));
    const QRect PlayerSquare(PlayerCentre - QPoint(10, 10), QSize(20, 20));
    ASSERT_LT(shareOfGround(Before, PlayerSquare), 0.2) << "the player's outfit marks the player's field";

    // A free field three fields east and three south, (103, 105, 7): ground, nothing on it.
    const QPoint Offset(3 * FieldSize, 3 * FieldSize);
    const QPoint Target = PlayerCentre + Offset;
    ASSERT_GT(shareOfGround(Before, QRect(Target - QPoint(10, 10), QSize(20, 20))), 0.8) << "the target is free ground";
    ASSERT_FALSE(World.worldOutput().contains(QStringLiteral("client path")));

    ASSERT_TRUE(Window.click(Target, 1));

    // The server receives one path for the whole walk and walks the character to the clicked field.
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("after the path")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    const QString WorldOutput = World.worldOutput();
    EXPECT_EQ(WorldOutput.count(QStringLiteral("client path")), 1) << WorldOutput.toStdString();
    EXPECT_FALSE(WorldOutput.contains(QStringLiteral("client step"))) << WorldOutput.toStdString();
    EXPECT_TRUE(WorldOutput.contains(QStringLiteral("character stands at 103,105,7 after the path")))
        << WorldOutput.toStdString();

    // The game screen follows the character onto that field: the things on the ground moved by the
    // walk's offset, and the character is drawn in the middle again.
    const QRect Inner = MapArea.adjusted(48, 48, -48, -48);
    QImage After;
    const bool Moved = waitFor(
        [&]
        {
            After = Window.screenshot();
            return !After.isNull() && shareMoved(Before, After, Inner, -Offset) > 0.6 &&
                   shareMoved(Before, After, Inner, -Offset) > shareMoved(Before, After, Inner, QPoint(0, 0)) + 0.2;
        },
        ScreenTimeoutMilliseconds);
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        After.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/mapwindow-after-walk.png");
    }
    EXPECT_TRUE(Moved) << "moved share " << shareMoved(Before, After, Inner, -Offset) << ", unmoved share "
                       << shareMoved(Before, After, Inner, QPoint(0, 0));
    EXPECT_LT(shareOfGround(After, PlayerSquare), 0.2) << "the character is drawn in the middle";

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
    const QString Output = QString::fromLocal8Bit(Client.process().readAll());
    EXPECT_FALSE(Output.contains(QStringLiteral("Error:"))) << Output.toStdString();
}

TEST_F(MapWindowInTheProgram, AShiftClickOnACreatureLooksAtIt)
{
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    QImage Map;
    const QRect MapArea = norva::test::waitForWorldMap(Window, Map);
    ASSERT_FALSE(MapArea.isEmpty()) << Client.logOfThisRun().toStdString();

    // The trader on (98, 104, 7), the second character on (97, 106, 7) and the player's own
    // character on (100, 102, 7): a look names the creature's field with the creature's type id, and
    // the world describes the creature standing there.
    struct TCase
    {
        int x, y;
        const char* looked;
        const char* seen;
    };
    const TCase Cases[] = {
        {98, 104, "client looks at 98,104,7 type 99 ", "sent You see Ilka."},
        {97, 106, "client looks at 97,106,7 type 99 ", "sent You see Trading Partner."},
        {100, 102, "client looks at 100,102,7 type 99 ", "sent You see yourself. You are a knight."},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.looked);
        ASSERT_TRUE(
            Window.clickWithKeys(norva::test::mapFieldCentre(MapArea, Case.x, Case.y), 1, {QStringLiteral("shift")}));
        EXPECT_TRUE(
            waitFor([&] { return World.worldOutput().contains(QLatin1String(Case.seen)); }, ScreenTimeoutMilliseconds))
            << World.worldOutput().toStdString();
        EXPECT_TRUE(World.worldOutput().contains(QLatin1String(Case.looked))) << World.worldOutput().toStdString();
    }
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("sent not possible")))
        << World.worldOutput().toStdString();
}

} // namespace
