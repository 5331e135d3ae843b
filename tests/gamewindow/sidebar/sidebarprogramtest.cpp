// The real program signed in to the local world shows right column 0 with its fixed panels: the
// column is drawn beside the map, and the hit point and mana bars are full, as the local world's
// game server reports as many hit points and as much mana as the character can have. A left column
// opened with its button stands beside it and comes back at the character's next login.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
// The column and its buttons at the window's right edge.
constexpr int ColumnWidth = 200;

// The bars' colours in the hit point and mana panel.
const QColor HitpointsColour(QStringLiteral("#c83232"));
const QColor ManaColour(QStringLiteral("#3250c8"));

bool isNear(const QColor& Pixel, const QColor& Color)
{
    return std::abs(Pixel.red() - Color.red()) <= 6 && std::abs(Pixel.green() - Color.green()) <= 6 &&
           std::abs(Pixel.blue() - Color.blue()) <= 6;
}

QRect column(const QImage& Image)
{
    return QRect(Image.width() - ColumnWidth, 0, ColumnWidth, Image.height());
}

// The most pixels of one row of Area near Color: a bar's filled length, less its text.
int longestRowNear(const QImage& Image, const QRect& Area, const QColor& Color)
{
    int Longest = 0;
    const QRect Inside = Area.intersected(Image.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    {
        int Near = 0;
        for (int X = Inside.left(); X <= Inside.right(); ++X)
        {
            Near += isNear(Image.pixelColor(X, Y), Color);
        }
        Longest = std::max(Longest, Near);
    }
    return Longest;
}

int distinctColours(const QImage& Image, const QRect& Area)
{
    QSet<QRgb> Colours;
    const QRect Inside = Area.intersected(Image.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); Y += 2)
    {
        for (int X = Inside.left(); X <= Inside.right(); X += 2)
        {
            Colours.insert(Image.pixel(X, Y));
        }
    }
    return Colours.size();
}

// The border of a sidebar column: the x of the first column of pixels in [From, To) that shows
// the border's grey in most rows, or -1.
int columnBorderBetween(const QImage& Image, int From, int To)
{
    const QColor Border(QStringLiteral("#707070"));
    for (int X = std::max(0, From); X < std::min(To, Image.width()); ++X)
    {
        int Near = 0;
        for (int Y = 0; Y < Image.height(); ++Y)
        {
            Near += isNear(Image.pixelColor(X, Y), Border);
        }
        if (Near * 10 >= Image.height() * 8)
        {
            return X;
        }
    }
    return -1;
}

using SidebarInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(SidebarInTheProgram, TheRightColumnShowsThePanelsWithTheServersHitpointsAndMana)
{
    // The player's options switch the hit point and mana panel on; it starts switched off.
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        Options.setBoolOption(norva::config::EClientOption::statusPanelEnabled, true);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // A full bar is its 170 pixels less the few its centred text covers.
    constexpr int FullBar = 120;
    QImage Picture;
    const bool Shown = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && longestRowNear(Picture, column(Picture), HitpointsColour) >= FullBar &&
                   longestRowNear(Picture, column(Picture), ManaColour) >= FullBar;
        },
        ScreenTimeoutMilliseconds);
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/sidebar-panels-in-game.png");
    }
    ASSERT_FALSE(Picture.isNull());
    EXPECT_TRUE(Shown) << "hit point bar " << longestRowNear(Picture, column(Picture), HitpointsColour) << ", mana bar "
                       << longestRowNear(Picture, column(Picture), ManaColour) << " "
                       << Client.logOfThisRun().toStdString();
    // The bars stand in the column, not in the map: the map beside it shows neither colour in a row.
    const QRect Left(0, 0, Picture.width() - ColumnWidth, Picture.height());
    EXPECT_LT(longestRowNear(Picture, Left, HitpointsColour), FullBar);
    // The panels above and below the bars are drawn too: the column is far from one flat colour.
    EXPECT_GT(distinctColours(Picture, column(Picture)), 20);

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

TEST_F(SidebarInTheProgram, ALeftColumnOpenedWithItsButtonComesBackAtTheNextLogin)
{
    QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // Without a left column the window's left edge shows no column border.
    QImage Picture;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && norva::test::showsGameScreen(Picture) &&
                   distinctColours(Picture, column(Picture)) > 20;
        },
        ScreenTimeoutMilliseconds));
    ASSERT_EQ(columnBorderBetween(Picture, 0, 400), -1);

    // The "+" button at the top left, beside where the left columns go, opens one: a column of 176
    // pixels at the left edge, its border running down the window.
    // A busy machine may draw the button before its column manager answers: the click is repeated
    // until a column shows.
    QElapsedTimer SinceClick;
    ASSERT_TRUE(Window.click(QPoint(7, 7)));
    SinceClick.start();
    const bool Opened = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            if (!Picture.isNull() && columnBorderBetween(Picture, 0, 400) >= 0)
            {
                return true;
            }
            if (SinceClick.elapsed() > 3000)
            {
                Window.click(QPoint(7, 7));
                SinceClick.restart();
            }
            return false;
        },
        ScreenTimeoutMilliseconds);
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/sidebars-both-sides-in-game.png");
    }
    ASSERT_TRUE(Opened) << Client.logOfThisRun().toStdString();
    EXPECT_LE(columnBorderBetween(Picture, 0, 400), 1);
    // The right column with its panels stays where it was.
    EXPECT_GT(distinctColours(Picture, column(Picture)), 20);

    // The layout is the character's: quitting writes it, the next login brings the column back.
    ASSERT_TRUE(Client.quit());
    ASSERT_EQ(Client.process().exitCode(), 0);
    Problem = norva::test::startProgramAtStartScreen(Client, Window);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    Problem = norva::test::signInAndEnterWorld(Client, Window, World, ScreenTimeoutMilliseconds, 1);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return !Picture.isNull() && columnBorderBetween(Picture, 0, 400) >= 0;
        },
        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
