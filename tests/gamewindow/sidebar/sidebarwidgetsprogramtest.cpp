// The real program at the smallest window, 800 x 600, where the right column's panels leave little
// height and no further column fits beside the map: the VIP list, the prey widget, the quest
// tracker and the analytics selector (their hotkeys publish the button bar's toggles) and the
// trader's window open in the column's widget part, each at its minimum height at least, the part
// scrolls to show the newest and the others stay reachable; once they close again the battle list
// that made room for them grows back to its height. Widgets are found in the window's pictures by
// their resize edges, a grey bar of four rows across the column.
#include "config/clientoptions.h"
#include "config/clientwindowoptions.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
constexpr int ColumnWidth = 176;
// A widget's resize edge: this many rows of the frame's grey across most of the column.
constexpr int EdgeRows = 4;
const QColor EdgeGrey(QStringLiteral("#707070"));
// The least a widget shows: its caption (20 rows), its edge and some content.
constexpr int SmallestWidgetHeight = 20 + EdgeRows + 20;

struct TToggle
{
    const char* key;
    const char* action;
};
const std::vector<TToggle> Toggles = {
    {"F5", "ToggleVipWidget"},
    {"F6", "TogglePreyWidget"},
    {"F7", "ToggleQuestTrackerWidget"},
    {"F8", "ToggleAnalyticsSelectorWidget"},
};

QRect column(const QImage& Picture)
{
    return QRect(Picture.width() - ColumnWidth, 0, ColumnWidth, Picture.height());
}

bool isEdgeRow(const QImage& Picture, int Y)
{
    const QRect Column = column(Picture);
    int Grey = 0;
    for (int X = Column.left() + 8; X < Column.right() - 8; ++X)
    {
        Grey += norva::test::isNear(Picture.pixelColor(X, Y), EdgeGrey);
    }
    return Grey >= Column.width() - 20;
}

// The first row of each widget edge in the column, top to bottom.
std::vector<int> widgetEdges(const QImage& Picture)
{
    std::vector<int> Edges;
    for (int Y = 0; Y + EdgeRows <= Picture.height(); ++Y)
    {
        bool Edge = true;
        for (int Row = 0; Row < EdgeRows && Edge; ++Row)
        {
            Edge = isEdgeRow(Picture, Y + Row);
        }
        if (Edge && (Y + EdgeRows == Picture.height() || !isEdgeRow(Picture, Y + EdgeRows)))
        {
            Edges.push_back(Y);
            Y += EdgeRows;
        }
    }
    return Edges;
}

QString describe(const std::vector<int>& Edges)
{
    QStringList Texts;
    for (const int Edge : Edges)
    {
        Texts << QString::number(Edge);
    }
    return Texts.join(QLatin1Char(' '));
}

class SidebarWidgetsInTheProgram : public norva::test::TProgramInLocalWorldTest
{
protected:
    void prepareOptions()
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::TClientWindowOptions WindowOptions;
        WindowOptions.geometry = QRect(0, 0, 800, 600);
        Options.setClientWindowOptions(WindowOptions);
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        for (const TToggle& Toggle : Toggles)
        {
            norva::test::bindKeyInEveryPreset(Hotkeys, QString::fromLatin1(Toggle.key),
                                              QString::fromLatin1(Toggle.action));
        }
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    // The picture once the column holds still after a step.
    QImage stillColumn()
    {
        const QImage Picture = Window.screenshot();
        return norva::test::waitForStillPicture(Window, column(Picture), ScreenTimeoutMilliseconds);
    }

    // Presses Key and waits until the column shows Count widget edges more than Before did.
    bool pressAndWaitForEdges(const QString& Key, std::size_t Count, QImage& Picture)
    {
        if (!Window.pressKeys({Key}))
        {
            return false;
        }
        return waitFor(
            [&]
            {
                Picture = Window.screenshot();
                return !Picture.isNull() && widgetEdges(Picture).size() == Count;
            },
            ScreenTimeoutMilliseconds);
    }
};

