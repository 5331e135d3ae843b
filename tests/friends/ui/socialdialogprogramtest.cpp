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
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

using norva::test::waitFor;

constexpr int SocialScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString FriendListKey = QStringLiteral("alt+u");

// The dialog over the game screen: the rows and columns in which many pixels changed when it opened.
QRect dialogArea(const QImage& Closed, const QImage& Opened)
{
    constexpr int MinimumChanged = 150;
    std::vector<int> Rows(static_cast<std::size_t>(Opened.height()), 0);
    std::vector<int> Columns(static_cast<std::size_t>(Opened.width()), 0);
    for (int Y = 0; Y < Opened.height(); ++Y)
    {
        for (int X = 0; X < Opened.width(); ++X)
        {
            if (!norva::test::isNear(Closed.pixelColor(X, Y), Opened.pixelColor(X, Y)))
            {
                ++Rows[static_cast<std::size_t>(Y)];
                ++Columns[static_cast<std::size_t>(X)];
            }
        }
    }
    const auto span = [](const std::vector<int>& Counts)
    {
        const auto First = std::find_if(Counts.begin(), Counts.end(), [](int C) { return C >= MinimumChanged; });
        const auto Last = std::find_if(Counts.rbegin(), Counts.rend(), [](int C) { return C >= MinimumChanged; });
        if (First == Counts.end())
            return std::pair{0, -1};
        return std::pair{static_cast<int>(First - Counts.begin()), static_cast<int>(Counts.rend() - Last) - 1};
    };
    const auto [Top, Bottom] = span(Rows);
    const auto [Left, Right] = span(Columns);
    return QRect(QPoint(Left, Top), QPoint(Right, Bottom));
}

// The friend rows the friend list page shows: each row ends in two coloured buttons at the dialog's
// right edge, below the tabs (whose coloured marks sit further left) and above the close button.
int friendRowsShown(const QImage& Picture, const QRect& Dialog)
{
    const QRect Strip(QPoint(Dialog.left() + Dialog.width() * 9 / 10, Dialog.top() + Dialog.height() / 5),
                      QPoint(Dialog.right(), Dialog.top() + Dialog.height() * 17 / 20));
    int Bands = 0;
    bool InBand = false;
    for (int Y = Strip.top(); Y <= Strip.bottom(); ++Y)
    {
        bool Colourful = false;
        for (int X = Strip.left(); X <= Strip.right() && !Colourful; ++X)
            Colourful = norva::test::isColourful(Picture.pixelColor(X, Y));
        Bands += Colourful && !InBand;
        InBand = Colourful;
    }
    return Bands;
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
    // The world reports the character in it before the program has drawn the game screen: the
    // picture the dialog is found against is one with the world map.
    QImage Drawn;
    ASSERT_FALSE(norva::test::waitForWorldMap(Window, Drawn, SocialScreenTimeoutMilliseconds).isEmpty())
        << "no world map shown " << Client.logOfThisRun().toStdString();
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
    // The program draws the answer on its own turns, which a busy machine may hold back: the
    // picture is read until the page shows the two rows.
    QRect Dialog;
    int Rows = -1;
    const bool RowsShown = waitFor(
        [&]
        {
            Opened = Window.screenshot();
            if (Opened.isNull())
                return false;
            Dialog = dialogArea(Closed, Opened);
            Rows = Dialog.width() > 300 && Dialog.height() > 200 ? friendRowsShown(Opened, Dialog) : -1;
            return Rows == 2;
        },
        SocialScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("social-dialog-friend-list.png"));
    ASSERT_GT(Dialog.width(), 300) << "no dialog found in the picture";
    ASSERT_GT(Dialog.height(), 200) << "no dialog found in the picture";
    EXPECT_TRUE(RowsShown) << "the page does not show the world's two friends, but " << Rows << " rows";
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
