// The real program in the local world with lens help switched on by its default key: the box that
// explains the creature the pointer rests on on the map shows beside its field, and goes when the
// pointer leaves the map for a sidebar widget, as it goes for a field without help; the creature's
// highlight ends with it. Input goes through the X server; what shows is read from pictures of the
// window.
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QColor>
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

    // The box is told by its caption's red, drawn over the map: the map beside it changes on its
    // own as the clouds drift over it with the clock, the caption does not.
    const QColor CaptionRed(QStringLiteral("#F75F5F"));
    const auto captionShare = [&](const QImage& Image) { return norva::test::shareNear(Image, InTheBox, CaptionRed); };

    ASSERT_TRUE(Window.moveMouse(Trader));
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull();
        },
        LensScreenTimeoutMilliseconds));
    ASSERT_EQ(captionShare(Picture), 0.0) << "red beside the trader before lens help is on";

    ASSERT_TRUE(Window.pressKeys({QStringLiteral("ctrl+h")}));
    EXPECT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && captionShare(Picture) > 0.03;
        },
        LensScreenTimeoutMilliseconds))
        << "no box beside the trader " << Client.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("lens-help-creature.png"));
    ASSERT_GT(captionShare(Picture), 0.03);
    // The trader under the pointer is highlighted: her field is framed.
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && norva::test::mapFieldFramed(Picture, Trader, FieldSize);
        },
        LensScreenTimeoutMilliseconds))
        << "the trader's field is not framed";

    // The pointer glides off the map to the sidebar; the box beside the trader goes, and her
    // highlight ends with it: her field loses its frame.
    for (int Step = 1; Step <= 10; ++Step)
    {
        ASSERT_TRUE(Window.moveMouse(Trader + (Sidebar - Trader) * Step / 10));
    }
    EXPECT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && captionShare(Picture) == 0.0 &&
                   !norva::test::mapFieldFramed(Picture, Trader, FieldSize);
        },
        LensScreenTimeoutMilliseconds))
        << "the box stayed: " << captionShare(Picture) << " of it shows the caption's red; field framed "
        << norva::test::mapFieldFramed(Picture, Trader, FieldSize);
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("lens-help-left-the-map.png"));

    // A key ends lens help; the program goes on as before.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Escape")}));
    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
