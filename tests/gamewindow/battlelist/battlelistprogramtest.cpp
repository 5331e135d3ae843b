// The real program in the local world shows the character's primary battle list in the right
// column, as its default layout asks: a row with a full hit point bar for each creature in view.
// The Ctrl+B hotkey closes and reopens the list, and a left click on the monster's row makes the
// local world's game server receive the attack on it. The creature under the pointer, on its row or
// on the map, is highlighted in both places until the pointer leaves for anything else; the
// context menu opened on it is no such leave.
// Input goes through the X server; what happened is read from screenshots and from what the
// game server printed.
#include "config/clientoptions.h"
#include "config/controlscheme.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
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
// An empty sidebar column.
const QColor SidebarBackground(36, 36, 36);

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

// The row of a battle-list entry above the top of its hit point bar.
QRect rowOf(const QPoint& Bar)
{
    return QRect(Bar.x() - 80, Bar.y() - 16, 160, 14);
}

// The highlighted creature's row is drawn on a lighter background.
bool rowHighlighted(const QImage& Image, const QPoint& Bar)
{
    return norva::test::shareNear(Image, rowOf(Bar), QColor(QStringLiteral("#505050"))) > 0.3;
}

// The middle of an action-bar button below the map: the first row under it with a run of the
// buttons' border colour as wide as a button.
std::optional<QPoint> actionButtonBelow(const QImage& Image, const QRect& MapArea)
{
    constexpr int ButtonSize = 34;
    const QColor Border(QStringLiteral("#606060"));
    for (int Y = MapArea.bottom() + 1; Y < std::min(Image.height(), MapArea.bottom() + 80); ++Y)
    {
        int Run = 0;
        for (int X = MapArea.left(); X <= MapArea.right(); ++X)
        {
            Run = norva::test::isNear(Image.pixelColor(X, Y), Border) ? Run + 1 : 0;
            if (Run == ButtonSize)
            {
                return QPoint(X - ButtonSize / 2, Y + ButtonSize / 2);
            }
        }
    }
    return std::nullopt;
}

// The full hit point bars once the window shows Count of them (as fullHealthBars), with the
// picture that shows them; the last bars seen when it does not.
std::vector<QPoint> waitForBars(const norva::test::TWindowDriver& Window, QImage& Picture, std::size_t Count)
{
    std::vector<QPoint> Bars;
    waitFor(
        [&]
        {
            Picture = Window.screenshot();
            Bars = Picture.isNull() ? std::vector<QPoint>{} : fullHealthBars(Picture);
            return Bars.size() == Count;
        },
        ScreenTimeoutMilliseconds);
    return Bars;
}

