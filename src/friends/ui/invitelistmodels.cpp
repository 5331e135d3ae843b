#include "friends/ui/invitelistmodels.h"

#include "shared/timeformatting.h"

#include <QDateTime>

namespace norva::friends
{

TInviteListModel::TInviteListModel(QObject* pParent)
    : TRowWiseVectorListModel(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TInviteListModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TInviteListModel::rowCountChanged);
}

TInviteListModel::~TInviteListModel() = default;

QVariant TInviteListModel::data(const QModelIndex& Index, int Role) const
{
    const auto* pEntry = valueAt(Index);
    if (!pEntry)
    {
        return {};
    }
    switch (Role)
    {
    case AccountIdRole:
        return QVariant::fromValue<uint>(pEntry->accountId);
    case MaincharNameRole:
        return pEntry->mainCharacterName;
    case TitleRole:
        return pEntry->title;
    case InviterNameRole:
        return pEntry->inviterName;
    case InviteDateRole:
        return ::shared::formatTimestamp(pEntry->inviteDate, true);
    case IsTournamentWinnerRole:
        return pEntry->isTournamentWinner;
    default:
        return {};
    }
}

QHash<int, QByteArray> TInviteListModel::roleNames() const
{
    return {{AccountIdRole, "accountID"}, {MaincharNameRole, "maincharName"},
            {TitleRole, "title"},         {InviterNameRole, "inviterName"},
            {InviteDateRole, "inviteDate"}, {IsTournamentWinnerRole, "isTournamentWinner"}};
}

TBlacklistModel::TBlacklistModel(QObject* pParent)
    : TRowWiseVectorListModel(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TBlacklistModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TBlacklistModel::rowCountChanged);
}

TBlacklistModel::~TBlacklistModel() = default;

QVariant TBlacklistModel::data(const QModelIndex& Index, int Role) const
{
    const auto* pEntry = valueAt(Index);
    if (!pEntry)
    {
        return {};
    }
    switch (Role)
    {
    case AccountIdRole:
        return QVariant::fromValue<uint>(pEntry->accountId);
    case MaincharNameRole:
        return pEntry->mainCharacterName;
    case BlacklistDateRole:
        return ::shared::formatTimestamp(pEntry->blacklistDate, true);
    default:
        return {};
    }
}

QHash<int, QByteArray> TBlacklistModel::roleNames() const
{
    return {{AccountIdRole, "accountID"}, {MaincharNameRole, "maincharName"}, {BlacklistDateRole, "blacklistDate"}};
}

} // namespace norva::gamewindow

#include "moc_invitelistmodels.cpp"
