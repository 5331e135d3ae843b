#include "friends/ui/friendsbadgespagecontroller.h"

#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "shared/imageproviders.h"
#include "shared/rowwisevectorlistmodel.h"

namespace norva::friends
{

namespace badgespage
{

// The badges as the badges page lists them, with their description and state.
class TAccountBadgesPageModel : public ::shared::TRowWiseVectorListModel<norva::friends::TAccountBadge>
{
public:
    enum ERole
    {
        BadgeIdRole = 257,
        BadgeNameRole,
        BadgeDescriptionRole,
        BadgeIconRole,
        IsBadgeVisibleRole,
        IsBadgeUnlockedRole,
    };

    using TRowWiseVectorListModel::TRowWiseVectorListModel;

    QVariant data(const QModelIndex& Index, int Role) const override
    {
        const auto* pBadge = valueAt(Index);
        if (!pBadge)
        {
            return {};
        }
        switch (Role)
        {
        case BadgeIdRole:
            return QVariant::fromValue<uint>(pBadge->badgeId);
        case BadgeNameRole:
            return pBadge->name;
        case BadgeDescriptionRole:
            return pBadge->description;
        case BadgeIconRole:
            return ::shared::friendBadgeIconImageSource(static_cast<int>(pBadge->badgeId));
        case IsBadgeVisibleRole:
            return pBadge->visibleToOthers;
        case IsBadgeUnlockedRole:
            return pBadge->unlocked;
        default:
            return {};
        }
    }

    QHash<int, QByteArray> roleNames() const override
    {
        return {{BadgeIdRole, "badgeID"},
                {BadgeNameRole, "badgeName"},
                {BadgeDescriptionRole, "badgeDescription"},
                {BadgeIconRole, "badgeIcon"},
                {IsBadgeVisibleRole, "isBadgeVisible"},
                {IsBadgeUnlockedRole, "isBadgeUnlocked"}};
    }
};

} // namespace badgespage

using badgespage::TAccountBadgesPageModel;

TAccountBadgesSortProxyModel::TAccountBadgesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
}

TAccountBadgesSortProxyModel::~TAccountBadgesSortProxyModel() = default;

bool TAccountBadgesSortProxyModel::setBadgeFilter(int BadgeFilter)
{
    if (BadgeFilter == m_BadgeFilter)
    {
        return false;
    }
    m_BadgeFilter = BadgeFilter;
    invalidateFilter();
    return true;
}

bool TAccountBadgesSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    if (!sourceModel())
    {
        return false;
    }
    const QModelIndex Index = sourceModel()->index(SourceRow, 0, SourceParent);
    if (!Index.isValid())
    {
        return false;
    }
    const bool Unlocked = Index.data(TAccountBadgesPageModel::IsBadgeUnlockedRole).toBool();
    const bool Visible = Index.data(TAccountBadgesPageModel::IsBadgeVisibleRole).toBool();
    switch (m_BadgeFilter)
    {
    case TFriendsBadgesPageController::ShowAll:
        return true;
    case TFriendsBadgesPageController::ShowLocked:
        return !Unlocked;
    case TFriendsBadgesPageController::ShowUnlocked:
        return Unlocked;
    case TFriendsBadgesPageController::ShowPublic:
        return Visible;
    case TFriendsBadgesPageController::ShowHidden:
        return !Visible;
    default:
        return false;
    }
}

TFriendsBadgesPageController::TFriendsBadgesPageController(QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
    , m_pProxy(new TAccountBadgesSortProxyModel(this))
{
    m_pProxy->setSourceModel(new TAccountBadgesPageModel(m_pProxy));
}

TFriendsBadgesPageController::~TFriendsBadgesPageController()
{
    m_Connections.disconnectAll();
}

TFriendsBadgesPageController::EBadgeFilter TFriendsBadgesPageController::getBadgeFilter() const
{
    return static_cast<EBadgeFilter>(m_pProxy->getBadgeFilter());
}

void TFriendsBadgesPageController::setBadgeFilter(EBadgeFilter BadgeFilter)
{
    if (m_pProxy->setBadgeFilter(BadgeFilter))
    {
        emit badgeFilterChanged();
    }
}

QObject* TFriendsBadgesPageController::getBadges() const
{
    return m_pProxy;
}

void TFriendsBadgesPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
}

void TFriendsBadgesPageController::showDialogTab()
{
    setBadgeFilter(ShowAll);
    const auto pStorage = m_SessionParts.get<norva::friends::TFriendsStorage>();
    if (!pStorage)
    {
        return;
    }
    refreshBadges();
    // A showing without hiding in between must not connect twice.
    m_Connections.disconnectAll();
    m_Connections.add(connect(pStorage.get(), &norva::friends::TFriendsStorage::accountBadgesChanged, this,
                              &TFriendsBadgesPageController::refreshBadges));
    if (const auto pHandler = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>())
    {
        pHandler->sendRequestAccountBadges();
    }
}

void TFriendsBadgesPageController::hideDialogTab()
{
    m_Connections.disconnectAll();
}

void TFriendsBadgesPageController::refreshBadges()
{
    if (const auto pStorage = m_SessionParts.get<norva::friends::TFriendsStorage>())
    {
        static_cast<TAccountBadgesPageModel*>(m_pProxy->sourceModel())->setValues(pStorage->accountBadges());
        m_pProxy->invalidate();
    }
}

void TFriendsBadgesPageController::updateBadgeVisibility(uint BadgeID, bool ShouldBeVisibleForOthers)
{
    if (const auto pHandler = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>())
    {
        pHandler->sendSetBadgeVisibility(BadgeID, ShouldBeVisibleForOthers);
    }
}

} // namespace norva::gamewindow

#include "moc_friendsbadgespagecontroller.cpp"
