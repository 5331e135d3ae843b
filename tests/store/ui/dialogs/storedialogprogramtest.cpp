// The real program in the local world: the world sends its store on entry, so the store dialog
// opens over the game screen with the offers' pictures from a loopback image server; Return buys
// the chosen offer, whose confirmation Return accepts, and the game server reads the purchase.
// What happened is read from pictures of the window, the image server's requests and what the
// game server printed. The button bar's store button asks the world for the store.
#include "support/gameserver/localworld/localworldstore.h"
#include "support/httpserver/httptestserver.h"
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programwaits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using norva::test::TLocalWorldStore;
using norva::test::waitFor;

constexpr int StoreScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;

// Waits like waitFor while the test's own loopback image server answers the program.
bool waitServingImages(const std::function<bool()>& Condition, int TimeoutMilliseconds)
{
    QElapsedTimer Timer;
    Timer.start();
    while (!Condition())
    {
        if (Timer.elapsed() > TimeoutMilliseconds)
        {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// The box round the pixels of the colour.
QRect colouredBox(const QImage& Picture, const QColor& Colour)
{
    QRect Box;
    for (int Y = 0; Y < Picture.height(); ++Y)
    {
        for (int X = 0; X < Picture.width(); ++X)
        {
            if (norva::test::isWithin(Picture.pixelColor(X, Y), Colour, 6))
            {
                Box |= QRect(X, Y, 1, 1);
            }
        }
    }
    return Box;
}

int pixelsNear(const QImage& Picture, const QColor& Colour)
{
    int Count = 0;
    for (int Y = 0; Y < Picture.height(); ++Y)
    {
        for (int X = 0; X < Picture.width(); ++X)
        {
            Count += norva::test::isWithin(Picture.pixelColor(X, Y), Colour, 6) ? 1 : 0;
        }
    }
    return Count;
}

// The middle of the button bar's store button: the one button of the right sidebar that starts at
// its left side and leaves the sidebar's right half empty (when no indicator is shown). An invalid
// point when no such button shows.
QPoint storeButtonCentre(const QImage& Picture)
{
    const int SidebarLeft = Picture.width() - 176;
    std::vector<int> Rows;
    for (int Y = 0; Y < Picture.height(); ++Y)
    {
        const QColor Background = Picture.pixelColor(Picture.width() - 2, Y);
        bool RightHalfEmpty = true;
        for (int X = Picture.width() - 95; X < Picture.width() - 1 && RightHalfEmpty; ++X)
        {
            RightHalfEmpty = Picture.pixelColor(X, Y) == Background;
        }
        const QColor Face = Picture.pixelColor(SidebarLeft + 40, Y);
        if (RightHalfEmpty && !norva::test::isWithin(Face, Background, 20))
        {
            Rows.push_back(Y);
        }
    }
    // The rows form bands; the button is the band of a button's height.
    for (std::size_t First = 0; First < Rows.size();)
    {
        std::size_t Last = First;
        while (Last + 1 < Rows.size() && Rows[Last + 1] == Rows[Last] + 1)
        {
            ++Last;
        }
        const int Height = Rows[Last] - Rows[First] + 1;
        if (Height >= 14 && Height <= 24)
        {
            return QPoint(SidebarLeft + 40, (Rows[First] + Rows[Last]) / 2);
        }
        First = Last + 1;
    }
    return QPoint(-1, -1);
}

using StoreDialogInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(StoreDialogInTheProgram, TheButtonBarsStoreButtonRequestsTheStore)
{
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Window.focus());
    const QImage Shown =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), StoreScreenTimeoutMilliseconds);
    ASSERT_FALSE(Shown.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Shown, QStringLiteral("store-button-before.png"));
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("store: received")))
        << "the store is not requested before the button is pressed";

    const QPoint Button = storeButtonCentre(Shown);
    ASSERT_GE(Button.x(), 0) << "no store button in the sidebar";
    ASSERT_TRUE(Window.click(Button));
    // The store's main page is requested, and the world's answer opens the dialog over the map.
    ASSERT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(QStringLiteral("store: received categories request")) &&
                   World.worldOutput().contains(QStringLiteral("store: received offers type 0 category ''"));
        },
        StoreScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    const QImage Opened = norva::test::waitForSettledChange(Window, Shown, norva::test::middle(Shown), 0.2,
                                                            StoreScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "no store dialog " << Client.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("store-button-opened.png"));

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

