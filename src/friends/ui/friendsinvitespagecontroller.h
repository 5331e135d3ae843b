#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

namespace norva::contracts
{
class IContextMenuController;
}
namespace norva::friends
{
class TFriendsProtocolMessageHandler;
class TFriendsStorage;
}

namespace norva::friends
{

class TBlacklistModel;
class TInviteListModel;

// The invites tab of the social dialog: the received and the sent friend invites and the
// blacklist, one of them shown at a time. A row's context menu accepts, declines or withdraws an
// invite or lifts a blacklisting; every choice goes to the server, and the lists change only when
// the server sends them again.
class TFriendsInvitesPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* receivedInvites READ getReceivedInvites CONSTANT)
    Q_PROPERTY(QObject* sentInvites READ getSentInvites CONSTANT)
    Q_PROPERTY(QObject* blacklist READ getBlacklist CONSTANT)
    Q_PROPERTY(EShownListType shownListType READ getShownListType WRITE setShownListType NOTIFY shownListTypeChanged)

public:
    enum EShownListType
    {
        ReceivedInvites = 0,
        SentInvites = 1,
        Blacklist = 2,
    };
    Q_ENUM(EShownListType)

    explicit TFriendsInvitesPageController(QObject* pParent = nullptr);
    ~TFriendsInvitesPageController() override;

    QObject* getReceivedInvites() const;
    QObject* getSentInvites() const;
    QObject* getBlacklist() const;
    EShownListType getShownListType() const { return m_ShownListType; }
    void setShownListType(EShownListType ShownListType);

    Q_INVOKABLE void showContextMenuForSentInvite(uint InvitedAccountID);
    Q_INVOKABLE void showContextMenuForReceivedInvite(uint InvitedAccountID);
    Q_INVOKABLE void showContextMenuForBlacklistedAccount(uint BlacklistedAccountID);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void shownListTypeChanged();

public slots:
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    void showDialogTab() override;
    void hideDialogTab() override;
    void refreshInvites();
    void refreshBlacklist();

private:
    using TSend = std::function<void(norva::friends::TFriendsProtocolMessageHandler&)>;
    // Adds an entry whose trigger runs Send on the handler of the session the menu was built for.
    void addEntry(contracts::IContextMenuController& Menu, const char* TextId, TSend Send);
    contracts::IContextMenuController* startMenu() const;

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::friends::TFriendsStorage, norva::friends::TFriendsProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    TInviteListModel* m_pReceivedInvites;
    TInviteListModel* m_pSentInvites;
    TBlacklistModel* m_pBlacklist;
    EShownListType m_ShownListType = ReceivedInvites;
};

} // namespace norva::friends
