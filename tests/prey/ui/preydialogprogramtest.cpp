// The real program in the local world: a key bound to the prey dialog opens it over the game
// screen with the three prey slots the world describes, the digit key of the slot that offers its
// monsters asks for a list reroll, and accepting the confirmation sends the prey action, which the
// game server reads with its fields. What happened is read from pictures of the window and from
// what the game server printed.
#include "config/clientoptions.h"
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
#include <QRect>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int PreyScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString PreyDialogKey = QStringLiteral("alt+p");

using PreyDialogInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(PreyDialogInTheProgram, TheOpenedDialogRerollsTheListOfTheSelectingSlotAfterTheConfirmation)
{
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        norva::test::bindKeyInEveryPreset(Hotkeys, PreyDialogKey, QStringLiteral("ShowPrey"));
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), PreyScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    // The world describes the three prey slots on entering.
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("prey: sent prey prices")); },
                        PreyScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    ASSERT_TRUE(Window.focus());
    const QImage Closed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), PreyScreenTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";

    // The key opens the dialog over the middle of the window, wide enough for three slots.
    ASSERT_TRUE(Window.pressKeys({PreyDialogKey}));
    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return !Opened.isNull() && norva::test::shareChanged(Closed, Opened, norva::test::middle(Closed)) > 0.2;
        },
        PreyScreenTimeoutMilliseconds))
        << "no dialog opened " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), PreyScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("prey-dialog-opened.png"));
    const QRect Dialog = norva::test::changedBox(Closed, Opened);
    EXPECT_GE(Dialog.width(), 600) << "three slots side by side";
    EXPECT_GE(Dialog.height(), 200);
    EXPECT_TRUE(Dialog.contains(Opened.rect().center())) << "the dialog stands in the middle";

    // The second slot offers the world's monsters; its digit key asks for a list reroll, and the
    // confirmation's "yes" (Return) sends it.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("2")}));
    QImage Asking;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Asking = Window.screenshot();
            return !Asking.isNull() && norva::test::shareChanged(Opened, Asking, Dialog) > 0.01;
        },
        PreyScreenTimeoutMilliseconds))
        << "no confirmation " << Client.logOfThisRun().toStdString();
    Asking = norva::test::waitForStillPicture(Window, Asking.rect(), PreyScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Asking, QStringLiteral("prey-dialog-confirmation.png"));
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("prey: received prey action")))
        << "nothing is sent before the player confirms";

    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(waitFor(
        [&] { return World.worldOutput().contains(QStringLiteral("prey: received prey action slot 1 action 0")); },
        PreyScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
