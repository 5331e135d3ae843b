#include "tournament/ui/pages/itemrewardsmodel.h"

#include <algorithm>

namespace norva::tournament
{

TItemRewardsModel::TItemRewardsModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TItemRewardsModel::~TItemRewardsModel() = default;

void TItemRewardsModel::setRewardItems(std::vector<norva::tournament::TTournamentUnclaimedItem> UnclaimedItems,
                                       std::vector<norva::tournament::TTournamentClaimedItem> ClaimedItems)
{
    m_UnclaimedItems = std::move(UnclaimedItems);
    m_ClaimedItems = std::move(ClaimedItems);
    rebuildRows();
}

void TItemRewardsModel::setMinimumItemCount(int Count)
{
    if (Count == m_MinimumItemCount)
    {
        return;
    }
    m_MinimumItemCount = Count;
    rebuildRows();
    emit minimumItemCountChanged();
}

void TItemRewardsModel::rebuildRows()
{
    std::vector<TRow> Rows;
    for (const auto& Item : m_UnclaimedItems)
    {
        Rows.push_back({Item.itemId, Item.typeId, 0});
    }
    for (const auto& Item : m_ClaimedItems)
    {
        Rows.push_back({0, Item.typeId, Item.amount});
    }
    while (static_cast<int>(Rows.size()) < m_MinimumItemCount)
    {
        Rows.push_back({});
    }

    const int OldCount = static_cast<int>(m_Rows.size());
    const int NewCount = static_cast<int>(Rows.size());
    if (NewCount < OldCount)
    {
        beginRemoveRows(QModelIndex(), NewCount, OldCount - 1);
        m_Rows.resize(static_cast<size_t>(NewCount));
        endRemoveRows();
    }
    else if (NewCount > OldCount)
    {
        beginInsertRows(QModelIndex(), OldCount, NewCount - 1);
        m_Rows.insert(m_Rows.end(), Rows.begin() + OldCount, Rows.end());
        endInsertRows();
    }
    const int Kept = std::min(OldCount, NewCount);
    std::copy(Rows.begin(), Rows.begin() + Kept, m_Rows.begin());
    if (Kept > 0)
    {
        emit dataChanged(index(0), index(Kept - 1), {});
    }
}

int TItemRewardsModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

QVariant TItemRewardsModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= static_cast<int>(m_Rows.size()))
    {
        return {};
    }
    const TRow& Row = m_Rows[static_cast<size_t>(Index.row())];
    switch (Role)
    {
    case ItemIdRole:
        return static_cast<int>(Row.itemId);
    case AppearanceTypeIdRole:
        return static_cast<int>(Row.appearanceTypeId);
    case AmountRole:
        return static_cast<int>(Row.amount);
    default:
        return {};
    }
}

QHash<int, QByteArray> TItemRewardsModel::roleNames() const
{
    return {{ItemIdRole, "itemid"}, {AppearanceTypeIdRole, "appearancetypeid"}, {AmountRole, "amount"}};
}

} // namespace norva::tournament

#include "moc_itemrewardsmodel.cpp"
