#pragma once

#include "friends/friendrecords.h"
#include "shared/rowwisevectorlistmodel.h"

namespace norva::friends
{

// Friend invites, sent or received, one row each in the storage's order.
class TInviteListModel : public ::shared::TRowWiseVectorListModel<norva::friends::TInviteList::TInviteListEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole
    {
        AccountIdRole = 257,
        MaincharNameRole,
        TitleRole,
        InviterNameRole,
        InviteDateRole,
        IsTournamentWinnerRole,
    };

    explicit TInviteListModel(QObject* pParent = nullptr);
    ~TInviteListModel() override;

    // The date reads as local time, "yyyy-MM-dd, HH:mm:ss". Other roles give an invalid value.
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

// The account's blacklist, one row per blacklisted account.
class TBlacklistModel : public ::shared::TRowWiseVectorListModel<norva::friends::TBlacklist::TBlacklistEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole
    {
        AccountIdRole = 257,
        MaincharNameRole,
        BlacklistDateRole,
    };

    explicit TBlacklistModel(QObject* pParent = nullptr);
    ~TBlacklistModel() override;

    // The date reads as local time, "yyyy-MM-dd, HH:mm:ss". Other roles give an invalid value.
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

} // namespace norva::friends
