// The real program in the local world: a key bound to the reward wall asks the server to open it,
// the server's answer shows the wall over the game screen, Return collects the first day's pick
// reward through the pick dialog (Plus takes the chosen candidate), and accepting the instant
// reward access sends the collection, which the game server reads with its flag and objects. The
// character list's reward column shows each character's reward ready until it is collected, also
// to the next sign-in.
#include "config/clientoptions.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/assetgen/assetgenerator.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QColor>
#include <QImage>
#include <QKeySequence>
#include <QRect>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using norva::test::waitFor;

constexpr int RewardWallTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString RewardWallKey = QStringLiteral("alt+r");

void bindRewardWallKey(norva::config::THotkeyOptions& Hotkeys)
{
    norva::test::bindKeyInEveryPreset(Hotkeys, RewardWallKey, QStringLiteral("OpenRewardWall"));
}

// The reward column's filled mark of a reward ready to collect is drawn in this colour, the thin
// ring of a collected one in a light grey, which its smoothing leaves a good deal lighter than the
// row's grey.
const QColor ReadyMarkColour(QStringLiteral("#44AD25"));

// The boxes round the ready marks of the character list in Picture, top to bottom: runs of rows
// with pixels of the marks' colour, a mark's rows a few pixels apart at most. Nothing else of the
// start screen shows that colour.
std::vector<QRect> readyMarks(const QImage& Picture)
{
    std::vector<QRect> Marks;
    for (int Y = 0; Y < Picture.height(); ++Y)
    {
        for (int X = 0; X < Picture.width(); ++X)
        {
            if (!norva::test::isWithin(Picture.pixelColor(X, Y), ReadyMarkColour, 16))
            {
                continue;
            }
            if (!Marks.empty() && Y - Marks.back().bottom() <= 3)
            {
                Marks.back() |= QRect(X, Y, 1, 1);
            }
            else
            {
                Marks.emplace_back(X, Y, 1, 1);
            }
        }
    }
    return Marks;
}

// How many pixels of a collected mark's ring stand in the box: greys lighter than the rows'.
int collectedMarkPixels(const QImage& Picture, const QRect& Box)
{
    int Count = 0;
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
    {
        for (int X = Box.left(); X <= Box.right(); ++X)
        {
            const QColor Pixel = Picture.pixelColor(X, Y);
            Count +=
                norva::test::isWithin(Pixel, QColor(Pixel.red(), Pixel.red(), Pixel.red()), 2) && Pixel.red() >= 0x80
                    ? 1
                    : 0;
        }
    }
    return Count;
}

// The character list once the window has drawn it over the start screen and holds still.
QImage shownCharacterList(const norva::test::TWindowDriver& Window, const QString& Name)
{
    QImage List;
    const bool Shown = waitFor(
        [&]
        {
            List = Window.screenshot();
            return norva::test::showsStartScreenWithForm(List);
        },
        RewardWallTimeoutMilliseconds);
    List = Shown ? norva::test::waitForStillPicture(Window, List.rect(), RewardWallTimeoutMilliseconds) : QImage();
    norva::test::saveScreenshotWhenAsked(List, Name);
    return List;
}

class RewardWallInTheProgram : public norva::test::TProgramInLocalWorldTest
{
protected:
    // Binds the reward wall's key in the player's options, before the program starts.
    void bindTheKey()
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        bindRewardWallKey(Hotkeys);
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    // Starts the program, signs in and keeps the character list's picture once it holds still in
    // List, saved under Name when pictures are asked for.
    void startAndShowTheCharacterList(QImage& List, const QString& Name)
    {
        QString Problem = norva::test::startProgramAtStartScreen(Client, Window);
        ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
        Problem = norva::test::signInToCharacterList(Client, Window, World, RewardWallTimeoutMilliseconds);
        ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
        List = shownCharacterList(Window, Name);
        ASSERT_FALSE(List.isNull()) << Client.logOfThisRun().toStdString();
    }

    // In the world, with the game screen drawn: the key opens the wall, Return collects the first
    // day's pick reward, two of its candidates picked, and the instant reward access is accepted.
    void collectTheFirstDay()
    {
        ASSERT_TRUE(waitFor(
            [&]
            { return World.worldOutput().contains(QStringLiteral("daily reward: sent instant reward accesses 2")); },
            RewardWallTimeoutMilliseconds))
            << World.worldOutput().toStdString();
        ASSERT_TRUE(Window.focus());
        const QImage Closed =
            norva::test::waitForStillPicture(Window, Window.screenshot().rect(), RewardWallTimeoutMilliseconds);
        ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";

        // The key asks the server, whose answer opens the wall in the middle of the window.
        ASSERT_TRUE(Window.pressKeys({RewardWallKey}));
        ASSERT_TRUE(waitFor(
            [&] { return World.worldOutput().contains(QStringLiteral("daily reward: received open reward wall")); },
            RewardWallTimeoutMilliseconds))
            << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
        QImage Opened;
        ASSERT_TRUE(waitFor(
            [&]
            {
                Opened = Window.screenshot();
                return !Opened.isNull() && norva::test::shareChanged(Closed, Opened, norva::test::middle(Closed)) > 0.1;
            },
            RewardWallTimeoutMilliseconds))
            << "no wall opened " << Client.logOfThisRun().toStdString();
        Opened = norva::test::waitForStillPicture(Window, Opened.rect(), RewardWallTimeoutMilliseconds);
        ASSERT_FALSE(Opened.isNull());
        norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("reward-wall.png"));

