#include "gamewindow/characterinfo/houseitemmodel.h"

namespace norva::gamewindow
{

THouseItemModel::THouseItemModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

THouseItemModel::~THouseItemModel() = default;

QVariant THouseItemModel::data(const QModelIndex& Index, int Role) const
{
    const auto* pValue = valueAt(Index);
    if (!pValue)
    {
        return {};
    }
    switch (Role)
    {
    case AppearanceTypeIdRole:
        return pValue->appearanceTypeId;
    case NameRole:
        return pValue->name;
    case CountRole:
        return pValue->count;
    default:
        return {};
    }
}

QHash<int, QByteArray> THouseItemModel::roleNames() const
{
    return {{AppearanceTypeIdRole, "appearanceTypeID"}, {NameRole, "name"}, {CountRole, "count"}};
}

} // namespace norva::gamewindow

#include "moc_houseitemmodel.cpp"
