// The real program in the local world shows the character's primary battle list in the right
// column, as its default layout asks: a row with a full hit point bar for each creature in view.
// The Ctrl+B hotkey closes and reopens the list, and a left click on the monster's row makes the
// local world's game server receive the attack on it.
// Input goes through the X server; what happened is read from screenshots and from what the
// game server printed.
#include "config/clientoptions.h"
#include "config/controlscheme.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programsignin.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{

using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
// The sidebar column at the window's right edge.
constexpr int ColumnWidth = 200;
// A full hit point bar of a battle-list row is 164 pixels wide.
constexpr int MinimumBarLength = 120;
// The local world's monster, the first of its creatures.
constexpr unsigned SlimeId = 0x40000001;
const QColor FullHealth(0, 192, 0);

bool isNear(const QColor& Pixel, const QColor& Color)
{
    return std::abs(Pixel.red() - Color.red()) <= 6 && std::abs(Pixel.green() - Color.green()) <= 6 &&
           std::abs(Pixel.blue() - Color.blue()) <= 6;
}

// The top rows of the full hit point bars in the column, top to bottom, and their horizontal centre.
std::vector<QPoint> fullHealthBars(const QImage& Image)
{
    std::vector<QPoint> Bars;
    const QRect Column = QRect(Image.width() - ColumnWidth, 0, ColumnWidth, Image.height()).intersected(Image.rect());
    bool InBar = false;
    for (int Y = Column.top(); Y <= Column.bottom(); ++Y)
    {
        int Count = 0;
        int Sum = 0;
        for (int X = Column.left(); X <= Column.right(); ++X)
        {
            if (isNear(Image.pixelColor(X, Y), FullHealth))
            {
                ++Count;
                Sum += X;
            }
        }
        const bool Bar = Count >= MinimumBarLength;
        if (Bar && !InBar)
        {
            Bars.emplace_back(Sum / Count, Y);
        }
        InBar = Bar;
    }
    return Bars;
}

using BattleListInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(BattleListInTheProgram, TheListShowsTheCreaturesInViewAndAClickAttacksTheMonster)
{
    // The classic mouse scheme: a left click on a battle-list row attacks.
    norva::test::chooseControlScheme(Installation, norva::config::EControlScheme::Classic);

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();

    // One step east brings the monster on (108, 100, 7) into view beside the trader on (98, 104, 7).
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Right")}));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("client step east")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    QImage Picture;
    std::vector<QPoint> Bars;
    const auto barsBecome = [&](std::size_t Count)
    {
        return waitFor(
            [&]
            {
                Picture = Window.screenshot();
                Bars = Picture.isNull() ? std::vector<QPoint>{} : fullHealthBars(Picture);
                return Bars.size() == Count;
            },
            ScreenTimeoutMilliseconds);
    };
    // The trading partner, the trader and the monster.
    constexpr std::size_t CreaturesInView = 3;
    ASSERT_TRUE(barsBecome(CreaturesInView)) << Bars.size() << " bars " << Client.logOfThisRun().toStdString();

    // The hotkey closes the list and opens it again.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("ctrl+b")}));
    ASSERT_TRUE(barsBecome(0)) << Bars.size() << " bars after closing";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("ctrl+b")}));
    const bool Shown = barsBecome(CreaturesInView);
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/battle-list-in-game.png");
    }
    ASSERT_TRUE(Shown) << Bars.size() << " bars " << Client.logOfThisRun().toStdString();

    // The oldest entries first: the partner and the trader were in view from the start, the monster
    // came with the step. A left click on the monster's row, above its bar, attacks it.
    ASSERT_TRUE(Window.click(Bars.back() - QPoint(0, 8), 1));
    ASSERT_TRUE(
        waitFor([&] { return World.worldOutput().contains(QStringLiteral("client attacks creature %1").arg(SlimeId)); },
                ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("client attacks creature %1").arg(SlimeId + 1)));

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
