// The real program in the local world: a key bound to the item information opens the cyclopedia
// over the game screen on its item page, a name search and Down select an object, whose
// description the game server is asked for, and Escape closes the cyclopedia again; the
// Cyclopedia entry of an object's context menu on the map opens the item page at that object. What
// happened is read from pictures of the window and from what the game server printed.
#include "config/clientoptions.h"
#include "config/controlscheme.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QImage>
#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString ItemInformationKey = QStringLiteral("alt+i");

using CyclopediaInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(CyclopediaInTheProgram, TheItemInformationKeyOpensTheCyclopediaWhereASearchedObjectIsInspected)
{
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        norva::test::bindKeyInEveryPreset(Hotkeys, ItemInformationKey, QStringLiteral("ShowItemInformation"));
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.focus());
    const QImage Closed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";

    ASSERT_TRUE(Window.pressKeys({ItemInformationKey}));
    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return !Opened.isNull() && norva::test::shareChanged(Closed, Opened, norva::test::middle(Closed)) > 0.2;
        },
        ScreenTimeoutMilliseconds))
        << "no cyclopedia opened " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("cyclopedia-item-information.png"));
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("CyclopediaItemInfoTab.qml")))
        << Client.logOfThisRun().toStdString();

    // The page takes the keys: a name search, then Down selects the first object found, and the
    // page asks the server to describe it.
    ASSERT_TRUE(Window.type(QStringLiteral("sword")));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Down")}));
    // The world's short sword (object type 107) is the one object named so.
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("inspect object type 107")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_EQ(World.worldOutput().count(QStringLiteral("inspect object type")), 1);
    // The world's description replaces the loading row.
    QImage Selected;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Selected = Window.screenshot();
            return !Selected.isNull() &&
                   norva::test::shareChanged(Opened, Selected, norva::test::middle(Opened)) > 0.01;
        },
        ScreenTimeoutMilliseconds));
    Selected = norva::test::waitForStillPicture(Window, Selected.rect(), ScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Selected, QStringLiteral("cyclopedia-item-selected.png"));

    // The dialog's frame leaves the middle of the window; the map behind it may have moved on.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Escape")}));
    QImage Reclosed;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Reclosed = Window.screenshot();
            return !Reclosed.isNull() && norva::test::shareChanged(Opened, Reclosed, norva::test::middle(Opened)) > 0.2;
        },
        ScreenTimeoutMilliseconds))
        << "the cyclopedia stayed open";
    norva::test::saveScreenshotWhenAsked(Reclosed, QStringLiteral("cyclopedia-closed.png"));

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

TEST_F(CyclopediaInTheProgram, TheCyclopediaEntryOfAnObjectsContextMenuShowsThatObjectOnTheItemPage)
{
    // The classic mouse scheme: Ctrl and a right click open the context menu.
    norva::test::chooseControlScheme(Installation, norva::config::EControlScheme::Classic);
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    QImage Picture;
    const QRect MapArea = norva::test::waitForWorldMap(Window, Picture);
    ASSERT_FALSE(MapArea.isEmpty()) << Client.logOfThisRun().toStdString();
    // The short sword (object type 107) lies on (101, 100, 7).
    const QPoint Sword = norva::test::mapFieldCentre(MapArea, 101, 100);
    // The map's first updates settle before the menu is looked for beside the sword.
    Picture = norva::test::waitForStillPicture(Window, MapArea, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Picture.isNull()) << "the map did not hold still";
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("inspect object type")));

    // The sword's menu: Look, Inspect, Cyclopedia, ... Rows are 18 pixels high below a margin of 5
    // from the pointer.
    constexpr int CyclopediaRowOffset = 5 + 2 * 18 + 18 / 2;
    const QRect MenuArea(Sword, QSize(120, CyclopediaRowOffset + 18));
    ASSERT_TRUE(Window.clickWithKeys(Sword, 3, {QStringLiteral("ctrl")}));
    const QImage WithMenu =
        norva::test::waitForSettledChange(Window, Picture, MenuArea, 0.3, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(WithMenu.isNull()) << "the context menu did not show\n" << Client.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(WithMenu, QStringLiteral("cyclopedia-context-menu.png"));
    ASSERT_TRUE(Window.click(Sword + QPoint(30, CyclopediaRowOffset), 1));

    // The item page opens at the sword and asks the server to describe it, once.
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("inspect object type")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_TRUE(World.worldOutput().contains(QStringLiteral("inspect object type 107")))
        << World.worldOutput().toStdString();
    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return !Opened.isNull() && norva::test::shareChanged(Picture, Opened, norva::test::middle(Picture)) > 0.2;
        },
        ScreenTimeoutMilliseconds))
        << "no cyclopedia opened " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("cyclopedia-item-from-context-menu.png"));
    EXPECT_EQ(World.worldOutput().count(QStringLiteral("inspect object type")), 1) << World.worldOutput().toStdString();
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("CyclopediaItemInfoTab.qml")))
        << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