TEST_F(StoreDialogInTheProgram, TheStoreShowsTheWorldsPicturesAndBuysTheChosenOffer)
{
    // The image server answers every picture of the world's store in the sizes the store asks for.
    norva::test::THttpTestServer ImageServer;
    for (const int Size : {13, 32, 64})
    {
        const auto Images = TLocalWorldStore::images(Size);
        for (auto It = Images.begin(); It != Images.end(); ++It)
        {
            norva::test::THttpResponse Picture;
            Picture.body = It.value();
            Picture.contentType = "image/png";
            ImageServer.setRoute(QStringLiteral("/store/%1/%2").arg(Size).arg(It.key()), Picture);
        }
    }
    const QString WorldFile = Installation.path(QStringLiteral("store-world.json"));
    {
        QFile File(WorldFile);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(QJsonDocument(QJsonObject{{"storeImagesUrl", ImageServer.url(QStringLiteral("/store/")).toString()},
                                             {"storeOpensOnEntry", true}})
                       .toJson());
    }
    World.setExtraWorldArguments({QStringLiteral("--world"), WorldFile});

    // The store opens over the map on entering.
    const QString Problem = enterWorld(StoreScreenTimeoutMilliseconds, norva::test::TEntryView::AnyView);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("store: sent offers 'Home'")); },
                        StoreScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    // The chosen offer's picture comes from the image server and shows in the dialog.
    const QString ManaPicture = QStringLiteral("/store/32/offer_mana_potion.png");
    const bool Requested =
        waitServingImages([&] { return ImageServer.requestCount(ManaPicture) > 0; }, StoreScreenTimeoutMilliseconds);
    if (!Requested)
    {
        norva::test::saveScreenshotWhenAsked(Window.screenshot(), QStringLiteral("store-dialog-without-pictures.png"));
    }
    ASSERT_TRUE(Requested) << Client.logOfThisRun().toStdString() << World.worldOutput().toStdString();
    const QColor ManaColour =
        QImage::fromData(TLocalWorldStore::images(32).value("offer_mana_potion.png")).pixelColor(0, 0);
    ASSERT_TRUE(Window.focus());
    QImage Shown;
    ASSERT_TRUE(waitServingImages(
        [&]
        {
            Shown = Window.screenshot();
            return !Shown.isNull() && pixelsNear(Shown, ManaColour) >= 200;
        },
        StoreScreenTimeoutMilliseconds))
        << "no store picture on the screen " << Client.logOfThisRun().toStdString();
    Shown = norva::test::waitForStillPicture(Window, Shown.rect(), StoreScreenTimeoutMilliseconds);
    ASSERT_FALSE(Shown.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Shown, QStringLiteral("store-dialog-opened.png"));

    // The home page shows the newest offer first, a cape the character owns; a click on the mana
    // potions' picture chooses them, Return buys them, and the confirmation asks first.
    const QRect ManaBox = colouredBox(Shown, ManaColour);
    ASSERT_TRUE(ManaBox.isValid());
    ASSERT_TRUE(Window.click(ManaBox.center()));
    const QImage Chosen = norva::test::waitForSettledChange(Window, Shown, norva::test::middle(Shown), 0.005,
                                                            StoreScreenTimeoutMilliseconds);
    ASSERT_FALSE(Chosen.isNull()) << "no other offer chosen";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    const QImage Asking = norva::test::waitForSettledChange(Window, Chosen, norva::test::middle(Chosen), 0.01,
                                                            StoreScreenTimeoutMilliseconds);
    ASSERT_FALSE(Asking.isNull()) << "no confirmation " << Client.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(Asking, QStringLiteral("store-dialog-confirmation.png"));
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("store: received purchase")))
        << "nothing is bought before the player confirms";

    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(waitFor(
        [&] {
            return World.worldOutput().contains(
                QStringLiteral("store: received purchase 3005 kind 0 texts [] option -"));
        },
        StoreScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    ASSERT_TRUE(waitFor([&]
                        { return World.worldOutput().contains(QStringLiteral("store: sent purchase success 3005")); },
                        StoreScreenTimeoutMilliseconds));

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
