// The real program in the local world: a key bound to the loot analyser's toggle opens the widget
// in a sidebar, a key bound to attacking the next target fights the local world's slime, and the
// widget then shows the looted objects; the hunting session analyser's menu then saves the session
// as text into the installation's "log" folder. What happened is read from pictures of the window,
// from what the game server printed and from the saved file.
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

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QRect>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString ToggleKey = QStringLiteral("alt+y");
const QString AttackKey = QStringLiteral("alt+k");
const QString SessionKey = QStringLiteral("alt+j");
const QString SecureModeKey = QStringLiteral("alt+u");
// The context menu's frame and rows: the hunting session analyser's menu holds five entries and two
// separators; the text export is its fourth entry.
constexpr int MenuMargin = 5;
constexpr int MenuRowHeight = 18;
constexpr int MenuSeparatorHeight = 6;
constexpr int SessionMenuHeight = 5 * MenuRowHeight + 2 * MenuSeparatorHeight + 2 * MenuMargin;
// The foot of the loot analyser, where its looted objects stand, and how far their sprites stay above
// its lower edge when the widget shows them whole: its content's margin and resize edge make 10
// pixels; a widget cut short cuts them 4 pixels above its edge.
constexpr int FootHeight = 60;
constexpr int SpriteClearance = 7;
// The creature id under which the local world shows its trading partner, a player.
constexpr uint32_t TradingPartnerId = 0x10000100;
constexpr int SaveAsTextRowCentre = MenuMargin + 3 * MenuRowHeight + 2 * MenuSeparatorHeight + MenuRowHeight / 2;

// The text files of the installation's "log" folder.
QStringList savedTexts(const QString& LogFolder)
{
    QStringList Files;
    QDirIterator Iterator(LogFolder, {QStringLiteral("*.txt")}, QDir::Files);
    while (Iterator.hasNext())
    {
        Files << Iterator.next();
    }
    return Files;
}

int colourfulPixels(const QImage& Image, const QRect& Area)
{
    int Count = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    {
        for (int X = Area.left(); X <= Area.right(); ++X)
        {
            Count += norva::test::isColourful(Image.pixelColor(X, Y));
        }
    }
    return Count;
}

using LootAnalyserInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(LootAnalyserInTheProgram, TheOpenedLootAnalyserShowsTheLootOfAKilledMonsterAndTheSessionIsSavedAsText)
{
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        norva::test::bindKeyInEveryPreset(Hotkeys, ToggleKey, QStringLiteral("ToggleLootAnalyserWidget"));
        norva::test::bindKeyInEveryPreset(Hotkeys, AttackKey, QStringLiteral("AttackNextTarget"));
        norva::test::bindKeyInEveryPreset(Hotkeys, SessionKey, QStringLiteral("ToggleHuntingSessionAnalyserWidget"));
        norva::test::bindKeyInEveryPreset(Hotkeys, SecureModeKey, QStringLiteral("ToggleSecureMode"));
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }
    // A window whose map leaves no room for a further sidebar column: the analysers open in the
    // one column, below the widgets there, whose foot is the window's; tall enough that the
    // column holds the grown widget whole with the player's state icons shown (the attack on the
    // trading partner marks the character).
    norva::test::placeWindow(Installation, QRect(0, 0, 1000, 880));

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();

    // One step east brings the monster into view.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Right")}));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("client step east")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    QImage Drawn;
    ASSERT_FALSE(norva::test::waitForWorldMap(Window, Drawn, ScreenTimeoutMilliseconds).isEmpty())
        << "no world map shown " << Client.logOfThisRun().toStdString();
    QImage Closed = norva::test::waitForStillPicture(Window, Window.screenshot().rect(), ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";
    const QRect MapArea = norva::test::worldMapArea(Closed);
    ASSERT_FALSE(MapArea.isEmpty());
    // The sidebars: everything right of the world map.
    const QRect Sidebars(MapArea.right() + 1, 0, Closed.width() - MapArea.right() - 1, Closed.height());

    // The toggle key opens the loot analyser: the part of the sidebars that changed is the widget.
    // Opened during play it shows its whole content, which holds no loot yet.
    ASSERT_TRUE(Window.pressKeys({ToggleKey}));
    QImage Opened;
    const auto showsWidget = [&Closed, &Sidebars](const QImage& Picture)
    {
        const QRect Box = norva::test::changedBox(Closed, Picture, Sidebars);
        return Box.width() >= 100 && Box.height() >= 40;
    };
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return !Opened.isNull() && showsWidget(Opened);
        },
        ScreenTimeoutMilliseconds))
        << "no widget opened " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("loot-analyser-opened.png"));
    const QRect Widget = norva::test::changedBox(Closed, Opened, Sidebars);
    ASSERT_TRUE(showsWidget(Opened)) << "the widget's area";

    // The attack key targets the creatures in turn until the monster is fought and its loot taken;
    // the trading partner, a player, is one of them, which secure mode would not let the character
    // attack (the world clears the target, and the next key targets the partner again).
    ASSERT_TRUE(Window.pressKeys({SecureModeKey}));
    ASSERT_TRUE(
        waitFor([&] { return World.worldOutput().contains(QStringLiteral("secure 0")); }, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    // Each key press is answered by the world's line naming the attacked creature: past the partner,
    // the monster's fight runs until its loot is taken, however long the machine takes.
    const QString Attacks = QStringLiteral("attacks creature ");
    bool Killed = false;
    for (int Attempt = 0; Attempt < 4 && !Killed; ++Attempt)
    {
        const int Before = World.worldOutput().count(Attacks);
        ASSERT_TRUE(Window.pressKeys({AttackKey}));
        ASSERT_TRUE(waitFor([&] { return World.worldOutput().count(Attacks) > Before; }, ScreenTimeoutMilliseconds))
            << World.worldOutput().toStdString();
        const QString Output = World.worldOutput();
        const int At = Output.lastIndexOf(Attacks) + Attacks.size();
        const uint32_t Attacked = Output.mid(At, Output.indexOf(QLatin1Char('\n'), At) - At).trimmed().toUInt();
        if (Attacked != TradingPartnerId)
        {
            Killed = waitFor([&] { return World.worldOutput().contains(QStringLiteral("hunting: sent item looted")); },
                             ScreenTimeoutMilliseconds);
        }
    }
    ASSERT_TRUE(Killed) << World.worldOutput().toStdString();

    // The widget grows to show the looted objects: at its foot it holds the objects' coloured
    // sprites, whole, clear of its lower edge (the widget keeps a margin below its content; a widget
    // cut short cuts the sprites at its edge). The widget is the lowest in its column, so its lower
    // edge is the lowest change against the sidebars before it opened; the texts' values, which
    // change with the clock, move no edge and hold no colour.
    const auto foot = [&Sidebars](const QRect& Box)
    { return QRect(Sidebars.left(), Box.bottom() - FootHeight, Sidebars.width(), FootHeight + 1); };
    const int ColourfulBefore = colourfulPixels(Opened, foot(Widget));
    QImage Looted;
    const bool Shown = waitFor(
        [&]
        {
            Looted = Window.screenshot();
            return !Looted.isNull() &&
                   colourfulPixels(Looted, foot(norva::test::changedBox(Closed, Looted, Sidebars))) >=
                       ColourfulBefore + 100;
        },
        ScreenTimeoutMilliseconds);
    if (Shown)
    {
        Looted = norva::test::waitForStillPicture(Window, Looted.rect(), ScreenTimeoutMilliseconds);
    }
    norva::test::saveScreenshotWhenAsked(Looted, QStringLiteral("loot-analyser-after-kill.png"));
    ASSERT_FALSE(Looted.isNull()) << "the window did not hold still";
    const QRect Grown = norva::test::changedBox(Closed, Looted, Sidebars);
    ASSERT_TRUE(Shown) << "colourful pixels at the widget's foot: " << ColourfulBefore << " before, "
                       << colourfulPixels(Looted, foot(Grown)) << " after " << Client.logOfThisRun().toStdString();
    int LowestColourful = -1;
    for (int Y = Grown.bottom() - FootHeight; Y <= Grown.bottom(); ++Y)
    {
        if (colourfulPixels(Looted, QRect(Sidebars.left(), Y, Sidebars.width(), 1)) > 0)
        {
            LowestColourful = Y;
        }
    }
    ASSERT_GE(LowestColourful, 0) << "no sprite at the widget's foot";
    EXPECT_GE(Grown.bottom() - LowestColourful, SpriteClearance) << "the sprites reach the widget's lower edge";

    // The hunting session analyser opens beside it; a right click on it near the window's corner
    // opens its menu there (the menu turns left at the window's edge, and up where it would leave
    // the window), and its text export writes the session, the killed slime among it, into "log".
    ASSERT_TRUE(Window.pressKeys({SessionKey}));
    QImage WithSession;
    ASSERT_TRUE(waitFor(
        [&]
        {
            WithSession = Window.screenshot();
            return !WithSession.isNull() && norva::test::shareChanged(Looted, WithSession, Sidebars) > 0.01;
        },
        ScreenTimeoutMilliseconds))
        << "no hunting session widget opened " << Client.logOfThisRun().toStdString();
    WithSession = norva::test::waitForStillPicture(Window, WithSession.rect(), ScreenTimeoutMilliseconds);
    ASSERT_FALSE(WithSession.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(WithSession, QStringLiteral("hunting-session-analyser.png"));
    // It opens at the foot of the sidebar, below the widgets already open there.
    EXPECT_GT(norva::test::shareChanged(Looted, WithSession,
                                        QRect(Sidebars.left(), WithSession.height() - 60, Sidebars.width(), 60)),
              0.05);
    // On its lowest row, below its caption.
    const QPoint Pointer(WithSession.width() - 16, WithSession.height() - 12);
    ASSERT_TRUE(Window.click(Pointer, 3));
    const int MenuTop =
        Pointer.y() + SessionMenuHeight > WithSession.height() - 1 ? Pointer.y() - SessionMenuHeight : Pointer.y();
    const QRect MenuArea(Pointer.x() - 40, MenuTop, 40, SessionMenuHeight);
    QImage WithMenu;
    const bool MenuShown = waitFor(
        [&]
        {
            WithMenu = Window.screenshot();
            return !WithMenu.isNull() && norva::test::shareChanged(WithSession, WithMenu, MenuArea) > 0.3;
        },
        ScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(WithMenu, QStringLiteral("hunting-session-menu.png"));
    ASSERT_TRUE(MenuShown) << "no context menu";
    const QString LogFolder = Installation.path(QStringLiteral("log"));
    ASSERT_TRUE(savedTexts(LogFolder).isEmpty());
    ASSERT_TRUE(Window.click(QPoint(Pointer.x() - 12, MenuTop + SaveAsTextRowCentre)));
    QStringList Saved;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Saved = savedTexts(LogFolder);
            return !Saved.isEmpty();
        },
        ScreenTimeoutMilliseconds))
        << "nothing saved in " << LogFolder.toStdString() << " " << Client.logOfThisRun().toStdString();
    QFile Text(Saved.first());
    ASSERT_TRUE(Text.open(QIODevice::ReadOnly));
    const QString Content = QString::fromUtf8(Text.readAll());
    EXPECT_TRUE(Content.contains(QStringLiteral("Slime"), Qt::CaseInsensitive)) << Content.toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
