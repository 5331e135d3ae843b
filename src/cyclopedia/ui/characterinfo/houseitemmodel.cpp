#include "cyclopedia/ui/characterinfo/houseitemmodel.h"

namespace norva::cyclopedia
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

} // namespace norva::cyclopedia

#include "moc_houseitemmodel.cpp"
