#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::friends
{
class TFriendsFriendListStorage;
class TFriendsProtocolMessageHandler;
class TFriendsStorage;
} // namespace norva::friends

namespace norva::friends
{

class TFriendListSortProxyModel;

// The friend list tab of the social dialog: the account's friends sorted by main character name
// and filtered by friend group. A row's context menu moves the friend to another group at once
// (before the server confirms) or removes the friend after a yes/no question; a row's details
// search the account on the account search tab. Without a game session nothing happens.
class TFriendsFriendListPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* friendList READ getFriendList CONSTANT)
    Q_PROPERTY(EShowFilter showFilter READ getShowFilter WRITE setShowFilter NOTIFY showFilterChanged)

public:
    enum EShowFilter
    {
        ShowAll = 0,
        ShowCloseFriends = 1,
        ShowFriends = 2,
        ShowContacts = 3,
    };
    Q_ENUM(EShowFilter)

    TFriendsFriendListPageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TFriendsFriendListPageController() override;

    QObject* getFriendList() const;
    EShowFilter getShowFilter() const;
    void setShowFilter(EShowFilter ShowFilter);

    norva::contracts::TMessageDialogController* getConfirmationDialog() const { return m_pConfirmationDialog.get(); }
    // The account whose removal waits for "yes"; 0 for none.
    uint32_t getAccountIdWaitingForConfirmation() const { return m_AccountIdWaitingForConfirmation; }

    Q_INVOKABLE void showAccountDetails(int AccountIDRaw);
    Q_INVOKABLE void showContextMenuForAccountID(int AccountIDRaw);

    // What the context menu's entries do.
    void changeFriendGroup(uint32_t AccountId, int FriendGroup);
    void askToUnfriend(uint32_t AccountId);
    void removeFriendAndNotify(uint32_t AccountId);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void showFilterChanged();

public slots:
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    void showDialogTab() override;
    void hideDialogTab() override;
    virtual void refreshFriendList();

private slots:
    void onConfirmDialogAccepted();

private:
    std::shared_ptr<norva::friends::TFriendsFriendListStorage> friendListStorage() const;
    std::shared_ptr<norva::friends::TFriendsProtocolMessageHandler> handler() const;

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::friends::TFriendsStorage, norva::friends::TFriendsProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    TFriendListSortProxyModel* m_pProxy;
    std::shared_ptr<norva::contracts::TMessageDialogController> m_pConfirmationDialog;
    uint32_t m_AccountIdWaitingForConfirmation = 0;
};

} // namespace norva::friends
