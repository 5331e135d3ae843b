// Two real programs in one local world: the first opens its VIP list (Ctrl+P), adds the second
// one's character through the list's context menu and the add dialog, and sees it log in: the
// game server tells the first program, whose list shows the VIP online. What happened is read from
// pictures of the window and from what the game server printed.
#include "support/localworldaccount.h"
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int VipScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString FriendEMail = QStringLiteral("friend@local");
const QString FriendName = QStringLiteral("Local Friend");

// The box round the pixels that differ between the two pictures, outside Ignored (the world map,
// whose creatures move on their own).
QRect vipChangedBox(const QImage& Before, const QImage& After, const QRect& Ignored = QRect())
{
    QRect Box;
    for (int Y = 0; Y < std::min(Before.height(), After.height()); ++Y)
    {
        for (int X = 0; X < std::min(Before.width(), After.width()); ++X)
        {
            if (!Ignored.contains(X, Y) && !norva::test::isNear(Before.pixelColor(X, Y), After.pixelColor(X, Y)))
            {
                Box |= QRect(X, Y, 1, 1);
            }
        }
    }
    return Box;
}

class VipListInTheProgram : public norva::test::TProgramInLocalWorldTest
{
protected:
    // Presses nothing itself: waits until the window's picture differs from Before outside
    // Ignored, then until it holds still, and returns that picture (null when nothing changed in
    // time).
    QImage changedPicture(const QImage& Before, norva::test::TWindowDriver& Driver, const QRect& Ignored)
    {
        QImage After;
        const bool Changed = waitFor(
            [&]
            {
                After = Driver.screenshot();
                return !After.isNull() && !vipChangedBox(Before, After, Ignored).isEmpty();
            },
            VipScreenTimeoutMilliseconds);
        return Changed ? norva::test::waitForStillPicture(Driver, After.rect(), VipScreenTimeoutMilliseconds)
                       : QImage();
    }
};

TEST_F(VipListInTheProgram, AnAddedCharacterLoggingInIsAnnouncedToTheFirstProgram)
{
    QJsonObject Friend;
    Friend[QStringLiteral("name")] = FriendName;
    Friend[QStringLiteral("worldid")] = 1;
    Friend[QStringLiteral("level")] = 9;
    Friend[QStringLiteral("vocation")] = QStringLiteral("Druid");
    QJsonObject Account;
    Account[QStringLiteral("email")] = FriendEMail;
    Account[QStringLiteral("password")] = norva::test::TLocalWorldAccount::examplePassword();
    Account[QStringLiteral("characters")] = QJsonArray{Friend};
    World.addAccount(Account);

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("vip: sent groups")); },
                        VipScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    // Ctrl+P opens the VIP list in the sidebar.
    ASSERT_TRUE(Window.focus());
    // The world reports the character in it before the program has drawn the game screen: the
    // picture before the key is one with the world map.
    QImage Drawn;
    ASSERT_FALSE(norva::test::waitForWorldMap(Window, Drawn, VipScreenTimeoutMilliseconds).isEmpty())
        << "no world map shown " << Client.logOfThisRun().toStdString();
    const QImage Closed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), VipScreenTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";
    const QRect Map = norva::test::worldMapArea(Closed);
    ASSERT_FALSE(Map.isEmpty());
    // The sidebar right of the map, where the list opens.
    const QRect Sidebar(Map.right() + 1, 0, Closed.width() - Map.right() - 1, Closed.height());
    const QRect OutsideSidebar(0, 0, Sidebar.left(), Closed.height());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("ctrl+p")}));
    const QImage Opened = changedPicture(Closed, Window, OutsideSidebar);
    ASSERT_FALSE(Opened.isNull()) << "no VIP list opened " << Client.logOfThisRun().toStdString();
    // The list's own rows: the lowest part of the sidebar that changed.
    const QRect Widget = vipChangedBox(Closed, Opened, OutsideSidebar);
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("vip-list-opened.png"));

    // A right click on the empty list offers its actions; adding a VIP comes first.
    const QPoint ListPoint(Widget.center().x(), Widget.bottom() - 12);
    ASSERT_TRUE(Window.click(ListPoint, 3));
    const QImage Menu = changedPicture(Opened, Window, Map);
    ASSERT_FALSE(Menu.isNull()) << "no context menu " << Client.logOfThisRun().toStdString();
    // The menu stands by the click; what changed farther away is not the menu (the button bar's
    // flashing news button above a short list is not).
    const QRect NearClick = QRect(ListPoint - QPoint(250, 150), QSize(500, 300)).intersected(Menu.rect());
    const QImage OpenedNear = Opened.copy(NearClick);
    const QRect MenuBox = vipChangedBox(OpenedNear, Menu.copy(NearClick), Map.translated(-NearClick.topLeft()))
                              .translated(NearClick.topLeft());
    norva::test::saveScreenshotWhenAsked(Menu, QStringLiteral("vip-list-menu.png"));
    ASSERT_TRUE(Window.click(QPoint(MenuBox.center().x(), MenuBox.top() + 12)));
    const QImage Dialog = changedPicture(Menu, Window, Map);
    ASSERT_FALSE(Dialog.isNull()) << "no add dialog " << Client.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(Dialog, QStringLiteral("vip-add-dialog.png"));
    ASSERT_TRUE(Window.type(FriendName));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(QStringLiteral("vip: received add ") + FriendName) &&
                   World.worldOutput().contains(QStringLiteral("state 0 groups []"));
        },
        VipScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString() << " list at " << Widget.x() << ","
        << Widget.y() << " " << Widget.width() << "x" << Widget.height() << " menu at " << MenuBox.x() << ","
        << MenuBox.y() << " " << MenuBox.width() << "x" << MenuBox.height();
    const QImage Listed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), VipScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Listed, QStringLiteral("vip-listed-offline.png"));

    // The second program plays the friend in the same world, from an installation of its own.
    norva::test::TTempInstallation OtherInstallation;
    norva::test::TClientProcess Other(OtherInstallation);
    norva::test::TWindowDriver OtherWindow;
    ASSERT_TRUE(Other.install());
    World.shareWith(OtherInstallation);
    const QString StartProblem =
        norva::test::startProgramAtStartScreen(Other, OtherWindow, VipScreenTimeoutMilliseconds);
    ASSERT_TRUE(StartProblem.isEmpty()) << StartProblem.toStdString();
    const QString SignInProblem =
        norva::test::signInAndEnterWorld(Other, OtherWindow, World, VipScreenTimeoutMilliseconds, 1, FriendEMail);
    ASSERT_TRUE(SignInProblem.isEmpty()) << SignInProblem.toStdString();

    // The server tells the first program, which shows the VIP online and announces the login.
    const QRegularExpression Told(QStringLiteral("vip: sent status \\d+ online to Local Knight"));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(Told); }, VipScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    // The first program's window over the second's again: pictures are read from the screen.
    ASSERT_TRUE(Window.raise());
    ASSERT_TRUE(Window.focus());
    QImage Announced;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Announced = Window.screenshot();
            // The list's row changes colour while the rest of the sidebar stays as it was.
            return !Announced.isNull() && !vipChangedBox(Listed, Announced, OutsideSidebar).isEmpty() &&
                   norva::test::shareChanged(Listed, Announced,
                                             Sidebar.adjusted(0, 0, 0, -(Sidebar.height() - Widget.top()))) < 0.01;
        },
        VipScreenTimeoutMilliseconds))
        << "the VIP list did not change " << Client.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(Announced, QStringLiteral("vip-login-notice.png"));

    ASSERT_TRUE(Other.quit());
    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
