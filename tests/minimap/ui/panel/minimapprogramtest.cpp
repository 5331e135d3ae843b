// The real program's minimap in the local world: once the character is in the world the minimap
// panel shows the explored room around the player, a click on a field of the room walks the
// character there (the local world's game server walks the path it received), and the minimap
// follows, showing the same explored room moved by the walk. The login web service and the game
// server run as programs of their own; the click reaches the program through the X server.
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

namespace
{

using norva::test::RightSidebarColumnWidth;
using norva::test::waitFor;

// Generous: the machine may be busy building while the program starts, renders in software and
// signs in.
constexpr int ScreenTimeoutMilliseconds = 60000;

// The local world's room: floor 7, fields x 96 to 111 and y 96 to 107, walls round it and a short
// wall inside, ground everywhere else; the character enters at (100, 102), where the room's
// westmost ground column and southmost ground row lie in view and so are explored.
constexpr int RoomWest = 97;
constexpr int RoomSouth = 106;

// The minimap colour of the generated ground (colour 24 of the 216-colour cube).
const QColor ExploredGround(0, 204, 0);

// The right sidebar column, which holds the minimap panel at its top.
QRect sidebarColumn(const QImage& Shot)
{
    return QRect(Shot.width() - RightSidebarColumnWidth, 0, RightSidebarColumnWidth, Shot.height());
}

// The bounding box of the explored ground in the sidebar column: the room as the minimap shows it,
// one pixel per field at the minimap's first zoom level.
QRect exploredRoom(const QImage& Shot)
{
    QRect Room;
    const QRect Column = sidebarColumn(Shot);
    for (int Y = Column.top(); Y <= Column.bottom(); ++Y)
    {
        for (int X = Column.left(); X <= Column.right(); ++X)
        {
            if (Shot.pixelColor(X, Y) == ExploredGround)
                Room |= QRect(X, Y, 1, 1);
        }
    }
    return Room;
}

// The share of the room's pixels that show explored ground (the wall, the crosshair and things
// on the ground take the rest).
double groundShare(const QImage& Shot, const QRect& Room)
{
    int Ground = 0;
    for (int Y = Room.top(); Y <= Room.bottom(); ++Y)
        for (int X = Room.left(); X <= Room.right(); ++X)
            Ground += Shot.pixelColor(X, Y) == ExploredGround ? 1 : 0;
    return Room.isEmpty() ? 0.0 : static_cast<double>(Ground) / (Room.width() * Room.height());
}

using MinimapInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(MinimapInTheProgram, TheMinimapShowsTheExploredRoomAndAClickOnItWalksThere)
{
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // The minimap draws the room as far as the character sees it, one pixel per field, in the
    // ground's colour.
    QImage Before;
    QRect RoomBefore;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Before = Window.screenshot();
            RoomBefore = Before.isNull() ? QRect() : exploredRoom(Before);
            return RoomBefore.width() >= 10 && RoomBefore.height() >= 8;
        },
        ScreenTimeoutMilliseconds))
        << "explored room on the minimap: " << RoomBefore.width() << "x" << RoomBefore.height()
        << Client.logOfThisRun().toStdString();
    EXPECT_GT(groundShare(Before, RoomBefore), 0.8);
    // Around the room nothing is explored: the minimap stays dark there.
    const QPoint Outside = RoomBefore.topLeft() - QPoint(12, 12);
    EXPECT_EQ(Before.pixelColor(Outside), QColor(0, 0, 0)) << Outside.x() << "," << Outside.y();

    // A left click on the field (97, 102) walks the character there: the server gets a path.
    const QPoint Target(RoomBefore.left() + (97 - RoomWest), RoomBefore.bottom() - (RoomSouth - 102));
    ASSERT_TRUE(Window.click(Target));
    // Three fields west, planned at once.
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("client path W W W\n")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    ASSERT_TRUE(waitFor(
        [&] { return World.worldOutput().contains(QStringLiteral("character stands at 97,102,7 after the path")); },
        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    // The minimap follows the character three fields west: the explored room moves three pixels
    // east, and all that was explored is still drawn.
    QImage After;
    QRect RoomAfter;
    EXPECT_TRUE(waitFor(
        [&]
        {
            After = Window.screenshot();
            RoomAfter = After.isNull() ? QRect() : exploredRoom(After);
            return RoomAfter.left() == RoomBefore.left() + 3 && RoomAfter.bottom() == RoomBefore.bottom() &&
                   RoomAfter.width() >= RoomBefore.width() && RoomAfter.height() >= RoomBefore.height();
        },
        ScreenTimeoutMilliseconds))
        << "before " << RoomBefore.x() << "," << RoomBefore.y() << " after " << RoomAfter.x() << "," << RoomAfter.y()
        << " " << RoomAfter.width() << "x" << RoomAfter.height();
    EXPECT_GT(groundShare(After, RoomAfter), 0.8);
}

} // namespace
