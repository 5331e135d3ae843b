#include "prey/ui/preybestiaryselectionmodel.h"

namespace norva::prey
{

TPreyBestiarySelectionModel::TPreyBestiarySelectionModel(QObject* pParent)
    : ::shared::TRowWiseVectorListModel<TBestiarySelectionInfo>(pParent)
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
    : TPreyRaceSortProxyModel(TPreyBestiarySelectionModel::NameRole,
                              TPreyBestiarySelectionModel::IsHuntingTaskSelectedRole, pParent)
{
    setSourceModel(&m_Model);
    sort(0, Qt::AscendingOrder);
}

} // namespace norva::prey

#include "moc_preybestiaryselectionmodel.cpp"
