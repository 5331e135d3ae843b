#include "friends/ui/friendgroupnumbers.h"
#include "friends/ui/friendsfriendlistpagecontroller.h"

#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "friends/ui/friendlistmodel.h"
#include "input/actions/gameactionfriendsdialogsearchaccount.h"

using norva::contracts::IContextMenuController;
using norva::contracts::TContextMenuEntryItem;

namespace norva::friends
{

TFriendsFriendListPageController::TFriendsFriendListPageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                                   QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
    , m_pProxy(new TFriendListSortProxyModel(this))
    , m_pConfirmationDialog(std::make_shared<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    m_pProxy->setSourceModel(new TFriendListModel(m_pProxy));
    m_pProxy->sort(0, Qt::AscendingOrder);
    m_pConfirmationDialog->setCloseOnButtonClick(true);
    connect(m_pConfirmationDialog.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TFriendsFriendListPageController::onConfirmDialogAccepted);
}

TFriendsFriendListPageController::~TFriendsFriendListPageController()
{
    m_Connections.disconnectAll();
}

QObject* TFriendsFriendListPageController::getFriendList() const
{
    return m_pProxy;
}

TFriendsFriendListPageController::EShowFilter TFriendsFriendListPageController::getShowFilter() const
{
    return static_cast<EShowFilter>(m_pProxy->getShowFilter());
}

void TFriendsFriendListPageController::setShowFilter(EShowFilter ShowFilter)
{
    if (m_pProxy->setShowFilter(ShowFilter))
    {
        emit showFilterChanged();
    }
}

std::shared_ptr<norva::friends::TFriendsFriendListStorage> TFriendsFriendListPageController::friendListStorage() const
{
    const auto pStorage = m_SessionParts.get<norva::friends::TFriendsStorage>();
    return pStorage ? pStorage->friendListStorage() : nullptr;
}

std::shared_ptr<norva::friends::TFriendsProtocolMessageHandler> TFriendsFriendListPageController::handler() const
{
    return m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>();
}

void TFriendsFriendListPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
}

void TFriendsFriendListPageController::showDialogTab()
{
    m_Connections.disconnectAll();
    const auto pStorage = friendListStorage();
    if (!pStorage)
    {
        return;
    }
    m_Connections.add(connect(pStorage.get(), &norva::friends::TFriendsFriendListStorage::friendListChanged, this,
                              &TFriendsFriendListPageController::refreshFriendList));
    refreshFriendList();
    if (const auto pHandler = handler())
    {
        pHandler->sendRequestFriendList();
    }
}

void TFriendsFriendListPageController::hideDialogTab()
{
    // The page keeps listening while hidden; the next showing connects afresh.
}

void TFriendsFriendListPageController::refreshFriendList()
{
    const auto pStorage = friendListStorage();
    if (!pStorage)
    {
        return;
    }
    static_cast<TFriendListModel*>(m_pProxy->sourceModel())->setValues(pStorage->friendList());
    m_pProxy->invalidate();
}

void TFriendsFriendListPageController::showAccountDetails(int AccountIDRaw)
{
    const auto pStorage = friendListStorage();
    if (!pStorage)
    {
        return;
    }
    emit publishGameAction(std::make_shared<norva::input::TGameActionFriendsDialogSearchAccount>(
        pStorage->maincharNameForAccountID(static_cast<uint32_t>(AccountIDRaw))));
}

void TFriendsFriendListPageController::showContextMenuForAccountID(int AccountIDRaw)
{
    const auto pStorage = friendListStorage();
    IContextMenuController* pMenu = IContextMenuController::getInstance();
    if (!pStorage || !pMenu)
    {
        return;
    }
    const auto AccountId = static_cast<uint32_t>(AccountIDRaw);
    const int Group = pStorage->friendGroupForAccountID(AccountId);
    pMenu->clearEntries();
    const std::pair<const char*, int> GroupEntries[] = {
        {"friends_changefriendgroup_contacts", friendgroups::Contact},
        {"friends_changefriendgroup_friends", friendgroups::Friend},
        {"friends_changefriendgroup_close_friends", friendgroups::CloseFriend}};
    for (const auto& [TextId, EntryGroup] : GroupEntries)
    {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(TextId), QString());
        pEntry->setCheckable(true);
        pEntry->setChecked(Group == EntryGroup);
        connect(pEntry, &TContextMenuEntryItem::triggered, this,
                [this, AccountId, EntryGroup = EntryGroup] { changeFriendGroup(AccountId, EntryGroup); });
    }
    pMenu->addSeparator();
    connect(pMenu->addEntry(qtTrId("friends_unfriend"), QString()), &TContextMenuEntryItem::triggered, this,
            [this, AccountId] { askToUnfriend(AccountId); });
    emit pMenu->entriesChanged();
    pMenu->showAtMousePosition();
}

void TFriendsFriendListPageController::changeFriendGroup(uint32_t AccountId, int Group)
{
    const auto pStorage = friendListStorage();
    const auto pHandler = handler();
    if (!pStorage || !pHandler)
    {
        return;
    }
    pHandler->sendChangeFriendGroup(AccountId, Group);
    pStorage->setFriendGroup(AccountId, Group);
}

void TFriendsFriendListPageController::askToUnfriend(uint32_t AccountId)
{
    m_AccountIdWaitingForConfirmation = AccountId;
    const auto pStorage = friendListStorage();
    if (!pStorage || AccountId == 0)
    {
        return;
    }
    m_pConfirmationDialog->showDialog(
        qtTrId("friends_unfriend_confirmation_title"),
        qtTrId("friends_unfriend_confirmation").arg(pStorage->maincharNameForAccountID(AccountId)),
        norva::contracts::createYesNoButtons());
}

void TFriendsFriendListPageController::onConfirmDialogAccepted()
{
    removeFriendAndNotify(m_AccountIdWaitingForConfirmation);
    m_AccountIdWaitingForConfirmation = 0;
}

void TFriendsFriendListPageController::removeFriendAndNotify(uint32_t AccountId)
{
    const auto pStorage = friendListStorage();
    const auto pHandler = handler();
    if (!pStorage || !pHandler)
    {
        return;
    }
    pHandler->sendRemoveFriend(AccountId);
    pStorage->removeFriend(AccountId);
}

} // namespace norva::gamewindow

#include "moc_friendsfriendlistpagecontroller.cpp"
