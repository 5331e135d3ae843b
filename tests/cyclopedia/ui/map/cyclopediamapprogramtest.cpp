// The real program in the local world: a key bound to the cyclopedia's map opens the cyclopedia
// on its map tab over the game screen, centred on the character over the generated asset set's
// picture of the room, or with the area the character selected last, whose donation field takes an
// amount; the confirmed donation reaches the game server with its amount. What happened is read
// from pictures of the window, the program's log and what the server printed.
#include "config/clientoptions.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyoptions.h"
#include "shared/colorpalette.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/assetgen/assetgenerator.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QRect>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int MapTabTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString MapTabKey = QStringLiteral("alt+m");

using CyclopediaMapInTheProgram = norva::test::TProgramInLocalWorldTest;

// Binds the map tab's key in every preset of the installation's options.
void bindMapTabKey(const norva::test::TTempInstallation& Installation)
{
    norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
    ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
    norva::test::bindKeyInEveryPreset(Hotkeys, MapTabKey, QStringLiteral("ShowCyclopediaMap"));
    Options.setHotkeyOptions(Hotkeys);
    Options.save();
}


TEST_F(CyclopediaMapInTheProgram, TheOpenedMapTabDonatesToTheSelectedAreaAfterTheConfirmation)
{
    // The character (the world's player creature 0x10000001) selected the world's area 3 last.
    {
        const QDir Base(Installation.baseDirectory());
        ASSERT_TRUE(Base.mkpath(QStringLiteral("characterdata/268435457")));
        QFile File(Base.filePath(QStringLiteral("characterdata/268435457/cyclopediaMapConfiguration.json")));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(R"({"areaID": 3})");
    }
    bindMapTabKey(Installation);
    ASSERT_FALSE(HasFatalFailure());

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), MapTabTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Window.focus());
    // The world reports the character in it before the program has drawn the game screen: the
    // picture the dialog is found against is one with the world map.
    QImage Drawn;
    ASSERT_FALSE(norva::test::waitForWorldMap(Window, Drawn, MapTabTimeoutMilliseconds).isEmpty())
        << "no world map shown " << Client.logOfThisRun().toStdString();
    const QImage Closed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), MapTabTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";

    ASSERT_TRUE(Window.pressKeys({MapTabKey}));
    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return !Opened.isNull() && norva::test::shareChanged(Closed, Opened, norva::test::middle(Closed)) > 0.2;
        },
        MapTabTimeoutMilliseconds))
        << "no cyclopedia opened " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), MapTabTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("cyclopedia-map-tab.png"));
    // The map view and its panel side by side in the middle of the window.
    const QRect Dialog = norva::test::changedBox(Closed, Opened);
    EXPECT_GE(Dialog.width(), 640);
    EXPECT_GE(Dialog.height(), 420);
    EXPECT_TRUE(Dialog.contains(Opened.rect().center()));
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("CyclopediaMapTab.qml")))
        << "the map tab's page reported a problem " << Client.logOfThisRun().toStdString();

    // The amount field of the selected area has the keys; Return asks, and "yes" (Return) donates.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                  QStringLiteral("Return")}));
    QImage Asking;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Asking = Window.screenshot();
            return !Asking.isNull() && norva::test::shareChanged(Opened, Asking, Dialog) > 0.01;
        },
        MapTabTimeoutMilliseconds))
        << "no confirmation " << Client.logOfThisRun().toStdString();
    Asking = norva::test::waitForStillPicture(Window, Asking.rect(), MapTabTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Asking, QStringLiteral("cyclopedia-map-tab-donation.png"));
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("map: donate")))
        << "nothing is sent before the player confirms";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("map: donate 1000 to area 3")); },
                        MapTabTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    // The cyclopedia comes back with the map tab as it was, the figure of the area now counting
    // the donation the world reports back.
    QImage After;
    EXPECT_TRUE(waitFor(
        [&]
        {
            After = Window.screenshot();
            return !After.isNull() && norva::test::shareChanged(Opened, After, Dialog) < 0.05;
        },
        MapTabTimeoutMilliseconds))
        << "the cyclopedia did not come back";
    norva::test::saveScreenshotWhenAsked(After, QStringLiteral("cyclopedia-map-tab-after.png"));

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

// Where the map page's picture shows in a picture of the window: the box round the pixels of the
// satellite view's background (the water round the room), and the pixels of the room's ground and
// walls in it, in their minimap colours.
struct TMapPagePicture
{
    explicit TMapPagePicture(const QImage& Picture)
    {
        const QColor Water(39, 76, 165);
        const QColor Ground = ::shared::colorFromEightBitIndex(norva::test::assetgen::GroundAutomapColor);
        const QColor Wall = ::shared::colorFromEightBitIndex(norva::test::assetgen::WallAutomapColor);
        for (int Y = 0; Y < Picture.height(); Y += 2)
        {
            for (int X = 0; X < Picture.width(); X += 2)
            {
                if (norva::test::isWithin(Picture.pixelColor(X, Y), Water, 6))
                {
                    view |= QRect(X, Y, 1, 1);
                }
            }
        }
        for (int Y = view.top(); Y <= view.bottom(); Y += 2)
        {
            for (int X = view.left(); X <= view.right(); X += 2)
            {
                const QColor Pixel = Picture.pixelColor(X, Y);
                if (norva::test::isWithin(Pixel, Ground, 6) || norva::test::isWithin(Pixel, Wall, 6))
                {
                    room |= QRect(X, Y, 1, 1);
                    ++roomPixels;
                }
                ++viewPixels;
            }
        }
    }

    double roomShare() const { return viewPixels == 0 ? 0.0 : double(roomPixels) / viewPixels; }

    QRect view;
    QRect room;
    int roomPixels = 0;
    int viewPixels = 0;
};

TEST_F(CyclopediaMapInTheProgram, TheMapTabShowsTheRoomsPictureCentredOnTheCharacter)
{
    bindMapTabKey(Installation);
    ASSERT_FALSE(HasFatalFailure());
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), MapTabTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.focus());
    const QImage Closed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), MapTabTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";

    ASSERT_TRUE(Window.pressKeys({MapTabKey}));
    // The page opens on the water round the room and draws the room's picture once it is loaded.
    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return !Opened.isNull() && TMapPagePicture(Opened).roomShare() > 0.05;
        },
        MapTabTimeoutMilliseconds))
        << "no map page with the room's picture: " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), MapTabTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("cyclopedia-map.png"));

    // The view is not one colour: the room lies in it, round its middle, where the character stands.
    const TMapPagePicture Page(Opened);
    ASSERT_GT(Page.view.width(), 200);
    ASSERT_GT(Page.view.height(), 200);
    EXPECT_GT(Page.roomShare(), 0.05);
    EXPECT_LT(Page.roomShare(), 0.95);
    EXPECT_TRUE(Page.room.contains(Page.view.center()))
        << "room " << Page.room.x() << "," << Page.room.y() << " " << Page.room.width() << "x" << Page.room.height()
        << " in view " << Page.view.x() << "," << Page.view.y() << " " << Page.view.width() << "x"
        << Page.view.height();
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("CyclopediaMapTab.qml")))
        << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
