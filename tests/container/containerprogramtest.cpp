// The real program signed in to the local world: the player opens the backpack on the
// character's back, opens the bag inside it into the same window, turns to the bag's next page and
// drags an object onto another slot. The local world's game server prints each container request
// it reads; the test checks those lines and keeps a picture of the window. An opened window also
// stays in the character's stored sidebar layout, in the column it was put in.
#include "config/clientoptions.h"
#include "config/controlscheme.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/assetgen/assetgenerator.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using norva::test::findSlots;
using norva::test::waitFor;

// Generous: the machine may be busy building while the program starts, renders in software and
// signs in.
constexpr int ScreenTimeoutMilliseconds = 60000;
// A window or a page the server sent shows well within this.
constexpr int WindowTimeoutMilliseconds = 15000;
constexpr int RequestTimeoutMilliseconds = 20000;

// The middle of the inventory's back slot, from the window's right and top edges.
constexpr int BackSlotFromRight = 73;
// Below the minimap panel (112 pixels), which heads the right column.
constexpr int BackSlotFromTop = 112 + 20;

// The columns of the sidebar layout the program stored for the character it played, one array of
// {"type", "instance"} objects per column; empty without a stored layout.
QJsonArray storedSidebarColumns(const norva::test::TTempInstallation& Installation)
{
    const QDir Characters(Installation.path(QStringLiteral("characterdata")));
    for (const QString& Character : Characters.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        const QByteArray Json = Installation.readFile(QStringLiteral("characterdata/%1/sidebars.json").arg(Character));
        if (!Json.isEmpty())
        {
            return QJsonDocument::fromJson(Json)
                .object()
                .value(QStringLiteral("sidebarWidgetsMangerOptions"))
                .toObject()
                .value(QStringLiteral("openWidgetsOrderPerSidebar"))
                .toArray();
        }
    }
    return {};
}

using ContainerWindowInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(ContainerWindowInTheProgram, OpensPagesAndMovesObjectsAgainstTheLocalWorld)
{
    // The classic mouse: a right click uses or opens the object under the pointer.
    norva::test::chooseControlScheme(Installation, norva::config::EControlScheme::Classic);

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // Waits for the server's line of a request; without it, the picture shows what the window did.
    const auto received = [this](const QString& Line)
    {
        const bool Received =
            waitFor([&] { return World.worldOutput().contains(QStringLiteral("client container ") + Line); },
                    RequestTimeoutMilliseconds);
        if (!Received)
        {
            norva::test::saveScreenshotWhenAsked(Window.screenshot(), "container-missing-request.png");
        }
        return Received;
    };

    // The inventory panel follows the minimap in the right column: its back slot, the third of the first row,
    // shows the backpack's type once the server set it.
    QImage Picture = Window.screenshot();
    ASSERT_FALSE(Picture.isNull());
    const QPoint Back(Picture.width() - BackSlotFromRight, BackSlotFromTop);
    norva::test::saveScreenshotWhenAsked(Picture, "container-before.png");

    // A right click opens the backpack in a new window: the first free one, 0.
    ASSERT_TRUE(Window.click(Back, 3));
    ASSERT_TRUE(received(QStringLiteral("use 65535,3,0 type 105 window 0")))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    // The window shows the backpack's eight slots of 36 pixels; the bag lies in the first.
    std::vector<QPoint> ContainerSlots;
    const bool BackpackShown = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            ContainerSlots = findSlots(Picture, 36, 200);
            return ContainerSlots.size() >= 8;
        },
        WindowTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Picture, "container-backpack.png");
    ASSERT_TRUE(BackpackShown) << "slots found: " << ContainerSlots.size() << Client.logOfThisRun().toStdString();
    const QPoint Bag = ContainerSlots[0] + QPoint(18, 18);

    // Using the bag in the window opens it into the same window; the bag is a type of its own.
    ASSERT_TRUE(Window.click(Bag, 3));
    ASSERT_TRUE(received(QStringLiteral("use 65535,64,0 type %1 window 0").arg(norva::test::assetgen::ids::SmallBag)))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    // The bag shows four slots a page, with the page bar below them.
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            ContainerSlots = findSlots(Picture, 36, 200);
            return ContainerSlots.size() == 4;
        },
        ScreenTimeoutMilliseconds))
        << "slots found: " << ContainerSlots.size();
    norva::test::saveScreenshotWhenAsked(Picture, "container-bag-page-1.png");
    // The next-page arrow stands right of the centred page text, below the slots.
    const QPoint SlotsEnd = ContainerSlots.back() + QPoint(36, 36);
    const int ColumnCentre = (ContainerSlots.front().x() + 172 / 2) - 4;
    const QPoint NextPage(ColumnCentre + 44, SlotsEnd.y() + 10);
    ASSERT_TRUE(Window.click(NextPage, 1));
    ASSERT_TRUE(received(QStringLiteral("seek window 0 index 4")))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    // The second page's objects take the slots before one of them is dragged.
    const QRect SlotsArea(ContainerSlots.front(), SlotsEnd);
    Picture = norva::test::waitForSettledChange(Window, Picture, SlotsArea, 0.01, WindowTimeoutMilliseconds);
    ASSERT_FALSE(Picture.isNull()) << "the second page did not show" << Client.logOfThisRun().toStdString();

    // An object of the second page dragged from the first slot onto the third.
    ASSERT_TRUE(Window.drag(ContainerSlots[0] + QPoint(18, 18), ContainerSlots[2] + QPoint(18, 18)));
    ASSERT_TRUE(received(QStringLiteral("move 65535,64,0 type 107 to 65535,64,2 count 1")))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    Picture = norva::test::waitForSettledChange(Window, Picture, SlotsArea, 0.01, WindowTimeoutMilliseconds);
    ASSERT_FALSE(Picture.isNull()) << "the moved object did not show" << Client.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(Picture, "container-bag-page-2-moved.png");
    EXPECT_EQ(findSlots(Picture, 36, 200).size(), 4u);

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

TEST_F(ContainerWindowInTheProgram, AnOpenedWindowIsKeptInTheCharactersSidebarLayout)
{
    norva::test::chooseControlScheme(Installation, norva::config::EControlScheme::Classic);
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // The backpack opens in window 0, which goes into the first column with room: the right one.
    QImage Picture = Window.screenshot();
    ASSERT_FALSE(Picture.isNull());
    ASSERT_TRUE(Window.click(QPoint(Picture.width() - BackSlotFromRight, BackSlotFromTop), 3));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("client container use")); },
                        RequestTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(waitFor([&] { return findSlots(Window.screenshot(), 36, 200).size() >= 8; }, WindowTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    // The client closes at once: the new window's place, still settling, is stored on the way out.
    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);

    const QJsonArray Columns = storedSidebarColumns(Installation);
    ASSERT_FALSE(Columns.isEmpty()) << Client.logOfThisRun().toStdString();
    const QJsonObject Backpack{{QStringLiteral("type"), QStringLiteral("container")}, {QStringLiteral("instance"), 0}};
    EXPECT_TRUE(Columns.at(0).toArray().contains(Backpack)) << QJsonDocument(Columns).toJson().toStdString();
}

} // namespace
