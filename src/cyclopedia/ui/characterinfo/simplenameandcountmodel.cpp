#include "cyclopedia/ui/characterinfo/simplenameandcountmodel.h"

namespace norva::cyclopedia
{

TSimpleNameAndCountModel::TSimpleNameAndCountModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TSimpleNameAndCountModel::~TSimpleNameAndCountModel() = default;

QVariant TSimpleNameAndCountModel::data(const QModelIndex& Index, int Role) const
{
    const auto* pValue = valueAt(Index);
    if (!pValue)
    {
        return {};
    }
    switch (Role)
    {
    case NameRole:
        return pValue->name;
    case CountRole:
        return pValue->count;
    default:
        return {};
    }
}

QHash<int, QByteArray> TSimpleNameAndCountModel::roleNames() const
{
    return {{NameRole, "name"}, {CountRole, "count"}};
}

} // namespace norva::cyclopedia

#include "moc_simplenameandcountmodel.cpp"
