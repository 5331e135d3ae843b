#include "qmlcomponents/helperproxymodel.h"

#include <QVariantMap>

namespace norva::qmlcomponents
{

THelperProxyModel::THelperProxyModel(QObject* pParent)
    : QIdentityProxyModel(pParent)
{
}

THelperProxyModel::~THelperProxyModel() = default;

QVariant THelperProxyModel::sourceItemData(QModelIndex pSourceModelIndex) const
{
    // The identity mapping would take any model's row and column; an index of another model has no
    // row here.
    if (pSourceModelIndex.model() != sourceModel())
    {
        return QVariant();
    }
    const QModelIndex ProxyIndex = mapFromSource(pSourceModelIndex);
    if (ProxyIndex.row() < 0 || ProxyIndex.column() < 0 || ProxyIndex.model() == nullptr)
    {
        return QVariant();
    }
    QVariantMap Row;
    const QHash<int, QByteArray> RoleNames = sourceModel()->roleNames();
    for (auto It = RoleNames.cbegin(); It != RoleNames.cend(); ++It)
    {
        const QString Name = QString::fromUtf8(It.value());
        if (Name.isEmpty())
        {
            continue;
        }
        Row[Name] = data(ProxyIndex, It.key());
    }
    return QVariant(Row);
}

QVariant THelperProxyModel::sourceDataByName(QModelIndex pSourceModelIndex, QString RoleName) const
{
    const QVariant Row = sourceItemData(pSourceModelIndex);
    if (!Row.isValid())
    {
        return QVariant();
    }
    return Row.toMap().value(RoleName);
}

QVariant THelperProxyModel::sourceItemDataByRowIndex(int RowIndex) const
{
    if (sourceModel() == nullptr)
    {
        return QVariant();
    }
    return sourceItemData(sourceModel()->index(RowIndex, 0, QModelIndex()));
}

} // namespace norva::qmlcomponents

#include "moc_helperproxymodel.cpp"
