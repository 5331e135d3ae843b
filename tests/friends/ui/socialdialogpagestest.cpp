// The social dialog with its own friend-system pages on a real test session: each friend-system tab
// loads its page's QML on the page and asks the server for the page's data, and a search from the
// friend list lands on the account search, which sends it; Escape closes the dialog while a tab
// shows its tooltip.
#include "socialpagestestsupport.h"

#include "contracts/dialogs/dialogstackcontroller.h"
#include "friends/ui/friendsaccountsearchpagecontroller.h"
#include "friends/ui/socialdialogclientmodule.h"
#include "friends/ui/socialdialogcontroller.h"

#include <QSignalSpy>
#include <QTest>

namespace socialpagestest
{
namespace
{

using norva::friends::TSocialDialogController;
using SocialTab = TSocialDialogController::EDialogTab;

class SocialDialogWithPages : public SocialPagesFixture
{
protected:
    SocialDialogWithPages()
    {
        norva::friends::TSocialDialogClientModule().registerQmlTypes();
        m_pDialog->setGameSession(m_pSession);
    }
    ~SocialDialogWithPages() override
    {
        m_pDialog->setGameSession(nullptr);
        norva::contracts::TDialogStackController::setSharedInstance(nullptr);
    }

    QObject* loadedPageController() const
    {
        QQuickItem* pLoader = norva::test::findItem(m_pDialog->getDialogItem(), QStringLiteral("socialPageLoader"));
        QQuickItem* pPage = pLoader ? pLoader->property("item").value<QQuickItem*>() : nullptr;
        return pPage ? pPage->property("controller").value<QObject*>() : nullptr;
    }

    std::shared_ptr<TSocialDialogController> m_pDialog =
        std::make_shared<TSocialDialogController>(m_Window.engine(), &m_Placeholder, m_Services.pClientOptions);
};

TEST_F(SocialDialogWithPages, EachFriendTabShowsItsPageAndAsksForItsData)
{
    const std::pair<SocialTab, QStringList> Cases[] = {
        {SocialTab::FriendList, {"0"}}, {SocialTab::Invites, {"1", "2"}},          {SocialTab::AccountSearch, {}},
        {SocialTab::Badges, {"12"}},    {SocialTab::FriendsConfiguration, {"15"}},
    };
    for (const auto& [PageTab, Requests] : Cases)
    {
        m_Sent.clear();
        m_pDialog->showDialog(PageTab);
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Sent, Requests) << PageTab;
        ASSERT_NE(m_pDialog->pageOfTab(PageTab), nullptr) << PageTab;
        EXPECT_EQ(loadedPageController(), m_pDialog->pageOfTab(PageTab)) << PageTab;
    }
}

TEST_F(SocialDialogWithPages, ASearchFromTheFriendListLandsOnTheAccountSearch)
{
    storage()->friendListStorage()->setFriendList({friendEntry(7, "Alice", 2)});
    m_pDialog->showDialog(SocialTab::FriendList);
    TDialogTestWindow::settle();
    m_Sent.clear();
    QObject::connect(m_pDialog.get(), &TSocialDialogController::publishGameAction, m_pDialog.get(),
                     &TSocialDialogController::handleGameAction);
    QMetaObject::invokeMethod(m_pDialog->pageOfTab(SocialTab::FriendList), "showAccountDetails", Q_ARG(int, 7));
    TDialogTestWindow::settle();
    EXPECT_EQ(m_pDialog->getDialogTab(), SocialTab::AccountSearch);
    EXPECT_EQ(m_Sent, QStringList({"11 s'Alice'"}));
    const auto* pSearch = qobject_cast<norva::friends::TFriendsAccountSearchPageController*>(
        m_pDialog->pageOfTab(SocialTab::AccountSearch));
    ASSERT_NE(pSearch, nullptr);
    EXPECT_TRUE(pSearch->getShowLoadingComponent());
}

// A tab's tooltip shows while the pointer rests on the tab just clicked; Escape still reaches the
// dialog under it and closes it.
TEST_F(SocialDialogWithPages, EscapeClosesTheDialogWhileATabShowsItsTooltip)
{
    // The keyboard's window, as the program's window is while the player types.
    m_Window.window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_Window.window()));
    m_pDialog->showDialog(SocialTab::JoinTeam);
    TDialogTestWindow::settle();
    QQuickItem* pDialogItem = m_pDialog->getDialogItem();
    ASSERT_NE(pDialogItem, nullptr);
    m_pDialog->requestTabSwitch(SocialTab::AssembleTeam);
    TDialogTestWindow::settle();
    QQuickItem* pTab = nullptr;
    for (QQuickItem* pButton : norva::test::findItems(pDialogItem, QString()))
    {
        if (pButton->property("tabId").isValid() && pButton->property("text").toString() == "Assemble Team")
            pTab = pButton;
    }
    ASSERT_NE(pTab, nullptr);
    QObject* pTooltip = norva::test::restPointerForTooltip(m_Window.window(), pTab);
    ASSERT_NE(pTooltip, nullptr) << "the tab shows no tooltip";
    EXPECT_EQ(pTooltip->property("text").toString(), "Assemble Team");

    QSignalSpy Closed(m_pDialog.get(), &TSocialDialogController::dialogClosed);
    QTest::keyClick(m_Window.window(), Qt::Key_Escape);
    TDialogTestWindow::settle();
    EXPECT_EQ(Closed.count(), 1) << "Escape did not close the dialog";
}

} // namespace
} // namespace socialpagestest
