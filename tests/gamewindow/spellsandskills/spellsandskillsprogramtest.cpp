// The real program signed in to the local world: Alt+S opens the skills widget in a sidebar, whose
// skill rows draw their progress bars from the server's skills message and whose combat rows show
// the character's combat values, a raised one in the positive colour; a spell said in the chat
// field comes back from the server as a cooldown that the cooldown bar under the map shows.
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{

using norva::test::chatFieldCentre;
using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
// The skills widget's progress bar of a skill.
const QColor SkillBarColour(0, 192, 0);
// The cooldown bar's icons: the border of a running and of an idle cooldown.
const QColor RunningBorder(QStringLiteral("#c0c0c0"));
const QColor IdleBorder(QStringLiteral("#404040"));
constexpr int IconSize = 20;

int pixelsOf(const QImage& Image, const QColor& Colour)
{
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
    {
        for (int X = 0; X < Image.width(); ++X)
        {
            Count += Image.pixelColor(X, Y) == Colour;
        }
    }
    return Count;
}

// The picture rows of Area that cross text written in the value colour above its base (a green
// with equal red and blue) or below it (a red with equal green and blue), smoothed into the
// background: rows with at least three such pixels. Bars, drawn in pure green or red, and the odd
// smoothed pixel of other text do not count.
int textRowsOf(const QImage& Image, const QRect& Area, bool Raised)
{
    int Rows = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    {
        int Count = 0;
        for (int X = Area.left(); X <= Area.right(); ++X)
        {
            const QColor Pixel = Image.pixelColor(X, Y);
            const int Main = Raised ? Pixel.green() : Pixel.red();
            const int Other = Raised ? Pixel.red() : Pixel.green();
            Count += Main >= 90 && Other >= 12 && std::abs(Other - Pixel.blue()) <= 10 && Main * 10 >= Other * 22;
        }
        Rows += Count >= 3;
    }
    return Rows;
}

bool isIcon(const QImage& Image, int X, int Y, const QColor& Border)
{
    const int Last = IconSize - 1;
    return Image.pixelColor(X, Y) == Border && Image.pixelColor(X + Last, Y) == Border &&
           Image.pixelColor(X, Y + Last) == Border && Image.pixelColor(X + Last, Y + Last) == Border &&
           Image.pixelColor(X + IconSize / 2, Y) == Border && Image.pixelColor(X, Y + IconSize / 2) == Border;
}

struct TIcon
{
    int x;
    bool running;
};

// The cooldown bar's icons, left to right, in the lowest row of the picture that has any.
std::vector<TIcon> cooldownIcons(const QImage& Image)
{
    for (int Y = Image.height() - IconSize; Y >= 0; --Y)
    {
        std::vector<TIcon> Icons;
        for (int X = 0; X + IconSize <= Image.width(); ++X)
        {
            const bool Running = isIcon(Image, X, Y, RunningBorder);
            if (Running || isIcon(Image, X, Y, IdleBorder))
            {
                Icons.push_back({X, Running});
                X += IconSize - 1;
            }
        }
        if (Icons.size() >= 7)
        {
            return Icons;
        }
    }
    return {};
}

using SpellsAndSkillsInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(SpellsAndSkillsInTheProgram, SkillsWidgetShowsTheServersSkillsAndTheBarShowsACastSpell)
{
    // The skills widget opens in the right-hand column that the test reads.
    norva::test::placeWindow(Installation, QRect(0, 0, 1000, 800));
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // The cooldown bar shows the seven idle spell groups once the game window is up.
    QImage Picture;
    QPoint Field(-1, -1);
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            Field = chatFieldCentre(Picture);
            return Field.x() >= 0 && cooldownIcons(Picture).size() == 7;
        },
        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    // Ctrl+B closes the battle list, which leaves the skills widget the column's free height and
    // takes the list's hit point bars, drawn in the skill bars' green, off the screen. The list
    // fills in as the creatures arrive, so its bars are counted once the window holds still.
    Picture = norva::test::waitForStillPicture(Window, Picture.rect(), ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Picture.isNull()) << "the window did not hold still";
    const int GreenWithBattleList = pixelsOf(Picture, SkillBarColour);
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("ctrl+b")}));
    ASSERT_TRUE(waitFor([&] { return pixelsOf(Window.screenshot(), SkillBarColour) < GreenWithBattleList; },
                        ScreenTimeoutMilliseconds))
        << "the battle list's bars did not go";
    Picture = norva::test::waitForStillPicture(Window, Picture.rect(), ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Picture.isNull()) << "the window did not hold still";
    const int GreenBefore = pixelsOf(Picture, SkillBarColour);

    // Alt+S opens the skills widget; its eight skill rows draw their bars from the skills message.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("alt+s")}));
    const bool SkillsShown = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return pixelsOf(Picture, SkillBarColour) >= GreenBefore + 8 * 40;
        },
        ScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Picture, "skills-widget-in-game.png");
    EXPECT_TRUE(SkillsShown) << pixelsOf(Picture, SkillBarColour) << " " << Client.logOfThisRun().toStdString();

    // The combat rows lie below the skills: the wheel over the widget's lower half scrolls them in. The
    // world's character has a raised life leech chance and momentum and a lowered mana leech chance;
    // every other row there is at its base, and no row above the skills is coloured low.
    const QRect Column(Picture.width() - 176, Picture.height() / 2, 176, Picture.height() / 2);
    ASSERT_TRUE(Window.scroll(QPoint(Column.center().x(), Picture.height() - 60), 12));
    const bool CombatShown = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return textRowsOf(Picture, Column, true) >= 2 && textRowsOf(Picture, Column, false) >= 2;
        },
        ScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Picture, "skills-widget-combat-rows.png");
    EXPECT_TRUE(CombatShown) << textRowsOf(Picture, Column, true) << " " << textRowsOf(Picture, Column, false);

    // "velna tox" said in the chat field: the server starts its six-second cooldown, which shows
    // as a running icon after the seven groups.
    ASSERT_TRUE(norva::test::typeIntoChatField(Window, Field, QStringLiteral("velna tox"), ScreenTimeoutMilliseconds))
        << "the chat field did not take the line";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    std::vector<TIcon> Icons;
    const bool SpellShown = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            Icons = cooldownIcons(Picture);
            return Icons.size() >= 8 && Icons[7].running;
        },
        ScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Picture, "cooldown-bar-in-game.png");
    EXPECT_TRUE(SpellShown) << Icons.size() << " icons\n"
                            << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
