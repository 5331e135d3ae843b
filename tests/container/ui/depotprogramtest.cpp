// The supply stash in the real program against the local world: using the supply stash on the map
// opens the stash dialog with the stowed objects the server sent (read from a screenshot: the
// dialog's grey panel stands over the map, and the war axe's sprite colour shows on it), and a
// sword dragged from the map onto the supply stash reaches the server as a move onto the stash,
// which stows it.
#include "config/clientoptions.h"
#include "config/controlscheme.h"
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
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{

using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
// The right sidebar column, which shows the axe the character holds.
constexpr int SidebarColumnWidth = 200;
// The war axe's sprite (the first sheet starts at sprite 1; the axe is its 38th).
const QColor AxeColour = norva::test::assetgen::spriteFill(38);

int pixelsNear(const QImage& Image, const QRect& Area, const QColor& Colour)
{
    int Count = 0;
    const QRect Inside = Area.intersected(Image.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    {
        for (int X = Inside.left(); X <= Inside.right(); ++X)
        {
            const QColor Pixel = Image.pixelColor(X, Y);
            Count += std::abs(Pixel.red() - Colour.red()) <= 8 && std::abs(Pixel.green() - Colour.green()) <= 8 &&
                     std::abs(Pixel.blue() - Colour.blue()) <= 8;
        }
    }
    return Count;
}

// The share of the area in the neutral greys of a dialog's panel. The map's generated sprites are
// saturated at every light level, so only a dialog shows these; the axe's colour alone is not
// enough, because the market board's sprite is within the colour tolerance of the axe's and lies
// in the dialog's area once the character stands at the stash, where it shows as soon as the
// ambient light makes it bright enough.
double dialogPanelShare(const QImage& Image, const QRect& Area)
{
    const QRect Inside = Area.intersected(Image.rect());
    if (Inside.isEmpty())
    {
        return 0;
    }
    int Count = 0;
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    {
        for (int X = Inside.left(); X <= Inside.right(); ++X)
        {
            const QColor Pixel = Image.pixelColor(X, Y);
            const int Highest = std::max({Pixel.red(), Pixel.green(), Pixel.blue()});
            const int Lowest = std::min({Pixel.red(), Pixel.green(), Pixel.blue()});
            Count += Highest - Lowest <= 3 && Lowest >= 30 && Highest <= 110;
        }
    }
    return double(Count) / (double(Inside.width()) * Inside.height());
}

QRect besideTheSidebar(const QImage& Image)
{
    return QRect(0, 0, Image.width() - SidebarColumnWidth, Image.height());
}

// Where the stash dialog, centred in the window, lies: its panel covers the map there.
QRect dialogArea(const QImage& Image)
{
    constexpr int HalfWidth = 190;
    constexpr int HalfHeight = 165;
    const QPoint Centre = Image.rect().center();
    return QRect(Centre.x() - HalfWidth, Centre.y() - HalfHeight, 2 * HalfWidth, 2 * HalfHeight);
}

using DepotInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(DepotInTheProgram, UsingTheSupplyStashShowsItsObjectsAndADropOntoItStowsTheObject)
{
    // The classic mouse scheme: a right click uses an object, a left drag moves it.
    norva::test::chooseControlScheme(Installation, norva::config::EControlScheme::Classic);
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    QImage Map;
    const QRect MapArea = norva::test::waitForWorldMap(Window, Map);
    ASSERT_FALSE(MapArea.isEmpty()) << Client.logOfThisRun().toStdString();
    const auto fieldCentre = [&MapArea](int X, int Y) { return norva::test::mapFieldCentre(MapArea, X, Y); };
    // The world shows the supply stash (a large object) once the character is in; let it draw.
    const QImage Drawn = norva::test::waitForStillPicture(Window, besideTheSidebar(Map), ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Drawn.isNull()) << "the map did not hold still";
    const double PanelBefore = dialogPanelShare(Drawn, dialogArea(Drawn));
    ASSERT_LT(PanelBefore, 0.1) << "the map's middle shows a dialog's greys before any dialog opened";

    // A right click uses the supply stash a few fields away: the character walks beside it, and
    // the server sends the stash, which the dialog shows.
    ASSERT_TRUE(Window.click(fieldCentre(97, 100), 3));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("depot: open stash at 97,100,7")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    const QRegularExpressionMatch Arrival =
        QRegularExpression(QStringLiteral("game: arrived at (\\d+),(\\d+),7 beside the object at 97,100,7"))
            .match(World.worldOutput());
    ASSERT_TRUE(Arrival.hasMatch()) << World.worldOutput().toStdString();
    // With the panel over the map's middle, the axe's colour there is the dialog's entry.
    QImage Shown;
    const bool AxeShown = waitFor(
        [&]
        {
            Shown = Window.screenshot();
            return dialogPanelShare(Shown, dialogArea(Shown)) > 0.5 &&
                   pixelsNear(Shown, dialogArea(Shown), AxeColour) > 200;
        },
        ScreenTimeoutMilliseconds);
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Shown.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/stash-dialog.png");
    }
    EXPECT_TRUE(AxeShown) << "panel share " << dialogPanelShare(Shown, dialogArea(Shown)) << ", axe pixels "
                          << pixelsNear(Shown, dialogArea(Shown), AxeColour) << " "
                          << Client.logOfThisRun().toStdString();

    // Escape closes the dialog and its shield: the map shows in the middle again.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Escape")}));
    QImage Closed;
    EXPECT_TRUE(waitFor(
        [&]
        {
            Closed = Window.screenshot();
            return dialogPanelShare(Closed, dialogArea(Closed)) < 0.1;
        },
        ScreenTimeoutMilliseconds))
        << "panel share " << dialogPanelShare(Closed, dialogArea(Closed)) << " "
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    // The sword at (101, 100, 7) dragged onto the supply stash: the server stows it. The map
    // follows the character, so a field is drawn where the field as far from the start (100, 102)
    // as it is from the character's new field was drawn before.
    const int Dx = Arrival.captured(1).toInt() - 100;
    const int Dy = Arrival.captured(2).toInt() - 102;
    ASSERT_TRUE(Window.drag(fieldCentre(101 - Dx, 100 - Dy), fieldCentre(97 - Dx, 100 - Dy), 1));
    EXPECT_TRUE(waitFor(
        [&] { return World.worldOutput().contains(QStringLiteral("depot: stowed type 107 count 1 from 101,100,7")); },
        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
