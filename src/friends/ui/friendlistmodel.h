#pragma once

#include "friends/friendrecords.h"
#include "shared/rowwisevectorlistmodel.h"

#include <QSortFilterProxyModel>

namespace norva::friends
{

// The account's friends, one row per friend with its main character, in the storage's order.
class TFriendListModel : public ::shared::TRowWiseVectorListModel<norva::friends::TFriendList::TFriendEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole
    {
        AccountIdRole = 257,
        MaincharNameRole,
        IsTournamentWinnerRole,
        TitleRole,
        FriendGroupRole,
        WorldRole,
        VocationRole,
        LevelRole,
        OutfitIdRole,
        OutfitHeadColorRole,
        OutfitTorsoColorRole,
        OutfitLegsColorRole,
        OutfitDetailColorRole,
        OutfitFirstAddOnRole,
        OutfitSecondAddOnRole,
    };

    explicit TFriendListModel(QObject* pParent = nullptr);
    ~TFriendListModel() override;

    // Other roles and rows give an invalid value.
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

// The friend list ordered by main character name regardless of case, equal names in the list's
// order, and filtered by friend group. The filter holds an EShowFilter value of the friend list
// page: 0 all, 1 close friends, 2 friends, 3 contacts.
class TFriendListSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TFriendListSortProxyModel(QObject* pParent = nullptr);
    ~TFriendListSortProxyModel() override;

    int getShowFilter() const { return m_ShowFilter; }
    // Stores the filter and re-filters; false when it was already set.
    bool setShowFilter(int ShowFilter);

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    int m_ShowFilter = 0;
};

} // namespace norva::friends
