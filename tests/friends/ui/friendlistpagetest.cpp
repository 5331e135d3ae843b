// The friend list page on a real test session: the friend list's order and filter, its context
// menu's group changes and removal with its confirmation, the account look-up, and the actions
// that reach the session's friends handler.
#include "socialpagestestsupport.h"

#include "contracts/dialogs/messagedialogbuttonidentifier.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "friends/ui/friendlistmodel.h"
#include "friends/ui/friendsfriendlistpagecontroller.h"
#include "input/actions/gameactionfriendsdialogsearchaccount.h"
#include "input/actions/gameactiontype.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearanceinstancerenderer.h"

#include <QSignalSpy>

namespace socialpagestest
{
namespace
{

using norva::friends::TFriendListModel;
using norva::friends::TFriendsFriendListPageController;

class FriendListPage : public SocialPagesFixture
{
protected:
    FriendListPage()
    {
        QObject::connect(&m_Page, &TFriendsFriendListPageController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(std::move(pAction)); });
        m_Page.setGameSession(m_pSession);
    }
    ~FriendListPage() override
    {
        m_PageItems.clear();
        m_Page.getConfirmationDialog()->close();
    }

    QAbstractItemModel& rows() const { return *qobject_cast<QAbstractItemModel*>(m_Page.getFriendList()); }
    std::shared_ptr<norva::friends::TFriendsFriendListStorage> friends() const
    {
        return storage()->friendListStorage();
    }

    void answerConfirmation(norva::contracts::EMessageDialogButtonIdentifier Button)
    {
        m_Page.getConfirmationDialog()->onDialogButtonClicked(QVariant::fromValue(static_cast<int>(Button)));
    }

