// The real program in the local world: a key bound to the cyclopedia's map opens the cyclopedia,
// Ctrl+Tab moves on to its houses tab, which asks the game server for the character's own houses;
// the arrow keys choose the world's town and its auctioned cottage, Return moves on to the bid
// field, and a bid confirmed with Return reaches the server with its house and amount. What
// happened is read from pictures of the window and from what the game server printed.
#include "config/clientoptions.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programwaits.h"

#include <QImage>
#include <QKeySequence>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int HousesTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString CyclopediaMapKey = QStringLiteral("alt+m");
// The world's town and the auctioned cottage in it.
const QString WorldTown = QStringLiteral("Norhaven");
constexpr int CottageHouseId = 20;

using HousesTabInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(HousesTabInTheProgram, TheKeysReachTheHousesTabWhereAConfirmedBidReachesTheServer)
{
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        norva::test::bindKeyInEveryPreset(Hotkeys, CyclopediaMapKey, QStringLiteral("ShowCyclopediaMap"));
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), HousesTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.focus());
    const QImage Closed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), HousesTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";
    const auto houseLines = [this] { return World.worldOutput().count(QStringLiteral("houses: request ")); };
    EXPECT_EQ(houseLines(), 0) << "nothing is asked before the tab opens";

    ASSERT_TRUE(Window.pressKeys({CyclopediaMapKey}));
    QImage MapTab;
    ASSERT_TRUE(waitFor(
        [&]
        {
            MapTab = Window.screenshot();
            return !MapTab.isNull() && norva::test::shareChanged(Closed, MapTab, norva::test::middle(Closed)) > 0.2;
        },
        HousesTimeoutMilliseconds))
        << "no cyclopedia opened " << Client.logOfThisRun().toStdString();
    MapTab = norva::test::waitForStillPicture(Window, MapTab.rect(), HousesTimeoutMilliseconds);
    ASSERT_FALSE(MapTab.isNull()) << "the window did not hold still";

    // The houses tab follows the map's in the row of tabs; its page asks for the houses of the
    // town its box shows first, the character's own.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("ctrl+Tab")}));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("houses: request own houses")); },
                        HousesTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    // Right walks the box's towns, each asked for in turn, until the world's own.
    for (int Press = 0; Press < 5 && !World.worldOutput().contains(QStringLiteral("houses: request ") + WorldTown);
         ++Press)
    {
        const int Before = houseLines();
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Right")}));
        ASSERT_TRUE(waitFor([&] { return houseLines() > Before; }, HousesTimeoutMilliseconds))
            << "no town after " << Press << " presses\n"
            << World.worldOutput().toStdString();
    }
    ASSERT_TRUE(World.worldOutput().contains(QStringLiteral("houses: request ") + WorldTown))
        << World.worldOutput().toStdString();

    // The town's houses by name, the guild hall left out: the corner shop, then the cottage.
    const QImage Listed = norva::test::waitForStillPicture(Window, MapTab.rect(), HousesTimeoutMilliseconds);
    ASSERT_FALSE(Listed.isNull()) << "the window did not hold still";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Down"), QStringLiteral("Down")}));
    const QImage Selected =
        norva::test::waitForSettledChange(Window, Listed, norva::test::middle(Listed), 0.01, HousesTimeoutMilliseconds);
    ASSERT_FALSE(Selected.isNull()) << "no house was selected";
    EXPECT_GT(norva::test::shareChanged(MapTab, Selected, norva::test::middle(MapTab)), 0.05)
        << "the houses tab did not replace the map's";
    norva::test::saveScreenshotWhenAsked(Selected, QStringLiteral("cyclopedia-houses-tab.png"));
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("CyclopediaHousesTab.qml")))
        << Client.logOfThisRun().toStdString();

    // Return moves on to the bid field, Return there asks for the confirmation, and Return
    // confirms.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(Window.type(QStringLiteral("15000")));
    const QImage Typed = norva::test::waitForStillPicture(Window, Selected.rect(), HousesTimeoutMilliseconds);
    ASSERT_FALSE(Typed.isNull()) << "the window did not hold still";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    const QImage Confirming =
        norva::test::waitForSettledChange(Window, Typed, norva::test::middle(Typed), 0.05, HousesTimeoutMilliseconds);
    ASSERT_FALSE(Confirming.isNull()) << "no confirmation showed " << Client.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(Confirming, QStringLiteral("cyclopedia-houses-bid-confirmation.png"));
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("houses: action ")))
        << "nothing is sent before the confirmation";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(waitFor(
        [&] {
            return World.worldOutput().contains(
                QStringLiteral("houses: action 1 house %1 bid 15000").arg(CottageHouseId));
        },
        HousesTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_EQ(World.worldOutput().count(QStringLiteral("houses: action ")), 1) << World.worldOutput().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
