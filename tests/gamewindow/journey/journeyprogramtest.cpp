// A newcomer's way through the real program in the local world, in one run: sign in, the map with
// its creatures, a step with the keyboard and a walk by clicking, a context menu on an object and
// its Look entry, an object dragged to another field, a screenshot file, the frame-rate and latency
// indicator, the world's server going away and coming back, and the logout to the character list.
// Input goes through the X server; what happened is read from screenshots, the screenshots folder
// and what the local world's game server received.
#include "config/clientoptions.h"
#include "config/controlscheme.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"
#include "support/tempinstallation.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{

using norva::test::shareNear;
using norva::test::topStrip;
using norva::test::TTempInstallation;
using norva::test::waitFor;
const QColor& Background = norva::test::StartScreenBackground;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString ScreenshotKeys = QStringLiteral("ctrl+shift+p");

int countOf(const QString& Text, const QString& Part)
{
    return Text.count(Part);
}

// Near-white pixels, as the indicator's caption text draws them; the generated world has none.
int whitePixels(const QImage& Image, const QRect& Area)
{
    int Count = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    {
        for (int X = Area.left(); X <= Area.right(); ++X)
        {
            const QColor Pixel = Image.pixelColor(X, Y);
            Count += Pixel.red() > 225 && Pixel.green() > 225 && Pixel.blue() > 225;
        }
    }
    return Count;
}

// The player's options: the classic mouse scheme (a plain left click walks, Ctrl and a right click
// open the context menu) and a screenshot hotkey in both chat modes of the active preset.
void writePlayerOptions(const TTempInstallation& Installation)
{
    norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    Options.setControlScheme(norva::config::EControlScheme::Classic);
    norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
    norva::config::TNorvaHotkeyActionSetting Screenshot;
    Screenshot.action = QStringLiteral("TakeScreenshot");
    for (const quint8 ChatMode : {quint8(0), quint8(1)})
    {
        Hotkeys.assignActionSetting(Hotkeys.currentHotkeySetName, ChatMode,
                                    QKeySequence(QStringLiteral("Ctrl+Shift+P")), Screenshot);
    }
    Options.setHotkeyOptions(Hotkeys);
    Options.save();
}

using JourneyInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(JourneyInTheProgram, SignInPlayDisconnectReconnectAndLogOut)
{
    writePlayerOptions(Installation);

    // Sign in: the map shows the room round the character with its creatures.
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    // The log names what the world map holds once the map has been taken, which may follow the player.
    EXPECT_TRUE(Client.waitForLog(QStringLiteral("3 creatures"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    QImage Map;
    const QRect MapArea = norva::test::waitForWorldMap(Window, Map);
    ASSERT_FALSE(MapArea.isEmpty()) << "the world map did not show";
    const auto fieldCentre = [&MapArea](int X, int Y) { return norva::test::mapFieldCentre(MapArea, X, Y); };
    const int FieldSize = int(norva::test::mapFieldSize(MapArea));
    // The view's middle, where the character stands.
    const QPoint PlayerCentre = fieldCentre(100, 102);

    // Ctrl and a right click on the sword at (101, 100, 7) open its context menu beside the
    // pointer; its first entry, Look, reaches the server as a look at that field.
    const QPoint Sword = fieldCentre(101, 100);
    const QImage BeforeMenu = norva::test::waitForStillPicture(Window, MapArea, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(BeforeMenu.isNull()) << "the map did not hold still";
    ASSERT_TRUE(Window.clickWithKeys(Sword, 3, {QStringLiteral("ctrl")}));
    // The menu opens on the next turn and draws with the next frame.
    ASSERT_FALSE(norva::test::waitForSettledChange(Window, BeforeMenu, QRect(Sword, QSize(120, 60)), 0.3,
                                                   ScreenTimeoutMilliseconds)
                     .isNull())
        << "the context menu did not show\n"
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.click(Sword + QPoint(30, 14), 1));
    ASSERT_TRUE(waitFor([&]
                        { return World.worldOutput().contains(QStringLiteral("look: client looks at 101,100,7 ")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    // The sword dragged three fields south: the server is asked to move it from its field.
    ASSERT_TRUE(Window.drag(Sword, fieldCentre(101, 102) + QPoint(0, FieldSize), 1));
    ASSERT_TRUE(waitFor([&]
                        { return World.worldOutput().contains(QStringLiteral("client container move 101,100,7 ")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    // A step east with the arrow key, then a left click on a free field walks a path there.
    const QImage BeforeStep = norva::test::waitForStillPicture(Window, MapArea, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(BeforeStep.isNull()) << "the map did not hold still";
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Right")}));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("client step east")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    // The view follows the character, who now stands on (101, 102, 7) in the view's middle: the
    // objects on the uniform ground move a field west and come to rest.
    ASSERT_FALSE(
        norva::test::waitForSettledChange(Window, BeforeStep, MapArea, 0.02, ScreenTimeoutMilliseconds).isNull())
        << "the view did not follow the step";
    ASSERT_TRUE(Window.click(PlayerCentre + QPoint(2 * FieldSize, 3 * FieldSize), 1));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("after the path")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    EXPECT_TRUE(World.worldOutput().contains(QStringLiteral("character stands at 103,105,7 after the path")))
        << World.worldOutput().toStdString();

    // The screenshot hotkey writes a PNG of the game window into the screenshots folder.
    const QDir Screenshots = norva::shared::TNorvaFileSystemHelper(Installation.baseDirectory(),
                                                                   std::make_shared<::shared::TFileSystemHelper>())
                                 .getScreenshotsDirectory();
    ASSERT_TRUE(Window.pressKeys({ScreenshotKeys}));
    QStringList Files;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Files = Screenshots.entryList({QStringLiteral("*.png")}, QDir::Files);
            return !Files.isEmpty();
        },
        ScreenTimeoutMilliseconds))
        << Screenshots.absolutePath().toStdString() << "\n"
        << Client.logOfThisRun().toStdString();
    const QImage Saved(Screenshots.filePath(Files.front()));
    EXPECT_FALSE(Saved.isNull()) << Files.front().toStdString();
    EXPECT_GT(Saved.width(), 10 * FieldSize);
    // <date>_<time>_<character>_Hotkey.png
    EXPECT_TRUE(Files.front().endsWith(QStringLiteral("_Local Knight_Hotkey.png"))) << Files.front().toStdString();

    // Alt+F8 switches the frame-rate and latency indicator in the map pane's top-right corner,
    // left of the right sidebar's column and its thin strip of buttons.
    const QRect Corner(Map.width() - 190 - 200, 0, 200, 40);
    const int WhiteBefore = whitePixels(Window.screenshot(), Corner);
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("alt+F8")}));
    int WhiteAfter = WhiteBefore;
    EXPECT_TRUE(waitFor(
        [&]
        {
            WhiteAfter = whitePixels(Window.screenshot(), Corner);
            return std::abs(WhiteAfter - WhiteBefore) > 20;
        },
        ScreenTimeoutMilliseconds))
        << "white pixels in the corner before " << WhiteBefore << ", after " << WhiteAfter;

    // The world's server goes away: the lost connection is reported over the start screen; Return
    // answers it and the character list returns; connecting while the server is down retries with
    // counted attempts until the server is back and the character enters the world again.
    World.stopWorld();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Connection to the game server lost:"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(waitFor(
        [&]
        {
            const QImage Shot = Window.screenshot();
            return !Shot.isNull() && shareNear(Shot, topStrip(Shot), Background) > 0.95;
        },
        ScreenTimeoutMilliseconds));
    ASSERT_TRUE(Window.focus());
    const QImage WithDialog = Window.screenshot();
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Back to the character list"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    // The character list takes the dialog's place in the middle of the start screen.
    ASSERT_FALSE(norva::test::waitForSettledChange(Window, WithDialog, norva::test::middle(WithDialog), 0.05,
                                                   ScreenTimeoutMilliseconds)
                     .isNull())
        << "the character list did not show";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("reconnection attempt 1 in 1 s"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_NO_THROW(World.restartWorld());
    ASSERT_TRUE(waitFor([&]
                        { return countOf(World.worldOutput(), QStringLiteral("character entered the world")) == 2; },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(waitFor([&] { return norva::test::showsGameScreen(Window.screenshot()); }, ScreenTimeoutMilliseconds))
        << "the game screen again";

    // Ctrl+L logs out: the server ends the session normally and the character list returns.
    const int ListsBefore = countOf(Client.logOfThisRun(), QStringLiteral("Back to the character list"));
    QImage Again;
    const QRect AgainArea = norva::test::waitForWorldMap(Window, Again);
    ASSERT_FALSE(AgainArea.isEmpty()) << "the world map did not show again";
    ASSERT_FALSE(norva::test::waitForStillPicture(Window, AgainArea, ScreenTimeoutMilliseconds).isNull())
        << "the map did not hold still";
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("ctrl+l")}));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("connection closed: logged out")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(waitFor(
        [&] { return countOf(Client.logOfThisRun(), QStringLiteral("Back to the character list")) == ListsBefore + 1; },
        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    EXPECT_EQ(countOf(Client.logOfThisRun(), QStringLiteral("Connection to the game server lost:")), 1);

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
