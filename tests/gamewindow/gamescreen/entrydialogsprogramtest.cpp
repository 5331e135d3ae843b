// The real program in the local world with a dialog that the world opens while the character
// enters it: the store that the world sends at once, and the news that open for a returning
// player. The game screen replaces the start screen after the dialog opened; the dialog keeps the
// keyboard, so the first Escape closes it and the world map shows again.
#include "support/localworldaccount.h"
#include "support/programinlocalworld.h"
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

using norva::test::ProgramScreenTimeoutMilliseconds;
using norva::test::TLocalWorldAccount;
using norva::test::waitFor;

class EntryDialogsInTheProgram : public norva::test::TProgramInLocalWorldTest
{
protected:
    // The character stands in the world and the dialog covers the map: the window shows no world
    // map of 10 x 8 fields once it holds still. Escape then closes the dialog, and the map shows.
    void escapeClosesTheDialogOverTheMap(const QString& PictureName)
    {
        ASSERT_TRUE(waitFor([&] { return Client.logOfThisRun().contains(QStringLiteral("Full map at")); },
                            ProgramScreenTimeoutMilliseconds))
            << Client.logOfThisRun().toStdString();
        // The map's data arrives before the game screen is drawn, and a busy machine may hold the
        // window still on the screen before it: the picture counts once it shows the game screen.
        QImage Shown;
        const bool GameScreen = waitFor(
            [&]
            {
                Shown = norva::test::waitForStillPicture(Window, Window.screenshot().rect(),
                                                         ProgramScreenTimeoutMilliseconds);
                return !Shown.isNull() && norva::test::showsGameScreen(Shown);
            },
            ProgramScreenTimeoutMilliseconds);
        norva::test::saveScreenshotWhenAsked(Shown, PictureName + QStringLiteral(".png"));
        ASSERT_TRUE(GameScreen) << (Shown.isNull() ? "the window did not hold still" : "no game screen");
        const QRect Covered = norva::test::worldMapArea(Shown);
        ASSERT_FALSE(Covered.width() >= 10 * norva::test::MapFieldSize &&
                     Covered.height() >= 8 * norva::test::MapFieldSize)
            << "no dialog over the map";

        ASSERT_TRUE(Window.focus());
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Escape")}));
        QImage Closed;
        const bool MapShown = !norva::test::waitForWorldMap(Window, Closed, ProgramScreenTimeoutMilliseconds).isEmpty();
        norva::test::saveScreenshotWhenAsked(Window.screenshot(), PictureName + QStringLiteral("-escaped.png"));
        EXPECT_TRUE(MapShown) << "Escape did not close the dialog " << Client.logOfThisRun().toStdString();

        ASSERT_TRUE(Client.quit());
        EXPECT_EQ(Client.process().exitCode(), 0);
    }
};

TEST_F(EntryDialogsInTheProgram, TheStoreTheWorldOpensOnEntryTakesTheKeyboard)
{
    const QString WorldFile = Installation.path(QStringLiteral("store-world.json"));
    {
        QFile File(WorldFile);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(QJsonDocument(QJsonObject{{"storeOpensOnEntry", true}}).toJson());
    }
    World.setExtraWorldArguments({QStringLiteral("--world"), WorldFile});
    const QString Problem = enterWorld(ProgramScreenTimeoutMilliseconds, norva::test::TEntryView::AnyView);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("store: sent offers 'Home'")); },
                        ProgramScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    escapeClosesTheDialogOverTheMap(QStringLiteral("entry-store"));
}

TEST_F(EntryDialogsInTheProgram, TheNewsOfAReturningPlayerTakeTheKeyboard)
{
    ASSERT_NO_THROW(World.start());
    const QString StartProblem = norva::test::startProgramAtStartScreen(Client, Window);
    ASSERT_TRUE(StartProblem.isEmpty()) << StartProblem.toStdString();
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.type(TLocalWorldAccount::returnerEMail()));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Tab")}));
    ASSERT_TRUE(Window.type(TLocalWorldAccount::examplePassword()));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    // Return answers the returner notice once it holds still, then enters the world from the
    // character list.
    for (const QString& Line : {QStringLiteral("Showing the returner reward notice"),
                                QStringLiteral("Showing the character list")})
    {
        ASSERT_TRUE(waitFor([&] { return Client.logOfThisRun().contains(Line); }, ProgramScreenTimeoutMilliseconds))
            << Line.toStdString() << Client.logOfThisRun().toStdString();
        ASSERT_FALSE(norva::test::waitForStillPicture(Window, Window.screenshot().rect(),
                                                      ProgramScreenTimeoutMilliseconds)
                         .isNull());
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    }
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("character entered the world")); },
                        ProgramScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    escapeClosesTheDialogOverTheMap(QStringLiteral("entry-returner-news"));
}

} // namespace
