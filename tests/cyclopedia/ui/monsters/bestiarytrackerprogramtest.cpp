// The real program in the local world: a key bound to the bestiary tracker widget opens it in a
// sidebar with the races the world tracks, a right click on a race offers to stop tracking it, and
// choosing that sends the tracking request, which the game server reads with its fields. What
// happened is read from pictures of the window and from what the game server printed.
#include "config/clientoptions.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QImage>
#include <QKeySequence>
#include <QRect>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int TrackerScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString TrackerWidgetKey = QStringLiteral("alt+b");

// The tallest band of changed rows in the sidebar column at the window's right edge: a widget that
// opened there (the button that toggled it lights up higher in the same column, and the column's
// foot may redraw).
QRect newSidebarWidget(const QImage& Before, const QImage& After)
{
    const QRect Column(After.width() - 170, 0, 160, After.height());
    QRect Tallest;
    QRect Band;
    int LastChanged = -100;
    for (int Y = 0; Y < Column.height(); ++Y)
    {
        if (norva::test::changedBox(Before, After, QRect(Column.left(), Y, Column.width(), 1)).isEmpty())
        {
            continue;
        }
        // Rows a few pixels apart belong to one band: a widget as tall as its rows leaves the
        // background between its caption, rows and button as it was.
        Band = Y - LastChanged <= 12 ? Band.united(QRect(Column.left(), Y, Column.width(), 1))
                                     : QRect(Column.left(), Y, Column.width(), 1);
        LastChanged = Y;
        if (Band.height() > Tallest.height())
        {
            Tallest = Band;
        }
    }
    return Tallest;
}

// A context menu: a frame of three grey pixels round a dark fill, its rows of light text 18 pixels
// high, 2 pixels inside the frame.
const QColor ContextMenuFrame{QStringLiteral("#707070")};
const QColor ContextMenuFill{QStringLiteral("#242424")};
constexpr int ContextMenuFrameWidth = 3;
constexpr int ContextMenuMargin = ContextMenuFrameWidth + 2;
constexpr int ContextMenuRowHeight = 18;

// The box of the context menu whose top edge lies on the pointer's row, beginning or ending at the
// pointer's column (the menu opens there, or left of the pointer where the window ends), once it
// shows its frame, its fill and some light text; empty otherwise.
QRect contextMenuAt(const QImage& Picture, const QPoint& Pointer)
{
    const auto near = [](const QColor& Pixel, const QColor& Colour) { return norva::test::isWithin(Pixel, Colour, 6); };
    constexpr int Reach = 4;
    constexpr int MinimumWidth = 40;
    const int FirstTop = std::max(0, Pointer.y() - Reach);
    const int LastTop = std::min(Picture.height() - 1, Pointer.y() + Reach);
    for (int Top = FirstTop; Top <= LastTop; ++Top)
    {
        for (int X = std::max(0, Pointer.x() - 400); X < std::min(Picture.width(), Pointer.x() + 400); ++X)
        {
            if (!near(Picture.pixelColor(X, Top), ContextMenuFrame))
            {
                continue;
            }
            // A run of the frame's grey: the top edge when it is wide and reaches the pointer.
            const int Left = X;
            while (X + 1 < Picture.width() && near(Picture.pixelColor(X + 1, Top), ContextMenuFrame))
            {
                ++X;
            }
            const int Right = X;
            if (Right - Left + 1 < MinimumWidth || Left > Pointer.x() + Reach || Right < Pointer.x() - Reach)
            {
                continue;
            }
            // The left edge runs down to the bottom edge; inside the frame the fill with light text.
            int Bottom = Top;
            while (Bottom + 1 < Picture.height() && near(Picture.pixelColor(Left, Bottom + 1), ContextMenuFrame))
            {
                ++Bottom;
            }
            const QRect Box(QPoint(Left, Top), QPoint(Right, Bottom));
            const QRect Inside = Box.adjusted(ContextMenuFrameWidth, ContextMenuFrameWidth, -ContextMenuFrameWidth,
                                              -ContextMenuFrameWidth);
            if (Inside.height() < ContextMenuRowHeight ||
                !near(Picture.pixelColor(Inside.left(), Inside.top()), ContextMenuFill))
            {
                continue;
            }
            int Light = 0;
            for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
            {
                for (int InsideX = Inside.left(); InsideX <= Inside.right(); ++InsideX)
                {
                    const QColor Pixel = Picture.pixelColor(InsideX, Y);
                    Light += Pixel.red() > 160 && Pixel.green() > 160 && Pixel.blue() > 160;
                }
            }
            if (Light >= 20)
            {
                return Box;
            }
        }
    }
    return QRect();
}

// Waits for the window to change from Before and hold still; a null picture when it does not.
QImage waitForChangedStillPicture(const norva::test::TWindowDriver& Window, const QImage& Before)
{
    QImage After;
    if (!waitFor(
            [&]
            {
                After = Window.screenshot();
                return !After.isNull() && !norva::test::changedBox(Before, After, After.rect()).isEmpty();
            },
            TrackerScreenTimeoutMilliseconds))
    {
        return QImage();
    }
    return norva::test::waitForStillPicture(Window, After.rect(), TrackerScreenTimeoutMilliseconds);
}

