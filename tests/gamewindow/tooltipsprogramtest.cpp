// The real program in the local world with the pointer resting on the chat's "Ignore list" button:
// its tooltip shows there, and the click that opens the button's dialog under the resting pointer
// takes the tooltip away for good: it does not stay over the dialog. Once Escape closed the dialog
// the tooltip shows again, and an Escape that the game takes hides it. It moves the display's pointer.
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programwaits.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

namespace
{

using norva::test::ProgramScreenTimeoutMilliseconds;

using TooltipsInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(TooltipsInTheProgram, TheClickThatOpensAButtonsDialogLeavesNoTooltipOverIt)
{
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Window.moveMouse(QPoint(5, 5)));
    const QImage Before = norva::test::waitForStillPicture(Window, Window.screenshot().rect(),
                                                           ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(Before.isNull()) << "the window did not hold still";

    // The chat's buttons stand right-aligned above its lines, left of the right sidebar column:
    // "Ignore list" is the second, with the chat at its default height.
    const QPoint IgnoreList(Before.width() - 498, Before.height() - 122);
    // A tooltip shows within a few of its text lines above the pointer, beside it or around it.
    const QRect AboveThePointer(IgnoreList.x() - 300, IgnoreList.y() - 60, 600, 52);
    ASSERT_TRUE(Window.moveMouse(IgnoreList));
    const QImage Shown = norva::test::waitForSettledChange(Window, Before, AboveThePointer, 0.2,
                                                           ProgramScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Shown, QStringLiteral("ignore-list-tooltip.png"));
    ASSERT_FALSE(Shown.isNull()) << "no tooltip shows over the button";

    // The click opens the lists' dialog in the middle of the window, away from the tooltip's place.
    ASSERT_TRUE(Window.click(IgnoreList));
    const QImage Opened = norva::test::waitForSettledChange(Window, Shown, norva::test::middle(Shown), 0.3,
                                                            ProgramScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("ignore-list-dialog.png"));
    ASSERT_FALSE(Opened.isNull()) << "no dialog opened";
    EXPECT_LT(norva::test::shareChangedClearly(Before, Opened, AboveThePointer), 0.05)
        << "the tooltip stays over the dialog";

    // Escape closes the dialog under the resting pointer, whose tooltip shows again; the next
    // Escape is the game's, and the tooltip gives way to it too.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Escape")}));
    const QImage Again = norva::test::waitForSettledChange(Window, Opened, AboveThePointer, 0.2,
                                                           ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(Again.isNull()) << "the dialog stays, or no tooltip shows over the button";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Escape")}));
    EXPECT_TRUE(norva::test::waitFor(
        [&] { return norva::test::shareChangedClearly(Before, Window.screenshot(), AboveThePointer) < 0.05; },
        ProgramScreenTimeoutMilliseconds))
        << "the tooltip stays after the game's Escape";

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
