// The real program in the local world: a key bound to the reward wall asks the server to open it,
// the server's answer shows the wall over the game screen, Return collects the first day's pick
// reward through the pick dialog (Plus takes the chosen candidate), and accepting the instant
// reward access sends the collection, which the game server reads with its flag and objects.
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

#include <QImage>
#include <QKeySequence>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int RewardWallTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString RewardWallKey = QStringLiteral("alt+r");

void bindRewardWallKey(norva::config::THotkeyOptions& Hotkeys)
{
    norva::test::bindKeyInEveryPreset(Hotkeys, RewardWallKey, QStringLiteral("OpenRewardWall"));
}

using RewardWallInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(RewardWallInTheProgram, TheOpenedWallCollectsThePickedObjectsWithAnInstantRewardAccess)
{
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        bindRewardWallKey(Hotkeys);
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(waitFor(
        [&] { return World.worldOutput().contains(QStringLiteral("daily reward: sent instant reward accesses 2")); },
        RewardWallTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    ASSERT_TRUE(Window.focus());
    const QImage Closed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), RewardWallTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";

    // The key asks the server, whose answer opens the wall in the middle of the window.
    ASSERT_TRUE(Window.pressKeys({RewardWallKey}));
    ASSERT_TRUE(
        waitFor([&] { return World.worldOutput().contains(QStringLiteral("daily reward: received open reward wall")); },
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
            return !Picking.isNull() && norva::test::shareChanged(Opened, Picking, norva::test::middle(Opened)) > 0.01;
        },
        RewardWallTimeoutMilliseconds))
        << "no pick dialog " << Client.logOfThisRun().toStdString();
    Picking = norva::test::waitForStillPicture(Window, Picking.rect(), RewardWallTimeoutMilliseconds);
    ASSERT_FALSE(Picking.isNull());
    norva::test::saveScreenshotWhenAsked(Picking, QStringLiteral("reward-wall-pick.png"));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("plus"), QStringLiteral("plus"), QStringLiteral("Return")}));
    // Away from a shrine the collection spends an instant reward access: nothing goes out before
    // the player accepts.
    const QImage Confirming = norva::test::waitForStillPicture(Window, Picking.rect(), RewardWallTimeoutMilliseconds);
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

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