// Whether the window comes to show the creature of the row above Bar and of the field round
// FieldCentre without its highlight in either place.
testing::AssertionResult highlightEnds(const norva::test::TWindowDriver& Window, const QPoint& Bar,
                                       const QPoint& FieldCentre, int FieldSize)
{
    QImage Picture;
    if (waitFor(
            [&]
            {
                Picture = Window.screenshot();
                return !Picture.isNull() && !rowHighlighted(Picture, Bar) &&
                       !norva::test::mapFieldFramed(Picture, FieldCentre, FieldSize);
            },
            ScreenTimeoutMilliseconds))
    {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "row highlighted " << rowHighlighted(Picture, Bar) << ", field framed "
                                       << norva::test::mapFieldFramed(Picture, FieldCentre, FieldSize);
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

TEST_F(BattleListInTheProgram, TheHighlightOfTheCreatureUnderThePointerEndsWhenThePointerLeavesItsRowOrTheMap)
{
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    // The button above the right column adds an empty sidebar column beside it.
    ASSERT_TRUE(Window.screenshot().width() > ColumnWidth);
    const int Width = Window.screenshot().width();
    const QPoint EmptyColumnTop(Width - ColumnWidth - 66, 200);
    ASSERT_TRUE(Window.click(QPoint(Width - 185, 7), 1));
    QImage Picture;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && norva::test::isWithin(Picture.pixelColor(EmptyColumnTop), SidebarBackground, 3);
        },
        ScreenTimeoutMilliseconds))
        << "no empty second column";
    const QRect MapArea = norva::test::waitForWorldMap(Window, Picture);
    ASSERT_FALSE(MapArea.isEmpty()) << Client.logOfThisRun().toStdString();
    const int FieldSize = int(norva::test::mapFieldSize(MapArea));
    // The trader stands on (98, 104, 7); she and the trading partner are listed from the start.
    const QPoint TraderOnMap = norva::test::mapFieldCentre(MapArea, 98, 104);
    const std::vector<QPoint> Bars = waitForBars(Window, Picture, 2);
    ASSERT_EQ(Bars.size(), 2u) << Client.logOfThisRun().toStdString();
    ASSERT_FALSE(rowHighlighted(Picture, Bars[0]) || rowHighlighted(Picture, Bars[1]));
    ASSERT_FALSE(norva::test::mapFieldFramed(Picture, TraderOnMap, FieldSize));

    // Pointing at the trader on the map shows which row is hers.
    ASSERT_TRUE(Window.moveMouse(TraderOnMap));
    const bool Pointed = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && norva::test::mapFieldFramed(Picture, TraderOnMap, FieldSize) &&
                   rowHighlighted(Picture, Bars[0]) != rowHighlighted(Picture, Bars[1]);
        },
        ScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("battle-list-highlight.png"));
    ASSERT_TRUE(Pointed) << "the trader is not highlighted: field framed "
                         << norva::test::mapFieldFramed(Picture, TraderOnMap, FieldSize) << ", rows highlighted "
                         << rowHighlighted(Picture, Bars[0]) << rowHighlighted(Picture, Bars[1]);
    const QPoint TraderBar = rowHighlighted(Picture, Bars[0]) ? Bars[0] : Bars[1];
    const QPoint TraderRow = rowOf(TraderBar).center();

    // Where the pointer goes: the empty second sidebar column beside the list, the chat line and an
    // action-bar button.
    const QPoint EmptyColumn(Picture.width() - ColumnWidth - 66, TraderRow.y());
    const QPoint ChatLine = norva::test::chatFieldCentre(Picture);
    const std::optional<QPoint> ActionButton = actionButtonBelow(Picture, MapArea);
    ASSERT_GE(ChatLine.x(), 0);
    ASSERT_TRUE(ActionButton.has_value());

    // Small steps of the real pointer from one point to another.
    const auto glide = [&](const QPoint& From, const QPoint& To)
    {
        const int Steps = std::max(1, (std::abs(To.x() - From.x()) + std::abs(To.y() - From.y())) / 8);
        for (int Step = 1; Step <= Steps; ++Step)
        {
            if (!Window.moveMouse(From + (To - From) * Step / Steps))
            {
                return false;
            }
        }
        return true;
    };
    struct TCase
    {
        const char* leave;
        QPoint from;
        QPoint to;
        // From the row the pointer glides; from the map it jumps, as a glide would cross empty fields.
        bool glides;
    };
    const TCase Cases[] = {
        {"the row for the empty column", TraderRow, EmptyColumn, true},
        {"the row for the chat line", TraderRow, ChatLine, true},
        {"the row for the action bar", TraderRow, *ActionButton, true},
        {"the map for the empty column", TraderOnMap, EmptyColumn, false},
        {"the map for the chat line", TraderOnMap, ChatLine, false},
        {"the map for the action bar", TraderOnMap, *ActionButton, false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.leave);
        ASSERT_TRUE(Window.moveMouse(Case.from));
        ASSERT_TRUE(waitFor(
            [&]
            {
                Picture = Window.screenshot();
                return !Picture.isNull() && rowHighlighted(Picture, TraderBar) &&
                       norva::test::mapFieldFramed(Picture, TraderOnMap, FieldSize);
            },
            ScreenTimeoutMilliseconds))
            << "the trader is not highlighted";
        ASSERT_TRUE(Case.glides ? glide(Case.from, Case.to) : Window.moveMouse(Case.to));
        EXPECT_TRUE(highlightEnds(Window, TraderBar, TraderOnMap, FieldSize));
    }

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