    TFriendsFriendListPageController m_Page{m_Window.engine(), &m_Placeholder};
};

TEST_F(FriendListPage, SortsByNameIgnoringCaseAndKeepsTheStoredOrderOfEqualNames)
{
    friends()->setFriendList({friendEntry(1, "Alice", 2), friendEntry(2, "bob", 2), friendEntry(3, "alice", 2),
                              friendEntry(4, "Ärne", 2), friendEntry(5, "Zed", 1)});
    m_Page.showDialogTab();
    EXPECT_EQ(column(rows(), TFriendListModel::MaincharNameRole), QStringList({"Alice", "alice", "bob", "Zed", "Ärne"}))
        << "lower-cased names compared by code units";
    EXPECT_EQ(column(rows(), TFriendListModel::AccountIdRole), QStringList({"1", "3", "2", "5", "4"}));

    // A new list from the server re-sorts; equal names stay in their new stored order.
    friends()->setFriendList({friendEntry(3, "alice", 2), friendEntry(1, "Alice", 2)});
    EXPECT_EQ(column(rows(), TFriendListModel::AccountIdRole), QStringList({"3", "1"}));
}

TEST_F(FriendListPage, EachFilterShowsItsGroupAndNoFriendsOnlyUnderAll)
{
    friends()->setFriendList({friendEntry(1, "Contact", 1), friendEntry(2, "Friend", 2), friendEntry(3, "Close", 3),
                              friendEntry(4, "Nobody", 0), friendEntry(5, "Stranger", 9)});
    m_Page.showDialogTab();
    QSignalSpy FilterSpy(&m_Page, &TFriendsFriendListPageController::showFilterChanged);
    const std::pair<TFriendsFriendListPageController::EShowFilter, QStringList> Cases[] = {
        {TFriendsFriendListPageController::ShowCloseFriends, {"Close"}},
        {TFriendsFriendListPageController::ShowFriends, {"Friend"}},
        {TFriendsFriendListPageController::ShowContacts, {"Contact"}},
        {TFriendsFriendListPageController::ShowAll, {"Close", "Contact", "Friend", "Nobody", "Stranger"}},
    };
    for (const auto& [Filter, Names] : Cases)
    {
        m_Page.setShowFilter(Filter);
        EXPECT_EQ(column(rows(), TFriendListModel::MaincharNameRole), Names) << Filter;
    }
    EXPECT_EQ(FilterSpy.count(), 4);
    m_Page.setShowFilter(TFriendsFriendListPageController::ShowAll);
    EXPECT_EQ(FilterSpy.count(), 4) << "an unchanged filter is not announced";
}

TEST_F(FriendListPage, ShowingAsksForTheListAndFollowsTheStorageUntilShownAgain)
{
    m_Page.showDialogTab();
    EXPECT_EQ(m_Sent, QStringList({"0"}));
    friends()->setFriendList({friendEntry(1, "Alice", 2)});
    EXPECT_EQ(rows().rowCount(), 1);
    m_Page.hideDialogTab();
    friends()->setFriendList({friendEntry(1, "Alice", 2), friendEntry(2, "Bob", 2)});
    EXPECT_EQ(rows().rowCount(), 2) << "hiding keeps the page connected";
    m_Page.showDialogTab();
    EXPECT_EQ(m_Sent, QStringList({"0", "0"}));
}

TEST_F(FriendListPage, TheMenuChecksTheCurrentGroupAndAChoiceIsSentAndShownAtOnce)
{
    friends()->setFriendList({friendEntry(7, "Alice", 2)});
    m_Page.showDialogTab();
    m_Sent.clear();
    m_Page.showContextMenuForAccountID(7);
    EXPECT_EQ(
        menuTexts(),
        QStringList({qtTrId("friends_changefriendgroup_contacts"), qtTrId("friends_changefriendgroup_friends") + " [x]",
                     qtTrId("friends_changefriendgroup_close_friends"), "-", qtTrId("friends_unfriend")}));
    trigger("friends_changefriendgroup_close_friends");
    EXPECT_EQ(m_Sent, QStringList({"10 a7 g3"}));
    EXPECT_EQ(column(rows(), TFriendListModel::FriendGroupRole), QStringList({"3"})) << "before the server confirms";

    // The checked entry still sends and still notifies.
    QSignalSpy ListSpy(friends().get(), &norva::friends::TFriendsFriendListStorage::friendListChanged);
    m_Page.showContextMenuForAccountID(7);
    trigger("friends_changefriendgroup_close_friends");
    EXPECT_EQ(m_Sent, QStringList({"10 a7 g3", "10 a7 g3"}));
    EXPECT_EQ(ListSpy.count(), 1);
}

TEST_F(FriendListPage, RemovalAsksFirstAndRemovesTheAccountAskedAboutLast)
{
    friends()->setFriendList({friendEntry(7, "Alice", 2), friendEntry(8, "Bob", 1)});
    m_Page.showDialogTab();
    m_Sent.clear();
    m_Page.showContextMenuForAccountID(7);
    trigger("friends_unfriend");
    auto* pBox = m_Page.getConfirmationDialog();
    ASSERT_NE(pBox->getDialogItem(), nullptr);
    EXPECT_EQ(pBox->getDialogItem()->property("message").toString(),
              qtTrId("friends_unfriend_confirmation").arg("Alice"));
    answerConfirmation(norva::contracts::No);
    EXPECT_TRUE(m_Sent.isEmpty());
    EXPECT_EQ(m_Page.getAccountIdWaitingForConfirmation(), 7u) << "no keeps the waiting account";

    m_Page.showContextMenuForAccountID(8);
    trigger("friends_unfriend");
    answerConfirmation(norva::contracts::Yes);
    EXPECT_EQ(m_Sent, QStringList({"9 a8"}));
    EXPECT_EQ(column(rows(), TFriendListModel::MaincharNameRole), QStringList({"Alice"}));
    EXPECT_EQ(m_Page.getAccountIdWaitingForConfirmation(), 0u);
}

TEST_F(FriendListPage, DetailsPublishASearchForTheMainCharacterOrAnEmptyName)
{
    friends()->setFriendList({friendEntry(7, "Alice", 2)});
    m_Page.showAccountDetails(7);
    m_Page.showAccountDetails(99);
    ASSERT_EQ(m_Published.size(), 2u);
    QStringList Names;
    for (const auto& pAction : m_Published)
    {
        EXPECT_EQ(pAction->getType(), norva::input::GameActionType::FriendsDialogSearchAccount);
        Names << static_cast<norva::input::TGameActionFriendsDialogSearchAccount&>(*pAction).getCharacterName();
    }
    EXPECT_EQ(Names, QStringList({"Alice", ""}));
}

TEST_F(FriendListPage, WithoutASessionNothingHappens)
{
    m_Page.setGameSession(nullptr);
    m_Page.showDialogTab();
    m_Page.showContextMenuForAccountID(7);
    m_Page.showAccountDetails(7);
    m_Page.changeFriendGroup(7, 1);
    m_Page.askToUnfriend(7);
    m_Page.removeFriendAndNotify(7);
    EXPECT_TRUE(m_Sent.isEmpty());
    EXPECT_TRUE(m_pMenu->getEntries().isEmpty());
    EXPECT_TRUE(m_Published.empty());
    EXPECT_EQ(m_Page.getConfirmationDialog()->getDialogItem(), nullptr);
}

TEST_F(FriendListPage, TheQmlListsTheRowsAndItsButtonsReachThePage)
{
    // Alice won a tournament and wears a coloured outfit with its second add-on.
    auto Alice = friendEntry(7, "Alice", 2);
    Alice.character.isTournamentWinner = true;
    Alice.character.outfitId = 130;
    Alice.character.legsColor = 30;
    Alice.character.secondAddon = true;
    friends()->setFriendList({Alice, friendEntry(8, "bob", 3)});
    m_Page.showDialogTab();
    m_Sent.clear();
    QQuickItem* pItem = loadPage(QStringLiteral("qrc:/qml/FriendsFriendListPage.qml"), &m_Page);
    ASSERT_NE(pItem, nullptr);
    using norva::qmlcomponents::TOutfitAppearanceInstanceQmlType;
    const auto Outfits = norva::test::findItems(pItem, QStringLiteral("friendOutfit"));
    const auto Names = norva::test::findItems(pItem, QStringLiteral("friendName"));
    ASSERT_EQ(Outfits.size(), 2);
    ASSERT_EQ(Names.size(), 2);
    const auto* pAlice = qobject_cast<const TOutfitAppearanceInstanceQmlType*>(
        qobject_cast<norva::qmlcomponents::TAppearanceInstanceRenderer*>(Outfits.at(0))
            ->getAppearanceInstanceInfos()
            .front());
    ASSERT_NE(pAlice, nullptr);
    EXPECT_EQ(pAlice->getTypeID(), 130);
    EXPECT_EQ(pAlice->getLegsColorIndex(), 30);
    EXPECT_TRUE(pAlice->getSecondAddOn());
    EXPECT_FALSE(pAlice->getFirstAddOn());
    // The winner's name stands out from the others'.
    EXPECT_EQ(Names.at(0)->property("text").toString(), QStringLiteral("Alice"));
    EXPECT_NE(Names.at(0)->property("color").value<QColor>(), Names.at(1)->property("color").value<QColor>());
    const auto Menus = norva::test::findItems(pItem, QStringLiteral("friendMenuButton"));
    ASSERT_EQ(Menus.size(), 2);
    QMetaObject::invokeMethod(Menus.at(1), "clicked");
    EXPECT_EQ(menuTexts().at(2), qtTrId("friends_changefriendgroup_close_friends") + " [x]") << "bob's menu";

    // Each row's two picture buttons say what they do for that friend.
    const auto Details = norva::test::findItems(pItem, QStringLiteral("friendDetailsButton"));
    ASSERT_EQ(Details.size(), 2);
    EXPECT_EQ(Details.at(0)->property("tooltipText").toString(),
              QStringLiteral("Look up the account of Alice on the Account Search tab"));
    EXPECT_EQ(Menus.at(1)->property("tooltipText").toString(),
              QStringLiteral("Move bob to another friend group or remove the friend"));
}

} // namespace
} // namespace socialpagestest
