#include "gamewindow/outfits/outfitpresetsmodel.h"

namespace norva::gamewindow
{

TOutfitPresetsModel::TOutfitPresetsModel(QObject* pParent)
    : ::shared::TRowWiseVectorListModel<QJsonObject>(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TOutfitPresetsModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TOutfitPresetsModel::rowCountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TOutfitPresetsModel::rowCountChanged);
}

QVariant TOutfitPresetsModel::data(const QModelIndex& Index, int Role) const
{
    const QJsonObject* pPreset = valueAt(Index);
    if (!pPreset)
    {
        return {};
    }
    switch (Role)
    {
    case JsonDataRole:
        return *pPreset;
    case EverythingOwnedRole:
        return pPreset->value(QStringLiteral("everythingOwned")).toBool(false);
    default:
        return {};
    }
}

QHash<int, QByteArray> TOutfitPresetsModel::roleNames() const
{
    return {{JsonDataRole, "jsondata"}, {EverythingOwnedRole, "everythingowned"}};
}

} // namespace norva::gamewindow

#include "moc_outfitpresetsmodel.cpp"
