// The real program in the local world: a key bound to the friend list opens the social dialog over
// the game screen, and Escape closes it again. What happened is read from pictures of the window.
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
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), SocialScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    saveSocialScreenshot(Opened, QStringLiteral("social-dialog-friend-list.png"));
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("SocialDialog.qml")))
        << Client.logOfThisRun().toStdString();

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
