#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QSortFilterProxyModel>

#include <memory>

namespace norva::friends
{
class TFriendsStorage;
class TFriendsProtocolMessageHandler;
} // namespace norva::friends
namespace norva::friends
{

// The account's badges in the server's order, filtered by an EBadgeFilter value of the badges
// page: 0 all, 1 locked, 2 unlocked, 3 public, 4 hidden; any other value shows none.
class TAccountBadgesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TAccountBadgesSortProxyModel(QObject* pParent = nullptr);
    ~TAccountBadgesSortProxyModel() override;

    int getBadgeFilter() const { return m_BadgeFilter; }
    // Stores the filter and re-filters; false when it was already set.
    bool setBadgeFilter(int BadgeFilter);

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    int m_BadgeFilter = 0;
};

// The badges tab of the social dialog: the account's badges, filterable, each of which the player
// makes visible or invisible to others. The list changes only when the server sends the badges
// again.
class TFriendsBadgesPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(EBadgeFilter badgeFilter READ getBadgeFilter WRITE setBadgeFilter NOTIFY badgeFilterChanged)
    Q_PROPERTY(QObject* badges READ getBadges CONSTANT)

public:
    enum EBadgeFilter
    {
        ShowAll = 0,
        ShowLocked = 1,
        ShowUnlocked = 2,
        ShowPublic = 3,
        ShowHidden = 4,
    };
    Q_ENUM(EBadgeFilter)

    explicit TFriendsBadgesPageController(QObject* pParent = nullptr);
    ~TFriendsBadgesPageController() override;

    EBadgeFilter getBadgeFilter() const;
    void setBadgeFilter(EBadgeFilter BadgeFilter);
    QObject* getBadges() const;

    Q_INVOKABLE void updateBadgeVisibility(uint BadgeID, bool ShouldBeVisibleForOthers);

signals:
    void badgeFilterChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    void showDialogTab() override;
    void hideDialogTab() override;
    void refreshBadges();

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::friends::TFriendsStorage, norva::friends::TFriendsProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    TAccountBadgesSortProxyModel* m_pProxy;
};

} // namespace norva::friends
