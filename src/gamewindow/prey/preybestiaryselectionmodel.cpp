#include "gamewindow/prey/preybestiaryselectionmodel.h"

namespace norva::gamewindow
{

TPreyBestiarySelectionModel::TPreyBestiarySelectionModel(QObject* pParent)
    : TPreyVectorListModel<TBestiarySelectionInfo>(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TPreyBestiarySelectionModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TPreyBestiarySelectionModel::rowCountChanged);
}

QVariant TPreyBestiarySelectionModel::data(const QModelIndex& Index, int Role) const
{
    const TBestiarySelectionInfo* pInfo = valueAt(Index);
    if (!pInfo)
    {
        return {};
    }
    switch (Role)
    {
    case IdRole:
        return QVariant::fromValue<quint16>(pInfo->id);
    case NameRole:
        return pInfo->name;
    case IsHuntingTaskSelectedRole:
        return pInfo->isHuntingTaskSelected;
    default:
        return {};
    }
}

QHash<int, QByteArray> TPreyBestiarySelectionModel::roleNames() const
{
    return {{IdRole, "id"}, {NameRole, "name"}, {IsHuntingTaskSelectedRole, "isHuntingTaskSelected"}};
}

TPreyBestiarySelectionSortProxyModel::TPreyBestiarySelectionSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
    sort(0, Qt::AscendingOrder);
}

void TPreyBestiarySelectionSortProxyModel::setFilterText(const QString& Text)
{
    m_FilterText = Text;
    invalidateFilter();
}

bool TPreyBestiarySelectionSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = m_Model.index(SourceRow, 0, SourceParent);
    if (!Index.isValid())
    {
        return false;
    }
    return m_FilterText.isEmpty() ||
           Index.data(TPreyBestiarySelectionModel::NameRole).toString().contains(m_FilterText, Qt::CaseInsensitive);
}

bool TPreyBestiarySelectionSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const bool LeftHunted = Left.data(TPreyBestiarySelectionModel::IsHuntingTaskSelectedRole).toBool();
    const bool RightHunted = Right.data(TPreyBestiarySelectionModel::IsHuntingTaskSelectedRole).toBool();
    if (LeftHunted != RightHunted)
    {
        return LeftHunted;
    }
    return Left.data(TPreyBestiarySelectionModel::NameRole).toString().toLower() <
           Right.data(TPreyBestiarySelectionModel::NameRole).toString().toLower();
}

} // namespace norva::gamewindow

#include "moc_preybestiaryselectionmodel.cpp"
