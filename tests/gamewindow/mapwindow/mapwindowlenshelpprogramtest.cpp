// The real program in the local world with lens help switched on by its default key: the box that
// explains the creature the pointer rests on on the map shows beside its field, and goes when the
// pointer leaves the map for a sidebar widget, as it goes for a field without help. Input goes
// through the X server; what shows is read from pictures of the window.
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int LensScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;

using MapWindowLensHelpInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(MapWindowLensHelpInTheProgram, TheCreaturesBoxGoesWhenThePointerLeavesTheMapForASidebarWidget)
{
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    QImage Picture;
    const QRect MapArea = norva::test::waitForWorldMap(Window, Picture);
    ASSERT_FALSE(MapArea.isEmpty()) << Client.logOfThisRun().toStdString();
    const int FieldSize = int(norva::test::mapFieldSize(MapArea));
    // The trader stands on (98, 104, 7), left of and below the character: the box has room to
    // the right of her field, at its top, where it goes first.
    const QPoint Trader = norva::test::mapFieldCentre(MapArea, 98, 104);
    const QRect InTheBox(Trader + QPoint(FieldSize / 2 + 8, -FieldSize / 2 + 4), QSize(80, 24));
    // The minimap at the top of the right column, beside the map: a sidebar panel that stays in
    // view however the column's widgets are arranged or scrolled (a battle-list row there would
    // highlight the trader again).
    const QPoint Sidebar(Picture.width() - 120, 50);
    ASSERT_FALSE(MapArea.contains(Sidebar));

    ASSERT_TRUE(Window.moveMouse(Trader));
    const QImage Plain = norva::test::waitForStillPicture(Window, InTheBox, LensScreenTimeoutMilliseconds);
    ASSERT_FALSE(Plain.isNull()) << "the map beside the trader did not hold still";

    ASSERT_TRUE(Window.pressKeys({QStringLiteral("ctrl+h")}));
    const QImage Explained =
        norva::test::waitForSettledChange(Window, Plain, InTheBox, 0.5, LensScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Explained, QStringLiteral("lens-help-creature.png"));
    ASSERT_FALSE(Explained.isNull()) << "no box beside the trader " << Client.logOfThisRun().toStdString();

    // The pointer glides off the map to the sidebar; the map beside the trader shows again.
    for (int Step = 1; Step <= 10; ++Step)
    {
        ASSERT_TRUE(Window.moveMouse(Trader + (Sidebar - Trader) * Step / 10));
    }
    EXPECT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && norva::test::shareChanged(Plain, Picture, InTheBox) < 0.1;
        },
        LensScreenTimeoutMilliseconds))
        << "the box stayed: " << norva::test::shareChanged(Plain, Picture, InTheBox) << " of it changed";
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("lens-help-left-the-map.png"));

    // A key ends lens help; the program goes on as before.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Escape")}));
    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
