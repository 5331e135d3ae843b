// The real program signed in to the local world, where a second character stands in the room's
// south-west corner: the player offers the sword lying on the map through its context menu and picks
// that character with the crosshair. The local world's game server prints the trade request it
// reads and answers with both offers; the trade widget then shows an offered object on each side,
// and its Reject button ends the trade.
#include "config/clientoptions.h"
#include "config/controlscheme.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{

using norva::test::findSlots;
using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
// The trade widget's object slots.
constexpr int TradeSlotSize = 34;

using PlayerTradeInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(PlayerTradeInTheProgram, OfferingAnObjectToTheOtherCharacterOpensTheTrade)
{
    // The classic mouse scheme: Ctrl and a right click open the context menu.
    norva::test::chooseControlScheme(Installation, norva::config::EControlScheme::Classic);
    // A window that leaves room beside the map for a further sidebar column: the trade widget still
    // opens in the one column at the right edge, which it shares with the other widgets.
    norva::test::placeWindow(Installation, QRect(0, 0, 1280, 800));
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    QImage Picture;
    const QRect MapArea = norva::test::waitForWorldMap(Window, Picture);
    ASSERT_FALSE(MapArea.isEmpty()) << Client.logOfThisRun().toStdString();
    const auto fieldCentre = [&MapArea](int X, int Y) { return norva::test::mapFieldCentre(MapArea, X, Y); };
    const QPoint Sword = fieldCentre(101, 100);
    const QPoint Partner = fieldCentre(97, 106);
    EXPECT_TRUE(findSlots(Picture, TradeSlotSize, 200, true).empty());
    // The map's first updates settle before the menu is looked for beside the sword.
    Picture = norva::test::waitForStillPicture(Window, MapArea, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Picture.isNull()) << "the map did not hold still";

    // The sword's menu: Look, Inspect, Cyclopedia, Use and Browse Field, a separator, Report
    // Coordinate, a separator, then Trade. Rows are 18 pixels high and separators 6, below a margin
    // of 5 from the pointer.
    constexpr int TradeRowOffset = 5 + 6 * 18 + 2 * 6 + 18 / 2;
    const QRect MenuArea(Sword, QSize(120, TradeRowOffset + 18));
    ASSERT_TRUE(Window.clickWithKeys(Sword, 3, {QStringLiteral("ctrl")}));
    // The menu opens on the next turn and draws with the next frame.
    const QImage WithMenu =
        norva::test::waitForSettledChange(Window, Picture, MenuArea, 0.3, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(WithMenu.isNull()) << "the context menu did not show\n" << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.click(Sword + QPoint(30, TradeRowOffset), 1));
    // The menu closes as the crosshair takes the pointer.
    ASSERT_FALSE(norva::test::waitForSettledChange(Window, WithMenu, MenuArea, 0.3, ScreenTimeoutMilliseconds).isNull())
        << "the context menu did not close\n"
        << Client.logOfThisRun().toStdString();
    // The crosshair picks the other character.
    ASSERT_TRUE(Window.click(Partner, 1));
    const bool Requested = waitFor([&] { return World.worldOutput().contains(QStringLiteral("client trade offer")); },
                                   ScreenTimeoutMilliseconds);
    ASSERT_TRUE(Requested) << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_TRUE(World.worldOutput().contains(QStringLiteral("client trade offer 101,100,7 type 107 to 268435712")))
        << World.worldOutput().toStdString();

    // The server's answer opens the trade widget with one object drawn on each side.
    std::vector<QPoint> Slots;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            Slots = findSlots(Picture, TradeSlotSize, 200, true);
            return Slots.size() >= 2;
        },
        ScreenTimeoutMilliseconds))
        << "trade slots " << Slots.size() << "\n"
        << Client.logOfThisRun().toStdString();
    Picture.save(QStringLiteral("playertrade-program.png"));
    for (const QPoint& Slot : Slots)
    {
        EXPECT_GE(Slot.x(), Picture.width() - norva::test::RightSidebarColumnWidth)
            << "a trade slot at " << Slot.x() << " lies outside the right column";
    }

    // Reject, the second of the buttons below the offers (60 pixels wide, 4 apart, 20 high),
    // reaches the server, whose close removes the widget.
    const QPoint OwnSlot = Slots.front();
    ASSERT_TRUE(Window.click(OwnSlot + QPoint(64 + 30, TradeSlotSize + 4 + 10), 1));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("client trade reject")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    EXPECT_TRUE(waitFor([&] { return findSlots(Window.screenshot(), TradeSlotSize, 200, true).empty(); },
                        ScreenTimeoutMilliseconds));

    ASSERT_TRUE(Client.quit());
}

} // namespace
