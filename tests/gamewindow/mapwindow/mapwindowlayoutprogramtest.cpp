// What a player sees first in the real program: at the smallest window size, a laptop's and a
// full-HD screen's, the map window shows all 15 x 11 fields round the character, with the
// character's field in the middle, zoomed to fill the room the sidebars, the action bars and the
// chat console leave, and it takes the largest share of the window. The console's height, which
// the player sets by dragging its top edge, is there again after a quit and a new login.
#include "config/clientoptions.h"
#include "config/clientwindowoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/buildpaths.h"
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace
{

using norva::test::waitFor;

constexpr int LayoutTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;

// The console's top edge as the game screen draws it: a black bar in a grey frame, 5 rows high.
const QColor ConsoleEdgeFrame{QStringLiteral("#707070")};
const QColor ConsoleEdgeInside{QStringLiteral("#000000")};

// The first row below Top in column X where the console's edge begins; -1 when there is none.
int consoleEdgeRow(const QImage& Picture, int X, int Top)
{
    for (int Y = std::max(0, Top); Y + 4 < Picture.height(); ++Y)
    {
        if (norva::test::isNear(Picture.pixelColor(X, Y), ConsoleEdgeFrame) &&
            norva::test::isNear(Picture.pixelColor(X, Y + 2), ConsoleEdgeInside) &&
            norva::test::isNear(Picture.pixelColor(X, Y + 4), ConsoleEdgeFrame))
        {
            return Y;
        }
    }
    return -1;
}

class MapWindowLayoutInTheProgram : public norva::test::TProgramInLocalWorldTest
{
protected:
    // A world larger than the view round the start, so that all 15 x 11 fields show ground.
    void prepareWorld()
    {
        QFile Example(QStringLiteral(NORVA_BINARY_DIR "/tests/support/gameserver/localworld/example-world.json"));
        ASSERT_TRUE(Example.open(QIODevice::ReadOnly));
        QJsonObject Description = QJsonDocument::fromJson(Example.readAll()).object();
        QJsonObject Map = Description.value(QStringLiteral("map")).toObject();
        Map.insert(QStringLiteral("origin"), QJsonObject{{"x", 90}, {"y", 94}, {"z", 7}});
        Map.insert(QStringLiteral("width"), 24);
        Map.insert(QStringLiteral("height"), 16);
        Description.insert(QStringLiteral("map"), Map);
        const QString WorldFile = Installation.basePath() + QStringLiteral("/wide-world.json");
        QFile Out(WorldFile);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        Out.write(QJsonDocument(Description).toJson());
        Out.close();
        World.setExtraWorldArguments({QStringLiteral("--world"), WorldFile});
    }

    // The player's options of a first start with the window at Size. The status bar stays off the
    // map's edge rows that the test measures.
    void prepareWindow(const QSize& Size)
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::TClientWindowOptions WindowOptions;
        WindowOptions.geometry = QRect(QPoint(0, 0), Size);
        Options.setClientWindowOptions(WindowOptions);
        Options.setIntOption(norva::config::EClientOption::mapWindowHeight, 352);
        Options.setBoolOption(norva::config::EClientOption::statusBarEnabled, false);
        Options.save();
    }

    // The map's area once two pictures in a row show it alike; empty when it does not settle.
    QRect settledWorldMap(QImage& Picture)
    {
        QRect Before;
        QRect Area;
        waitFor(
            [&]
            {
                Before = Area;
                Picture = Window.screenshot();
                Area = Picture.isNull() ? QRect() : norva::test::worldMapArea(Picture);
                return !Area.isEmpty() && Area == Before && Area.height() >= 8 * 16;
            },
            LayoutTimeoutMilliseconds);
        return Area == Before ? Area : QRect();
    }
};

