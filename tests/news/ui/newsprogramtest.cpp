// The real program in the local world and the client web service on loopback. Entering the world
// fetches the news without an error, and the news dialog opened by its key shows them. The game server's
// notice that asks to open an entry of some type is honoured only once an entry of that type is
// stored, so a first run on a world without that notice fetches the news and keeps them in
// cache/compendium.json when it quits. On the second run the world sends the notice for the
// tutorial entry: the entries from that file let it open the news dialog on the entry, which
// reaches the game server as read (not chosen by the player) and the web service as viewed.
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int NewsScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString TutorialReadReport = QStringLiteral("news: received read id 3 chosen false");

using NewsInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(NewsInTheProgram, EnteringTheWorldLoadsTheNewsAndTheDialogShowsThem)
{
    const QString NewsDialogKey = QStringLiteral("alt+y");
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        norva::test::bindKeyInEveryPreset(Hotkeys, NewsDialogKey, QStringLiteral("ShowCompendium"));
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    QImage Map;
    ASSERT_FALSE(norva::test::waitForWorldMap(Window, Map).isEmpty()) << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(waitFor([&]
                        { return World.loginServiceOutput().contains(QStringLiteral("client web service \"news\"")); },
                        NewsScreenTimeoutMilliseconds))
        << World.loginServiceOutput().toStdString() << Client.logOfThisRun().toStdString();
    Map = norva::test::waitForStillPicture(Window, Map.rect(), NewsScreenTimeoutMilliseconds);
    ASSERT_FALSE(Map.isNull()) << "the window did not hold still";

    // The dialog opens over the game screen with the news the web service sent.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({NewsDialogKey}));
    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return norva::test::shareChanged(Map, Opened, norva::test::middle(Map)) > 0.2;
        },
        NewsScreenTimeoutMilliseconds))
        << "no news dialog over the game screen " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), NewsScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("news-dialog-on-entering.png"));
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("News query failed")))
        << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

TEST_F(NewsInTheProgram, TheServersNoticeOpensTheCachedTutorialEntryAndItsReadingReachesBothServers)
{
    // First run: the news of the selected category come from the web service and are kept on quitting.
    QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(waitFor(
        [&]
        {
            const QString Output = World.loginServiceOutput();
            return Output.contains(QStringLiteral("client web service \"news\"")) &&
                   Output.contains(QStringLiteral("\"count\":3"));
        },
        NewsScreenTimeoutMilliseconds))
        << World.loginServiceOutput().toStdString() << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.focus());
    const QImage Plain =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), NewsScreenTimeoutMilliseconds);
    ASSERT_FALSE(Plain.isNull()) << "the window did not hold still";
    ASSERT_TRUE(Client.quit());
    ASSERT_EQ(Client.process().exitCode(), 0);
    QFile Cache(Installation.path(QStringLiteral("cache/compendium.json")));
    ASSERT_TRUE(Cache.open(QIODevice::ReadOnly)) << Cache.fileName().toStdString();
    EXPECT_TRUE(Cache.readAll().contains("Local world news"));
    EXPECT_FALSE(World.worldOutput().contains(TutorialReadReport)) << World.worldOutput().toStdString();

    // The world now also asks for the tutorial entry on entering it.
    const QString WorldFile = Installation.path(QStringLiteral("news-world.json"));
    {
        QFile File(WorldFile);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(QJsonDocument(QJsonObject{{"newsNoticeType", 1}}).toJson());
    }
    World.stopWorld();
    World.setExtraWorldArguments({QStringLiteral("--world"), WorldFile});
    ASSERT_NO_THROW(World.restartWorld());

    // Second run: the notice opens the dialog on the tutorial entry.
    Problem = norva::test::startProgramAtStartScreen(Client, Window);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    Problem = norva::test::signInAndEnterWorld(Client, Window, World, NewsScreenTimeoutMilliseconds, 1);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_TRUE(World.worldOutput().contains(QStringLiteral("news: sent notice type 1 notification only false")))
        << World.worldOutput().toStdString();
    ASSERT_TRUE(
        waitFor([&] { return World.worldOutput().contains(TutorialReadReport); }, NewsScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_TRUE(waitFor(
        [&] { return World.loginServiceOutput().contains(QStringLiteral("\"type\":\"newsviewed\",\"viewedid\":3")); },
        NewsScreenTimeoutMilliseconds))
        << World.loginServiceOutput().toStdString();

    // The dialog stands over the middle of the game screen.
    ASSERT_TRUE(Window.focus());
    const QImage Opened =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), NewsScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("news-dialog-tutorial-entry.png"));
    EXPECT_GT(norva::test::shareChanged(Plain, Opened, norva::test::middle(Plain)), 0.2)
        << "no news dialog over the game screen";
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("NewsDialog.qml")))
        << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