// The pointer that moves from the creature on the map into the context menu opened on it keeps the
// creature highlighted on the map and in the list while the menu shows; once the menu has closed,
// leaving the map ends the highlight as before.
TEST_F(BattleListInTheProgram, TheCreatureStaysHighlightedWhileThePointerIsInItsContextMenu)
{
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    QImage Picture;
    const QRect MapArea = norva::test::waitForWorldMap(Window, Picture);
    ASSERT_FALSE(MapArea.isEmpty()) << Client.logOfThisRun().toStdString();
    const int FieldSize = int(norva::test::mapFieldSize(MapArea));
    const QPoint TraderOnMap = norva::test::mapFieldCentre(MapArea, 98, 104);
    const std::vector<QPoint> Bars = waitForBars(Window, Picture, 2);
    ASSERT_EQ(Bars.size(), 2u) << Client.logOfThisRun().toStdString();
    const auto highlighted = [&](const QImage& Image)
    {
        return norva::test::mapFieldFramed(Image, TraderOnMap, FieldSize) &&
               rowHighlighted(Image, Bars[0]) != rowHighlighted(Image, Bars[1]);
    };
    ASSERT_TRUE(Window.moveMouse(TraderOnMap));
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && highlighted(Picture);
        },
        ScreenTimeoutMilliseconds))
        << "the trader is not highlighted";
    const QPoint TraderBar = rowHighlighted(Picture, Bars[0]) ? Bars[0] : Bars[1];

    // The left smart-click scheme opens the context menu on a right click, right of and below the
    // pointer. Below its first entry it shows its own dark face.
    const QRect MenuFace(TraderOnMap + QPoint(8, 30), QSize(60, 24));
    const QColor MenuBackground(QStringLiteral("#242424"));
    const auto menuShown = [&](const QImage& Image)
    { return norva::test::shareNear(Image, MenuFace, MenuBackground) > 0.5; };
    ASSERT_FALSE(menuShown(Picture));
    ASSERT_TRUE(Window.click(TraderOnMap, 3));
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && menuShown(Picture);
        },
        ScreenTimeoutMilliseconds))
        << "no context menu " << Client.logOfThisRun().toStdString();
    // Small steps of the real pointer onto the menu's first entry.
    const QPoint InMenu = TraderOnMap + QPoint(40, 12);
    for (int Step = 1; Step <= 5; ++Step)
    {
        ASSERT_TRUE(Window.moveMouse(TraderOnMap + (InMenu - TraderOnMap) * Step / 5));
    }
    // The pointer rests in the menu: the trader's row and field show her highlight (the field's
    // frame is read where the menu leaves it).
    const bool Kept = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && menuShown(Picture) && rowHighlighted(Picture, TraderBar) &&
                   norva::test::mapFieldFramed(Picture, TraderOnMap, FieldSize);
        },
        ScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("battle-list-highlight-menu.png"));
    ASSERT_TRUE(Kept) << "menu shown " << menuShown(Picture) << ", row highlighted "
                      << rowHighlighted(Picture, TraderBar) << ", field framed "
                      << norva::test::mapFieldFramed(Picture, TraderOnMap, FieldSize);

    // Escape closes the menu; the pointer that then leaves the map ends the highlight.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Escape")}));
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && !menuShown(Picture);
        },
        ScreenTimeoutMilliseconds))
        << "the menu stays";
    const QPoint ChatLine = norva::test::chatFieldCentre(Picture);
    ASSERT_GE(ChatLine.x(), 0);
    ASSERT_TRUE(Window.moveMouse(ChatLine));
    EXPECT_TRUE(highlightEnds(Window, TraderBar, TraderOnMap, FieldSize));

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
