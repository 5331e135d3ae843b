// The window driver finds a window by its process, types into it and presses keys through the X
// server, and reads what the window shows. The window is this test's own.
#include "support/windowdriver.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/programscreen.h"

#include <QApplication>
#include <QPainter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using norva::test::TWindowDriver;

TEST(WindowDriver, FindsTypesPressesKeysAndReadsTheWindow)
{
    norva::test::requireDisplay();
    QLineEdit Edit;
    Edit.setWindowTitle(QStringLiteral("window driver"));
    QPalette Palette = Edit.palette();
    Palette.setColor(QPalette::Base, QColor(20, 160, 40));
    Edit.setPalette(Palette);
    Edit.resize(320, 60);
    Edit.show();

    TWindowDriver Driver;
    ASSERT_TRUE(
        norva::test::waitWithEvents([&] { return Driver.findWindowOf(QCoreApplication::applicationPid(), 200); }));
    EXPECT_EQ(Driver.window(), Edit.winId());

    ASSERT_TRUE(Driver.focus());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Edit.hasFocus(); }));
    ASSERT_TRUE(Driver.type(QStringLiteral("Knight 7")));
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return Edit.text() == QStringLiteral("Knight 7"); }))
        << Edit.text().toStdString();
    ASSERT_TRUE(Driver.pressKeys({QStringLiteral("BackSpace"), QStringLiteral("Home"), QStringLiteral("x")}));
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return Edit.text() == QStringLiteral("xKnight "); }))
        << Edit.text().toStdString();

    const QImage Shot = Driver.screenshot();
    ASSERT_EQ(Shot.size(), Edit.size());
    EXPECT_EQ(Shot.pixelColor(Shot.width() - 10, Shot.height() / 2), QColor(20, 160, 40));

    // A new size reaches the window, and the picture follows it.
    ASSERT_TRUE(Driver.resize(QSize(410, 90)));
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return Edit.size() == QSize(410, 90); }))
        << Edit.width() << "x" << Edit.height();
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return Driver.screenshot().size() == QSize(410, 90); }));
}

TEST(WindowDriver, ClicksAtAPlaceOfTheWindow)
{
    norva::test::requireDisplay();
    QWidget Window;
    Window.resize(300, 100);
    QPushButton Left(QStringLiteral("left"), &Window);
    Left.setGeometry(0, 0, 150, 100);
    QPushButton Right(QStringLiteral("right"), &Window);
    Right.setGeometry(150, 0, 150, 100);
    int LeftClicks = 0;
    int RightClicks = 0;
    QObject::connect(&Left, &QPushButton::clicked, [&] { ++LeftClicks; });
    QObject::connect(&Right, &QPushButton::clicked, [&] { ++RightClicks; });
    Window.show();

    TWindowDriver Driver;
    ASSERT_TRUE(
        norva::test::waitWithEvents([&] { return Driver.findWindowOf(QCoreApplication::applicationPid(), 200); }));
    ASSERT_TRUE(Driver.click(QPoint(225, 50)));
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return RightClicks == 1; }));
    EXPECT_EQ(LeftClicks, 0);
}

TEST(WindowDriver, FindsNoWindowOfAProcessWithoutOne)
{
    TWindowDriver Driver;
    EXPECT_FALSE(Driver.findWindowOf(1, 300));
    EXPECT_TRUE(Driver.screenshot().isNull());
    EXPECT_FALSE(Driver.focus());
}

// The program tests and the soak find the world map in a picture of the game screen. A line of
// white text across the map (a loot message at 800x600, where the map is narrow) must not part it,
// while the dark line under the bars does.
TEST(WorldMapArea, SpansTheMapAcrossALineOfTextButNotTheBarsAbove)
{
    QImage Screen(800, 600, QImage::Format_RGB32);
    Screen.fill(Qt::black);
    QPainter Painter(&Screen);
    Painter.fillRect(QRect(16, 2, 594, 16), QColor(200, 40, 40));
    const QRect Map(122, 24, 450, 382);
    for (int Y = Map.top(); Y < Map.bottom(); Y += 32)
    {
        for (int X = Map.left(); X < Map.right(); X += 32)
        {
            const bool Odd = ((X - Map.left()) / 32 + (Y - Map.top()) / 32) % 2 == 1;
            Painter.fillRect(QRect(X, Y, 32, 32) & Map, Odd ? QColor(200, 180, 80) : QColor(110, 190, 70));
        }
    }
    Painter.fillRect(QRect(160, 146, 310, 8), Qt::white);
    Painter.end();

    const QRect Found = norva::test::worldMapArea(Screen);
    EXPECT_LE(std::abs(Found.top() - Map.top()), 2) << Found.top();
    EXPECT_LE(std::abs(Found.bottom() - Map.bottom()), 2) << Found.bottom();
    EXPECT_LE(std::abs(Found.left() - Map.left()), 2) << Found.left();
    EXPECT_LE(std::abs(Found.right() - Map.right()), 2) << Found.right();
}

// A map squeezed by sidebar columns is found only where the caller allows a map of its size.
TEST(WorldMapArea, FindsASqueezedMapOnlyWhereSoSmallAMapIsAllowed)
{
    QImage Screen(800, 600, QImage::Format_RGB32);
    Screen.fill(Qt::black);
    QPainter Painter(&Screen);
    const QRect Map(50, 130, 210, 180);
    for (int Y = Map.top(); Y < Map.bottom(); Y += 14)
    {
        for (int X = Map.left(); X < Map.right(); X += 14)
        {
            const bool Odd = ((X - Map.left()) / 14 + (Y - Map.top()) / 14) % 2 == 1;
            Painter.fillRect(QRect(X, Y, 14, 14) & Map, Odd ? QColor(200, 180, 80) : QColor(110, 190, 70));
        }
    }
    Painter.end();

    EXPECT_TRUE(norva::test::worldMapArea(Screen).isEmpty());
    const QRect Found = norva::test::worldMapArea(Screen, QSize(160, 120));
    EXPECT_LE(std::abs(Found.left() - Map.left()), 2) << Found.left();
    EXPECT_LE(std::abs(Found.top() - Map.top()), 2) << Found.top();
    EXPECT_LE(std::abs(Found.right() - Map.right()), 2) << Found.right();
    EXPECT_LE(std::abs(Found.bottom() - Map.bottom()), 2) << Found.bottom();
}

} // namespace