TEST_F(SidebarWidgetsInTheProgram, AtTheSmallestWindowEveryOpenedWidgetKeepsItsMinimumAndTheBattleListGrowsBack)
{
    prepareOptions();
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // The battle list of a new character stands in the column under the panels.
    QImage Picture;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && norva::test::showsGameScreen(Picture) && widgetEdges(Picture).size() == 1;
        },
        ScreenTimeoutMilliseconds))
        << describe(widgetEdges(Picture)).toStdString() << Client.logOfThisRun().toStdString();
    Picture = stillColumn();
    ASSERT_FALSE(Picture.isNull());
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("sidebar-800x600-battle-list.png"));
    const std::vector<int> AtStart = widgetEdges(Picture);
    ASSERT_EQ(AtStart.size(), 1u) << describe(AtStart).toStdString();
    const int BattleListEdge = AtStart.front();

    // Each widget opened from its toggle shows in the column, the newest at the bottom of the
    // widget part; none is squeezed below what a widget needs to show anything.
    ASSERT_TRUE(Window.focus());
    for (const TToggle& Toggle : Toggles)
    {
        const QImage Before = stillColumn();
        ASSERT_TRUE(Window.pressKeys({QString::fromLatin1(Toggle.key)}));
        Picture = norva::test::waitForSettledChange(Window, Before, column(Before), 0.002, ScreenTimeoutMilliseconds);
        ASSERT_FALSE(Picture.isNull()) << Toggle.action << " " << Client.logOfThisRun().toStdString();
        const std::vector<int> Edges = widgetEdges(Picture);
        ASSERT_GE(Edges.size(), 2u) << Toggle.action << ": " << describe(Edges).toStdString();
        for (std::size_t Index = 1; Index < Edges.size(); ++Index)
        {
            EXPECT_GE(Edges[Index] - Edges[Index - 1], SmallestWidgetHeight)
                << Toggle.action << ": " << describe(Edges).toStdString();
        }
    }

    // The trader's window, opened by the trader's offer, shows in the column too.
    const QImage BeforeTrade = stillColumn();
    QPoint Field(-1, -1);
    ASSERT_TRUE(waitFor(
        [&]
        {
            Field = norva::test::chatFieldCentre(Window.screenshot());
            return Field.x() >= 0;
        },
        ScreenTimeoutMilliseconds));
    ASSERT_TRUE(Window.click(Field));
    ASSERT_TRUE(Window.type(QStringLiteral("trade")));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("client says \"trade\"")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    Picture =
        norva::test::waitForSettledChange(Window, BeforeTrade, column(BeforeTrade), 0.002, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Picture.isNull()) << Client.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("sidebar-800x600-widgets.png"));
    const std::vector<int> WithTrader = widgetEdges(Picture);
    ASSERT_GE(WithTrader.size(), 2u) << describe(WithTrader).toStdString();
    for (std::size_t Index = 1; Index < WithTrader.size(); ++Index)
    {
        EXPECT_GE(WithTrader[Index] - WithTrader[Index - 1], SmallestWidgetHeight)
            << describe(WithTrader).toStdString();
    }

    // The widget part scrolls: the wheel over it brings the widgets above into view.
    const QPoint OverWidgets(Picture.width() - ColumnWidth / 2, WithTrader.back() - SmallestWidgetHeight / 2);
    ASSERT_TRUE(Window.scroll(OverWidgets, -10));
    const QImage Scrolled =
        norva::test::waitForSettledChange(Window, Picture, column(Picture), 0.002, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Scrolled.isNull()) << "the widgets did not scroll";
    ASSERT_TRUE(Window.scroll(OverWidgets, 10));

    // The toggles close the four widgets again: the battle list takes its height back.
    for (const TToggle& Toggle : Toggles)
    {
        ASSERT_TRUE(Window.pressKeys({QString::fromLatin1(Toggle.key)}));
    }
    ASSERT_TRUE(Window.scroll(OverWidgets, -10));
    EXPECT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            const std::vector<int> Edges = widgetEdges(Picture);
            return !Edges.empty() && Edges.front() == BattleListEdge;
        },
        ScreenTimeoutMilliseconds))
        << "battle list edge at " << BattleListEdge << " before, now " << describe(widgetEdges(Picture)).toStdString();
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("sidebar-800x600-after-closing.png"));

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