class BestiaryTrackerInTheProgram : public norva::test::TProgramInLocalWorldTest
{
protected:
    // Binds the widget's key, enters the world and opens the widget with the key. The window
    // before and after and the widget's box in the sidebar, or a problem.
    QString openWidget(QImage& Closed, QImage& Opened, QRect& Widget)
    {
        {
            norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
                Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
            norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
            if (Hotkeys.presetNames().isEmpty())
            {
                return QStringLiteral("no hotkey presets");
            }
            norva::test::bindKeyInEveryPreset(Hotkeys, TrackerWidgetKey, QStringLiteral("ToggleBestiaryTrackerWidget"));
            Options.setHotkeyOptions(Hotkeys);
            Options.save();
        }
        const QString Problem = enterWorld();
        if (!Problem.isEmpty())
        {
            return Problem;
        }
        if (!Client.waitForLog(QStringLiteral("Player creature Local Knight"), TrackerScreenTimeoutMilliseconds) ||
            !Window.focus())
        {
            return QStringLiteral("no game screen: ") + Client.logOfThisRun();
        }
        // The world reports the character in it before the program has drawn the game screen: the
        // picture the widget is found against is one with the world map.
        QImage Drawn;
        if (norva::test::waitForWorldMap(Window, Drawn, TrackerScreenTimeoutMilliseconds).isEmpty())
        {
            return QStringLiteral("no world map shown: ") + Client.logOfThisRun();
        }
        Closed = norva::test::waitForStillPicture(Window, Window.screenshot().rect(), TrackerScreenTimeoutMilliseconds);
        if (Closed.isNull() || !Window.pressKeys({TrackerWidgetKey}))
        {
            return QStringLiteral("the window did not hold still");
        }
        // The key opens the widget in a sidebar, beside the map.
        Opened = waitForChangedStillPicture(Window, Closed);
        if (Opened.isNull())
        {
            return QStringLiteral("no widget opened ") + Client.logOfThisRun();
        }
        norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("bestiary-tracker-opened.png"));
        Widget = newSidebarWidget(Closed, Opened);
        return Widget.height() >= 40 ? QString() : QStringLiteral("no widget in the sidebar");
    }
};

TEST_F(BestiaryTrackerInTheProgram, ARaceStopsBeingTrackedFromTheWidgetsMenu)
{
    QImage Closed;
    QImage Opened;
    QRect Widget;
    const QString Problem = openWidget(Closed, Opened, Widget);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // The first race's row lies below the widget's caption; a right click opens its menu there.
    const QPoint FirstRace(Widget.left() + Widget.width() / 3, Widget.top() + 32);
    ASSERT_TRUE(Window.click(FirstRace, 3));
    QImage Menu;
    QRect MenuBox;
    const bool MenuShown = waitFor(
        [&]
        {
            Menu = Window.screenshot();
            MenuBox = Menu.isNull() ? QRect() : contextMenuAt(Menu, FirstRace);
            return !MenuBox.isEmpty();
        },
        TrackerScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Menu, QStringLiteral("bestiary-tracker-menu.png"));
    ASSERT_TRUE(MenuShown) << "no menu at the pointer " << Client.logOfThisRun().toStdString();
    // One entry: the frame holds a single row.
    EXPECT_EQ(MenuBox.height(), ContextMenuRowHeight + 2 * ContextMenuMargin) << MenuBox.height();
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("bestiary: stop tracking race")))
        << "nothing is sent before the player chooses";

    // The menu's one entry stops tracking the race.
    ASSERT_TRUE(Window.click(MenuBox.center(), 1));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("bestiary: stop tracking race ")); },
                        TrackerScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    const bool KnownRace = World.worldOutput().contains(QStringLiteral("bestiary: stop tracking race 300")) ||
                           World.worldOutput().contains(QStringLiteral("bestiary: stop tracking race 12"));
    EXPECT_TRUE(KnownRace) << World.worldOutput().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

TEST_F(BestiaryTrackerInTheProgram, ARaceOfTheWidgetOpensTheBestiaryAtThatRace)
{
    QImage Closed;
    QImage Opened;
    QRect Widget;
    const QString Problem = openWidget(Closed, Opened, Widget);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // A left click on the first race opens the cyclopedia's bestiary over the middle of the window,
    // which asks the server for the race.
    ASSERT_TRUE(Window.click(QPoint(Widget.left() + Widget.width() / 3, Widget.top() + 32), 1));
    ASSERT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(QStringLiteral("bestiary: open race 300")) ||
                   World.worldOutput().contains(QStringLiteral("bestiary: open race 12"));
        },
        TrackerScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_TRUE(World.worldOutput().contains(QStringLiteral("bestiary: open bestiary")));
    QImage Race;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Race = Window.screenshot();
            return !Race.isNull() && norva::test::shareChanged(Opened, Race, norva::test::middle(Opened)) > 0.2;
        },
        TrackerScreenTimeoutMilliseconds))
        << "no cyclopedia opened " << Client.logOfThisRun().toStdString();
    Race = norva::test::waitForStillPicture(Window, Race.rect(), TrackerScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Race, QStringLiteral("bestiary-race.png"));

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
