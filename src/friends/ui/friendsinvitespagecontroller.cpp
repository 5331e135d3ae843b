#include "friends/ui/friendsinvitespagecontroller.h"
#include "friends/ui/friendgroupnumbers.h"

#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "friends/ui/invitelistmodels.h"

using norva::contracts::TContextMenuEntryItem;

namespace norva::friends
{

namespace
{

std::shared_ptr<norva::friends::TFriendsInviteStorage>
inviteStorageOf(const std::shared_ptr<norva::friends::TFriendsStorage>& pStorage)
{
    return pStorage ? pStorage->inviteStorage() : nullptr;
}

} // namespace

TFriendsInvitesPageController::TFriendsInvitesPageController(QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
    , m_pReceivedInvites(new TInviteListModel(this))
    , m_pSentInvites(new TInviteListModel(this))
    , m_pBlacklist(new TBlacklistModel(this))
{
}

TFriendsInvitesPageController::~TFriendsInvitesPageController()
{
    m_Connections.disconnectAll();
}

QObject* TFriendsInvitesPageController::getReceivedInvites() const
{
    return m_pReceivedInvites;
}

QObject* TFriendsInvitesPageController::getSentInvites() const
{
    return m_pSentInvites;
}

QObject* TFriendsInvitesPageController::getBlacklist() const
{
    return m_pBlacklist;
}

void TFriendsInvitesPageController::setShownListType(EShownListType ShownListType)
{
    if (ShownListType == m_ShownListType)
    {
        return;
    }
    m_ShownListType = ShownListType;
    emit shownListTypeChanged();
}

void TFriendsInvitesPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
}

void TFriendsInvitesPageController::showDialogTab()
{
    m_Connections.disconnectAll();
    setShownListType(ReceivedInvites);
    const auto pStorage = inviteStorageOf(m_SessionParts.get<norva::friends::TFriendsStorage>());
    if (!pStorage)
    {
        return;
    }
    m_Connections.add(connect(pStorage.get(), &norva::friends::TFriendsInviteStorage::inviteListChanged, this,
                              &TFriendsInvitesPageController::refreshInvites));
    m_Connections.add(connect(pStorage.get(), &norva::friends::TFriendsInviteStorage::blacklistChanged, this,
                              &TFriendsInvitesPageController::refreshBlacklist));
    refreshInvites();
    refreshBlacklist();
    if (const auto pHandler = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>())
    {
        pHandler->sendRequestInviteList();
        pHandler->sendRequestBlacklist();
    }
}

void TFriendsInvitesPageController::hideDialogTab()
{
    m_Connections.disconnectAll();
}

void TFriendsInvitesPageController::refreshInvites()
{
    if (const auto pStorage = inviteStorageOf(m_SessionParts.get<norva::friends::TFriendsStorage>()))
    {
        m_pReceivedInvites->setValues(pStorage->receivedInvites());
        m_pSentInvites->setValues(pStorage->sentInvites());
    }
}

void TFriendsInvitesPageController::refreshBlacklist()
{
    if (const auto pStorage = inviteStorageOf(m_SessionParts.get<norva::friends::TFriendsStorage>()))
    {
        m_pBlacklist->setValues(pStorage->blacklist());
    }
}

IContextMenuController* TFriendsInvitesPageController::startMenu() const
{
    IContextMenuController* pMenu = m_pGameSession ? IContextMenuController::getInstance() : nullptr;
    if (pMenu)
    {
        pMenu->clearEntries();
    }
    return pMenu;
}

void TFriendsInvitesPageController::addEntry(IContextMenuController& Menu, const char* TextId, TSend Send)
{
    // The session of this moment: a choice made after a session change acts on the session the
    // menu was built for, never on a later one.
    std::weak_ptr<norva::game::IGameSession> pSession = m_pGameSession;
    connect(Menu.addEntry(qtTrId(TextId), QString()), &TContextMenuEntryItem::triggered, this,
            [pSession, Send = std::move(Send)]
            {
                if (const auto pHandler =
                        TSessionParts(pSession.lock()).get<norva::friends::TFriendsProtocolMessageHandler>())
                {
                    Send(*pHandler);
                }
            });
}

void TFriendsInvitesPageController::showContextMenuForSentInvite(uint InvitedAccountID)
{
    IContextMenuController* pMenu = startMenu();
    if (!pMenu)
    {
        return;
    }
    const uint32_t Id = InvitedAccountID;
    addEntry(*pMenu, "friends_cancel_invite", [Id](auto& Handler) { Handler.sendCancelInvite(Id); });
    emit pMenu->entriesChanged();
    pMenu->showAtMousePosition();
}

void TFriendsInvitesPageController::showContextMenuForReceivedInvite(uint InvitedAccountID)
{
    IContextMenuController* pMenu = startMenu();
    if (!pMenu)
    {
        return;
    }
    const uint32_t Id = InvitedAccountID;
    addEntry(*pMenu, "friends_accept_invite_contact",
             [Id](auto& Handler) { Handler.sendAcceptInvite(Id, friendgroups::Contact); });
    addEntry(*pMenu, "friends_accept_invite_friend",
             [Id](auto& Handler) { Handler.sendAcceptInvite(Id, friendgroups::Friend); });
    addEntry(*pMenu, "friends_accept_invite_closefriend",
             [Id](auto& Handler) { Handler.sendAcceptInvite(Id, friendgroups::CloseFriend); });
    pMenu->addSeparator();
    addEntry(*pMenu, "friends_decline_invite", [Id](auto& Handler) { Handler.sendRejectInvite(Id); });
    addEntry(*pMenu, "friends_blacklist_inviter",
             [Id](auto& Handler)
             {
                 Handler.sendRejectInvite(Id);
                 Handler.sendBlacklistAccount(Id);
             });
    emit pMenu->entriesChanged();
    pMenu->showAtMousePosition();
}

void TFriendsInvitesPageController::showContextMenuForBlacklistedAccount(uint BlacklistedAccountID)
{
    IContextMenuController* pMenu = startMenu();
    if (!pMenu)
    {
        return;
    }
    const uint32_t Id = BlacklistedAccountID;
    addEntry(*pMenu, "friends_remove_from_blacklist", [Id](auto& Handler) { Handler.sendRemoveFromBlacklist(Id); });
    emit pMenu->entriesChanged();
    pMenu->showAtMousePosition();
}

} // namespace norva::gamewindow

#include "moc_friendsinvitespagecontroller.cpp"