TEST_F(MapWindowLayoutInTheProgram, TheMapShowsAllFieldsRoundTheCharacterAndTakesTheLargestShareAtEachSize)
{
    prepareWorld();
    int Entries = 0;
    for (const QSize Size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)})
    {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(Size.width()).arg(Size.height()).toStdString());
        prepareWindow(Size);
        QString Problem;
        if (Entries == 0)
        {
            Problem = enterWorld();
        }
        else
        {
            Problem = norva::test::startProgramAtStartScreen(Client, Window);
            if (Problem.isEmpty())
            {
                Problem = norva::test::signInAndEnterWorld(Client, Window, World, LayoutTimeoutMilliseconds, Entries);
            }
        }
        ++Entries;
        if (!Problem.isEmpty())
        {
            norva::test::saveScreenshotWhenAsked(
                Window.screenshot(), QStringLiteral("no-world-%1x%2.png").arg(Size.width()).arg(Size.height()));
        }
        ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

        QImage Picture;
        const QRect Map = settledWorldMap(Picture);
        norva::test::saveScreenshotWhenAsked(
            Picture, QStringLiteral("map-layout-%1x%2.png").arg(Size.width()).arg(Size.height()));
        ASSERT_EQ(Picture.size(), Size);
        ASSERT_FALSE(Map.isEmpty()) << Client.logOfThisRun().toStdString();

        // All 15 x 11 fields, each square: the view keeps the map's proportions.
        const double Field = Map.height() / 11.0;
        EXPECT_NEAR(Map.width() / Field, 15.0, 0.25) << Map.width() << " x " << Map.height();
        EXPECT_GE(Field, 16.0) << "never below half the map's own size";
        // The character's outfit on the middle field, ground round it.
        const QPoint Middle = Map.center();
        const QRect PlayerSquare(Middle - QPoint(int(Field / 4), int(Field / 4)),
                                 QSize(int(Field / 2), int(Field / 2)));
        EXPECT_LT(norva::test::shareOfGround(Picture, PlayerSquare), 0.3) << "the character stands in the middle";
        const QRect WestOfPlayer = PlayerSquare.translated(int(-2 * Field), 0);
        EXPECT_GT(norva::test::shareOfGround(Picture, WestOfPlayer), 0.8) << "ground two fields west";
        // The largest share of the window: more than the console, the sidebars and the bars together
        // leave for any one of them.
        const double Share = double(Map.width()) * Map.height() / (double(Size.width()) * Size.height());
        EXPECT_GT(Share, 0.4) << Map.width() << " x " << Map.height();
        // The console starts a few lines above its minimum height, below the map.
        const int Edge = consoleEdgeRow(Picture, Middle.x(), Map.bottom());
        ASSERT_GT(Edge, 0);
        const int ConsoleHeight = Size.height() - Edge - 5;
        EXPECT_GT(ConsoleHeight, 90 + 20) << "a few lines above the minimum";
        EXPECT_LT(ConsoleHeight, 90 + 80);

        ASSERT_TRUE(Client.quit());
        EXPECT_EQ(Client.process().exitCode(), 0);
    }
}

TEST_F(MapWindowLayoutInTheProgram, TheConsoleKeepsTheHeightThePlayerDraggedItToAfterAQuitAndANewLogin)
{
    prepareWorld();
    prepareWindow(QSize(1280, 800));
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    QImage Picture;
    const QRect Map = settledWorldMap(Picture);
    ASSERT_FALSE(Map.isEmpty()) << Client.logOfThisRun().toStdString();
    const int X = Map.center().x();
    const int Edge = consoleEdgeRow(Picture, X, Map.bottom());
    ASSERT_GT(Edge, 0);

    // Dragged 120 pixels up: the console is that much higher, the map smaller.
    ASSERT_TRUE(Window.drag(QPoint(X, Edge + 2), QPoint(X, Edge + 2 - 120)));
    int DraggedEdge = -1;
    QRect DraggedMap;
    ASSERT_TRUE(waitFor(
        [&]
        {
            DraggedMap = settledWorldMap(Picture);
            DraggedEdge = consoleEdgeRow(Picture, X, DraggedMap.bottom());
            return std::abs(DraggedEdge - (Edge - 120)) <= 2;
        },
        LayoutTimeoutMilliseconds))
        << Edge << " to " << DraggedEdge;
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("console-dragged.png"));
    EXPECT_LT(DraggedMap.height(), Map.height());
    EXPECT_NEAR(DraggedMap.width() * 11.0 / DraggedMap.height(), 15.0, 0.25) << "all fields still show";

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);

    // A new start and login lay the game screen out as the player left it.
    QString Again = norva::test::startProgramAtStartScreen(Client, Window);
    ASSERT_TRUE(Again.isEmpty()) << Again.toStdString();
    Again = norva::test::signInAndEnterWorld(Client, Window, World, LayoutTimeoutMilliseconds, 1);
    ASSERT_TRUE(Again.isEmpty()) << Again.toStdString();
    const QRect MapAgain = settledWorldMap(Picture);
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("console-after-new-login.png"));
    ASSERT_FALSE(MapAgain.isEmpty()) << Client.logOfThisRun().toStdString();
    EXPECT_NEAR(consoleEdgeRow(Picture, X, MapAgain.bottom()), DraggedEdge, 1);
    EXPECT_EQ(MapAgain, DraggedMap);

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
