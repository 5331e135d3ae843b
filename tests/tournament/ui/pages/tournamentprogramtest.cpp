// The real program in the local world run as a tournament world: the game window shows the
// playtime left at the game screen's top left and that it is used up only in battle, and a key
// bound to the leaderboard widget opens it in the sidebar, whose subscription to the own rank's
// updates reaches the game server. On the regular local world the tournament dialog's requests
// are answered too. What happened is read from pictures of the window and from what the game
// server printed.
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

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QRect>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int TournamentScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString LeaderboardWidgetKey = QStringLiteral("alt+t");
const QString TournamentDialogKey = QStringLiteral("alt+y");

// Binds Key to Action in the installation's options before the program starts.
void bindTournamentKey(const QDir& Base, const QString& Key, const QString& Action)
{
    norva::config::TClientOptions Options(
        std::make_shared<norva::shared::TNorvaFileSystemHelper>(Base, std::make_shared<::shared::TFileSystemHelper>()));
    norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
    ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
    norva::test::bindKeyInEveryPreset(Hotkeys, Key, Action);
    Options.setHotkeyOptions(Hotkeys);
    Options.save();
}

// Pixels of the area that are nearly white, as the indicator's caption text is.
int whitePixels(const QImage& Picture, const QRect& Area)
{
    int Count = 0;
    for (int Y = Area.top(); Y <= Area.bottom() && Y < Picture.height(); ++Y)
    {
        for (int X = Area.left(); X <= Area.right() && X < Picture.width(); ++X)
        {
            const QColor Pixel = Picture.pixelColor(X, Y);
            Count += Pixel.red() > 220 && Pixel.green() > 220 && Pixel.blue() > 220 ? 1 : 0;
        }
    }
    return Count;
}

QString writeTournamentWorld(const QDir& Folder, int TournamentType)
{
    const QString Path = Folder.filePath(QStringLiteral("tournament-world-%1.json").arg(TournamentType));
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) ||
        File.write(QJsonDocument(QJsonObject{{"tournamentType", TournamentType}}).toJson()) < 0)
    {
        return QString();
    }
    return Path;
}

using TournamentInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(TournamentInTheProgram, ATournamentWorldShowsThePlaytimeLeftAndTheLeaderboardWidgetSubscribes)
{
    ASSERT_NO_FATAL_FAILURE(bindTournamentKey(Installation.baseDirectory(), LeaderboardWidgetKey,
                                              QStringLiteral("ToggleTournamentLeaderboardWidget")));
    const QString WorldFile = writeTournamentWorld(Installation.baseDirectory(), 1);
    ASSERT_FALSE(WorldFile.isEmpty());
    World.setExtraWorldArguments({QStringLiteral("--world"), WorldFile});
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    QImage Map;
    const QRect MapArea = norva::test::waitForWorldMap(Window, Map);
    ASSERT_FALSE(MapArea.isEmpty()) << Client.logOfThisRun().toStdString();
    Map = norva::test::waitForStillPicture(Window, Map.rect(), TournamentScreenTimeoutMilliseconds);
    ASSERT_FALSE(Map.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Map, QStringLiteral("tournament-playtime-indicator.png"));
    // The indicator's white caption text stands below the bars at the game screen's top left, on
    // the dark ground beside the map.
    ASSERT_GT(MapArea.left(), 150) << "the map leaves no room beside it in this window";
    const QRect Indicator(0, 22, std::min(MapArea.left(), 200), 30);
    EXPECT_GT(whitePixels(Map, Indicator), 30) << "no playtime text below the bars";
    // The world's tournament uses playtime up only in battle, which a third line below says.
    ASSERT_TRUE(World.worldOutput().contains(QStringLiteral("playtime only in battle"))) << World.worldOutput().toStdString();
    const QRect BattleOnly(0, Indicator.bottom() + 1, Indicator.width(), 18);
    EXPECT_GT(whitePixels(Map, BattleOnly), 30) << "no line for the playtime used up only in battle";

    // The key opens the widget in the sidebar, which asks the server for the own rank's updates.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({LeaderboardWidgetKey}));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("received subscription on kind 1")); },
                        TournamentScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            const QRect Outside(MapArea.right() + 1, 0, Opened.width() - MapArea.right() - 1, Opened.height());
            return !Opened.isNull() && !Outside.isEmpty() && norva::test::shareChanged(Map, Opened, Outside) > 0.005;
        },
        TournamentScreenTimeoutMilliseconds))
        << "no widget opened beside the map " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), TournamentScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("tournament-leaderboard-widget.png"));

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

TEST_F(TournamentInTheProgram, TheRegularWorldAnswersTheTournamentDialog)
{
    ASSERT_NO_FATAL_FAILURE(
        bindTournamentKey(Installation.baseDirectory(), TournamentDialogKey, QStringLiteral("OpenTournamentDialog")));
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    QImage Map;
    ASSERT_FALSE(norva::test::waitForWorldMap(Window, Map).isEmpty()) << Client.logOfThisRun().toStdString();
    Map = norva::test::waitForStillPicture(Window, Map.rect(), TournamentScreenTimeoutMilliseconds);
    ASSERT_FALSE(Map.isNull()) << "the window did not hold still";
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("tournament: sent information")))
        << "a regular world sends no tournament on entering";

    // The dialog asks for the tournament and its leaderboard as it opens, and the world answers with
    // its phase, rules, tickets, characters and the leaderboard's first page, which the dialog shows
    // over the game screen.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({TournamentDialogKey}));
    ASSERT_TRUE(waitFor(
        [&]
        {
            const QString Output = World.worldOutput();
            return Output.contains(QStringLiteral("tournament: received information request")) &&
                   Output.contains(QStringLiteral("tournament: sent information: ticket state 0")) &&
                   Output.contains(QStringLiteral("tournament: sent leaderboard world \"Aldora Cup\" page 1 of 3"));
        },
        TournamentScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return norva::test::shareChanged(Map, Opened, norva::test::middle(Map)) > 0.2;
        },
        TournamentScreenTimeoutMilliseconds))
        << "no tournament dialog over the game screen " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), TournamentScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("tournament-dialog-regular-world.png"));
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("TournamentDialog.qml")))
        << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
