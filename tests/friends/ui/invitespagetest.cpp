// The invites page on a real test session: what showing asks for and copies, the three context
// menus and the actions they send, and the dates as the lists show them.
#include "socialpagestestsupport.h"

#include "friends/ui/friendsinvitespagecontroller.h"
#include "friends/ui/invitelistmodels.h"

#include <QColor>
#include <QDateTime>
#include <QSignalSpy>

#include <map>

namespace socialpagestest
{
namespace
{

using norva::friends::TBlacklist;
using norva::friends::TInviteList;
using norva::friends::TBlacklistModel;
using norva::friends::TFriendsInvitesPageController;
using norva::friends::TInviteListModel;

TInviteList::TInviteListEntry invite(uint32_t AccountId, const QString& Name, uint32_t Date)
{
    TInviteList::TInviteListEntry Entry;
    Entry.accountId = AccountId;
    Entry.mainCharacterName = Name;
    Entry.inviterName = Name + " Jr";
    Entry.inviteDate = Date;
    return Entry;
}

class InvitesPage : public SocialPagesFixture
{
protected:
    InvitesPage() { m_Page.setGameSession(m_pSession); }
    ~InvitesPage() override { m_PageItems.clear(); }

    QAbstractItemModel& model(QObject* pModel) const { return *qobject_cast<QAbstractItemModel*>(pModel); }
    std::shared_ptr<norva::friends::TFriendsInviteStorage> invites() const { return storage()->inviteStorage(); }