        // Return collects the unlocked first day: a free character picks two of its candidates.
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
        QImage Picking;
        ASSERT_TRUE(waitFor(
            [&]
            {
                Picking = Window.screenshot();
                return !Picking.isNull() &&
                       norva::test::shareChanged(Opened, Picking, norva::test::middle(Opened)) > 0.01;
            },
            RewardWallTimeoutMilliseconds))
            << "no pick dialog " << Client.logOfThisRun().toStdString();
        Picking = norva::test::waitForStillPicture(Window, Picking.rect(), RewardWallTimeoutMilliseconds);
        ASSERT_FALSE(Picking.isNull());
        norva::test::saveScreenshotWhenAsked(Picking, QStringLiteral("reward-wall-pick.png"));
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("plus"), QStringLiteral("plus"), QStringLiteral("Return")}));
        // Away from a shrine the collection spends an instant reward access: nothing goes out
        // before the player accepts.
        const QImage Confirming =
            norva::test::waitForStillPicture(Window, Picking.rect(), RewardWallTimeoutMilliseconds);
        ASSERT_FALSE(Confirming.isNull());
        norva::test::saveScreenshotWhenAsked(Confirming, QStringLiteral("reward-wall-confirm.png"));
        EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("daily reward: received collect")));
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
        ASSERT_TRUE(waitFor(
            [&]
            {
                return World.worldOutput().contains(QStringLiteral("daily reward: received collect instant access 1 "
                                                                   "objects 1 [%1x2]")
                                                        .arg(norva::test::assetgen::ids::Sword));
            },
            RewardWallTimeoutMilliseconds))
            << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    }
};

TEST_F(RewardWallInTheProgram, TheOpenedWallCollectsThePickedObjectsWithAnInstantRewardAccess)
{
    bindTheKey();
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    collectTheFirstDay();
    if (HasFatalFailure())
    {
        return;
    }
    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

// The account's two characters are listed with their rewards ready; the first one's collected
// reward shows as collected at the program's next sign-in, the second's still ready.
TEST_F(RewardWallInTheProgram, TheCharacterListShowsEachRewardReadyUntilItIsCollected)
{
    bindTheKey();
    ASSERT_NO_THROW(World.start());
    QImage Ready;
    startAndShowTheCharacterList(Ready, QStringLiteral("character-list-ready.png"));
    if (HasFatalFailure())
    {
        return;
    }
    const std::vector<QRect> Marks = readyMarks(Ready);
    ASSERT_EQ(Marks.size(), 2u) << "one ready mark per character";
    // One column, one row each.
    EXPECT_NEAR(Marks[0].center().x(), Marks[1].center().x(), 2);
    EXPECT_GE(Marks[1].top() - Marks[0].top(), 20);
    for (const QRect& Mark : Marks)
    {
        EXPECT_GE(Mark.width(), 4);
        EXPECT_LE(Mark.width(), 20);
    }

    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    QImage Drawn;
    ASSERT_FALSE(norva::test::waitForWorldMap(Window, Drawn).isEmpty()) << Client.logOfThisRun().toStdString();
    collectTheFirstDay();
    if (HasFatalFailure())
    {
        return;
    }
    ASSERT_TRUE(Client.quit());

    // The next sign-in asks the login service again, which now has the first character's reward
    // collected.
    QImage Collected;
    startAndShowTheCharacterList(Collected, QStringLiteral("character-list-collected.png"));
    if (HasFatalFailure())
    {
        return;
    }
    const std::vector<QRect> Left = readyMarks(Collected);
    ASSERT_EQ(Left.size(), 1u);
    EXPECT_LE((Left[0].center() - Marks[1].center()).manhattanLength(), 3) << "the second character's";
    EXPECT_GE(collectedMarkPixels(Collected, Marks[0].adjusted(-3, -3, 3, 3)), 4) << "the first one's ring";
    EXPECT_EQ(collectedMarkPixels(Ready, Marks[0].adjusted(-3, -3, 3, 3)), 0);
    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
