// The real program in the local world: a key bound to the loot analyser's toggle opens the widget
// in a sidebar, a key bound to attacking the next target fights the local world's slime, and the
// widget then shows the looted objects. What happened is read from pictures of the window and
// from what the game server printed.
#include "config/clientoptions.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QImage>
#include <QKeySequence>
#include <QRect>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString ToggleKey = QStringLiteral("alt+y");
const QString AttackKey = QStringLiteral("alt+k");

void saveScreenshot(const QImage& Picture, const QString& Name)
{
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/" + Name);
    }
}

// The box round the pixels of Area that differ between the two pictures.
QRect changedBox(const QImage& Before, const QImage& After, const QRect& Area)
{
    QRect Box;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    {
        for (int X = Area.left(); X <= Area.right(); ++X)
        {
            if (!norva::test::isNear(Before.pixelColor(X, Y), After.pixelColor(X, Y)))
            {
                Box |= QRect(X, Y, 1, 1);
            }
        }
    }
    return Box;
}

int colourfulPixels(const QImage& Image, const QRect& Area)
{
    int Count = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    {
        for (int X = Area.left(); X <= Area.right(); ++X)
        {
            Count += norva::test::isColourful(Image.pixelColor(X, Y));
        }
    }
    return Count;
}

// Binds a key of every hotkey preset, in both chat modes, to a named action.
void bindKey(norva::config::THotkeyOptions& Hotkeys, const QString& Key, const QString& Action)
{
    norva::config::TNorvaHotkeyActionSetting Setting;
    Setting.action = Action;
    for (const QString& Name : Hotkeys.presetNames())
    {
        for (const quint8 Mode : {norva::config::ChatModeOff, norva::config::ChatModeOn})
        {
            Hotkeys.assignActionSetting(Name, Mode, QKeySequence(Key), Setting);
        }
    }
}

using LootAnalyserInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(LootAnalyserInTheProgram, TheOpenedLootAnalyserShowsTheLootOfAKilledMonster)
{
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        bindKey(Hotkeys, ToggleKey, QStringLiteral("ToggleLootAnalyserWidget"));
        bindKey(Hotkeys, AttackKey, QStringLiteral("AttackNextTarget"));
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();

    // One step east brings the monster into view.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Right")}));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("client step east")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    QImage Closed = norva::test::waitForStillPicture(Window, Window.screenshot().rect(), ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";
    const QRect MapArea = norva::test::worldMapArea(Closed);
    ASSERT_FALSE(MapArea.isEmpty());
    // The sidebars: everything right of the world map.
    const QRect Sidebars(MapArea.right() + 1, 0, Closed.width() - MapArea.right() - 1, Closed.height());

    // The toggle key opens the loot analyser: the part of the sidebars that changed is the widget.
    ASSERT_TRUE(Window.pressKeys({ToggleKey}));
    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return !Opened.isNull() && norva::test::shareChanged(Closed, Opened, Sidebars) > 0.01;
        },
        ScreenTimeoutMilliseconds))
        << "no widget opened " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    saveScreenshot(Opened, QStringLiteral("loot-analyser-opened.png"));
    const QRect Widget = changedBox(Closed, Opened, Sidebars);
    ASSERT_GE(Widget.width(), 100) << "the widget's area";
    ASSERT_GE(Widget.height(), 40) << "the widget's area";

    // The attack key targets the creatures in turn until the monster is fought and its loot taken.
    bool Killed = false;
    for (int Attempt = 0; Attempt < 4 && !Killed; ++Attempt)
    {
        ASSERT_TRUE(Window.pressKeys({AttackKey}));
        Killed =
            waitFor([&] { return World.worldOutput().contains(QStringLiteral("hunting: sent item looted")); }, 3000);
    }
    ASSERT_TRUE(Killed) << World.worldOutput().toStdString();

    // The widget shows the looted objects: its area changes and holds the objects' coloured sprites.
    const int ColourfulBefore = colourfulPixels(Opened, Widget);
    QImage Looted;
    const bool Shown = waitFor(
        [&]
        {
            Looted = Window.screenshot();
            return !Looted.isNull() && colourfulPixels(Looted, Widget) >= ColourfulBefore + 100;
        },
        ScreenTimeoutMilliseconds);
    if (Shown)
    {
        Looted = norva::test::waitForStillPicture(Window, Looted.rect(), ScreenTimeoutMilliseconds);
    }
    saveScreenshot(Looted, QStringLiteral("loot-analyser-after-kill.png"));
    ASSERT_TRUE(Shown) << "colourful pixels in the widget: " << ColourfulBefore << " before, "
                       << colourfulPixels(Looted, Widget) << " after " << Client.logOfThisRun().toStdString();
    ASSERT_FALSE(Looted.isNull()) << "the window did not hold still";
    EXPECT_GT(norva::test::shareChanged(Opened, Looted, Widget), 0.02);

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
