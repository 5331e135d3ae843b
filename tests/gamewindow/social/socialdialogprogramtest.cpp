// The real program in the local world: a key bound to the friend list opens the social dialog over
// the game screen, its friend list page gets the world's friends, and Escape closes it again. What
// happened is read from pictures of the window, the world's output and the program's log.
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

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int SocialScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString FriendListKey = QStringLiteral("alt+u");

void saveSocialScreenshot(const QImage& Picture, const QString& Name)
{
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/" + Name);
}

using SocialDialogInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(SocialDialogInTheProgram, TheFriendListKeyOpensTheSocialDialogAndEscapeClosesIt)
{
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        norva::config::TNorvaHotkeyActionSetting Setting;
        Setting.action = QStringLiteral("FriendList");
        for (const QString& Name : Hotkeys.presetNames())
        {
            for (const quint8 Mode : {norva::config::ChatModeOff, norva::config::ChatModeOn})
                Hotkeys.assignActionSetting(Name, Mode, QKeySequence(FriendListKey), Setting);
        }
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), SocialScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.focus());
    const QImage Closed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), SocialScreenTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";

    ASSERT_TRUE(Window.pressKeys({FriendListKey}));
    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return !Opened.isNull() && norva::test::shareChanged(Closed, Opened, norva::test::middle(Closed)) > 0.2;
        },
        SocialScreenTimeoutMilliseconds))
        << "no social dialog opened " << Client.logOfThisRun().toStdString();

    // The friend list page asks the server for the friend list when it is shown, and the world
    // answers with its two friends of the account.
    ASSERT_TRUE(waitFor(
        [&]
        {
            const QString Output = World.worldOutput();
            return Output.contains(QStringLiteral("friends: received action 0")) &&
                   Output.contains(QStringLiteral("friends: sent friend list, 2 entries"));
        },
        SocialScreenTimeoutMilliseconds))
        << "the friend list was not asked for or not sent " << World.worldOutput().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), SocialScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    saveSocialScreenshot(Opened, QStringLiteral("social-dialog-friend-list.png"));
    // The answer was read and shown: no failure on the friend-system message, and the page's QML
    // took the rows without errors.
    const QString Log = Client.logOfThisRun();
    for (const QString& Trouble : {QStringLiteral("SocialDialog.qml"), QStringLiteral("FriendsFriendListPage.qml"),
                                   QStringLiteral("FriendSystemData")})
    {
        EXPECT_FALSE(Log.contains(Trouble)) << Trouble.toStdString() << "\n" << Log.toStdString();
    }

    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Escape")}));
    QImage Reclosed;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Reclosed = Window.screenshot();
            return !Reclosed.isNull() && norva::test::shareChanged(Opened, Reclosed, norva::test::middle(Opened)) > 0.2;
        },
        SocialScreenTimeoutMilliseconds))
        << "the social dialog stayed open";

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