    TFriendsInvitesPageController m_Page;
};

TEST_F(InvitesPage, ShowingStartsOnReceivedInvitesCopiesTheListsAndAsksForBoth)
{
    invites()->setInvites({invite(1, "Sent", 0)}, {invite(2, "Got", 0), invite(3, "Also", 0)});
    TBlacklist::TBlacklistEntry Blocked;
    Blocked.accountId = 4;
    Blocked.mainCharacterName = "Blocked";
    invites()->setBlacklist({Blocked});
    m_Page.setShownListType(TFriendsInvitesPageController::Blacklist);
    QSignalSpy ListTypeSpy(&m_Page, &TFriendsInvitesPageController::shownListTypeChanged);

    m_Page.showDialogTab();
    EXPECT_EQ(m_Page.getShownListType(), TFriendsInvitesPageController::ReceivedInvites);
    EXPECT_EQ(ListTypeSpy.count(), 1);
    EXPECT_EQ(m_Sent, QStringList({"1", "2"}));
    EXPECT_EQ(column(model(m_Page.getReceivedInvites()), TInviteListModel::MaincharNameRole),
              QStringList({"Got", "Also"}));
    EXPECT_EQ(column(model(m_Page.getSentInvites()), TInviteListModel::InviterNameRole), QStringList({"Sent Jr"}));
    EXPECT_EQ(column(model(m_Page.getBlacklist()), TBlacklistModel::MaincharNameRole), QStringList({"Blocked"}));

    m_Page.showDialogTab();
    EXPECT_EQ(ListTypeSpy.count(), 1) << "already on the received invites";
}

TEST_F(InvitesPage, AHiddenPageMissesUpdatesAndCatchesUpWhenShown)
{
    m_Page.showDialogTab();
    auto& Received = model(m_Page.getReceivedInvites());
    QSignalSpy CountSpy(&Received, SIGNAL(rowCountChanged()));
    invites()->setInvites({}, {invite(2, "Got", 0)});
    EXPECT_EQ(Received.rowCount(), 1);
    EXPECT_EQ(CountSpy.count(), 1);

    m_Page.hideDialogTab();
    invites()->setInvites({}, {invite(2, "Got", 0), invite(3, "More", 0)});
    EXPECT_EQ(Received.rowCount(), 1);
    m_Sent.clear();
    m_Page.showDialogTab();
    EXPECT_EQ(Received.rowCount(), 2) << "copied before the server answers";
    EXPECT_EQ(m_Sent, QStringList({"1", "2"}));
}

TEST_F(InvitesPage, TheMenusSendTheirActionsForTheRowsAccount)
{
    struct TCase
    {
        void (TFriendsInvitesPageController::*open)(uint);
        const char* entry;
        QStringList sent;
    };
    const TCase Cases[] = {
        {&TFriendsInvitesPageController::showContextMenuForSentInvite, "friends_cancel_invite", {"6 a5"}},
        {&TFriendsInvitesPageController::showContextMenuForReceivedInvite,
         "friends_accept_invite_contact",
         {"4 a5 g1"}},
        {&TFriendsInvitesPageController::showContextMenuForReceivedInvite, "friends_accept_invite_friend", {"4 a5 g2"}},
        {&TFriendsInvitesPageController::showContextMenuForReceivedInvite,
         "friends_accept_invite_closefriend",
         {"4 a5 g3"}},
        {&TFriendsInvitesPageController::showContextMenuForReceivedInvite, "friends_decline_invite", {"5 a5"}},
        {&TFriendsInvitesPageController::showContextMenuForReceivedInvite,
         "friends_blacklist_inviter",
         {"5 a5", "7 a5"}},
        {&TFriendsInvitesPageController::showContextMenuForBlacklistedAccount,
         "friends_remove_from_blacklist",
         {"8 a5"}},
    };
    for (const auto& Case : Cases)
    {
        m_Sent.clear();
        (m_Page.*Case.open)(5);
        trigger(Case.entry);
        EXPECT_EQ(m_Sent, Case.sent) << Case.entry;
    }
    m_Page.showContextMenuForReceivedInvite(5);
    EXPECT_EQ(menuTexts(), QStringList({qtTrId("friends_accept_invite_contact"), qtTrId("friends_accept_invite_friend"),
                                        qtTrId("friends_accept_invite_closefriend"), "-",
                                        qtTrId("friends_decline_invite"), qtTrId("friends_blacklist_inviter")}));
}

TEST_F(InvitesPage, AMenuActsOnTheSessionItWasBuiltFor)
{
    m_Page.showContextMenuForSentInvite(5);
    const auto pOldHandler = handler();
    auto pOther = m_Services.makeSession();
    pOther->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    QStringList OtherSent;
    QObject::connect(pOther->findPart<norva::friends::TFriendsProtocolMessageHandler>().get(),
                     &norva::friends::TFriendsProtocolMessageHandler::sendFriendSystemAction,
                     [&OtherSent](const auto& Message) { OtherSent << describe(Message); });
    m_Page.setGameSession(pOther);
    trigger("friends_cancel_invite");
    EXPECT_EQ(m_Sent, QStringList({"6 a5"}));
    EXPECT_TRUE(OtherSent.isEmpty());

    m_Page.setGameSession(nullptr);
    m_pMenu->clearEntries();
    m_Page.showContextMenuForSentInvite(5);
    EXPECT_TRUE(m_pMenu->getEntries().isEmpty()) << "no menu without a session";
}

TEST_F(InvitesPage, DatesReadAsLocalTimeWithSeconds)
{
    const uint32_t Date = 1700000000;
    invites()->setInvites({}, {invite(2, "Got", 0), invite(3, "Later", Date)});
    TBlacklist::TBlacklistEntry Blocked;
    Blocked.blacklistDate = Date;
    invites()->setBlacklist({Blocked});
    m_Page.showDialogTab();
    const QString Format = QStringLiteral("yyyy-MM-dd, HH:mm:ss");
    EXPECT_EQ(column(model(m_Page.getReceivedInvites()), TInviteListModel::InviteDateRole),
              QStringList({QDateTime::fromSecsSinceEpoch(0).toLocalTime().toString(Format),
                           QDateTime::fromSecsSinceEpoch(Date).toLocalTime().toString(Format)}));
    EXPECT_EQ(column(model(m_Page.getBlacklist()), TBlacklistModel::BlacklistDateRole),
              QStringList({QDateTime::fromSecsSinceEpoch(Date).toLocalTime().toString(Format)}));
}

TEST_F(InvitesPage, TheQmlShowsTheChosenList)
{
    TInviteList::TInviteListEntry Winner = invite(3, "Also", 0);
    Winner.isTournamentWinner = true;
    invites()->setInvites({invite(1, "Sent", 0)}, {invite(2, "Got", 0), Winner});
    m_Page.showDialogTab();
    QQuickItem* pItem = loadPage(QStringLiteral("qrc:/qml/FriendsInvitesPage.qml"), &m_Page);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(norva::test::findItems(pItem, QStringLiteral("inviteMenuButton")).size(), 2);
    // A tournament winner's name shows in gold, the others' in the dialog's colour.
    std::map<QString, QColor> Colours;
    for (QQuickItem* pName : norva::test::findItems(pItem, QStringLiteral("inviteName")))
    {
        Colours[pName->property("text").toString()] = pName->property("color").value<QColor>();
    }
    ASSERT_EQ(Colours.size(), 2u);
    EXPECT_EQ(Colours["Also"], QColor(QStringLiteral("#F7AF48")));
    EXPECT_NE(Colours["Got"], Colours["Also"]);
    m_Page.setShownListType(TFriendsInvitesPageController::SentInvites);
    TDialogTestWindow::settle();
    const auto Buttons = norva::test::findItems(pItem, QStringLiteral("inviteMenuButton"));
    ASSERT_EQ(Buttons.size(), 1);
    QMetaObject::invokeMethod(Buttons.at(0), "clicked");
    EXPECT_EQ(menuTexts(), QStringList({qtTrId("friends_cancel_invite")}));
    // The row's picture button says what its menu does in the list shown.
    EXPECT_EQ(Buttons.at(0)->property("tooltipText").toString(), QStringLiteral("Withdraw the invite sent to Sent"));
}

} // namespace
} // namespace socialpagestest
