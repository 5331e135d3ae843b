#pragma once

#include <QIdentityProxyModel>
#include <QModelIndex>
#include <QString>
#include <QVariant>

namespace norva::qmlcomponents
{

// Passes a model through unchanged and lets QML read a whole row of it as a JavaScript object
// (role name to value), or one role by name, outside a delegate: for a selected row, a drag or a
// tooltip. Made by the item-model helper singleton.
class THelperProxyModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit THelperProxyModel(QObject* pParent = nullptr);
    ~THelperProxyModel() override;

    // The row of a source index as a map of every named role to its value; an invalid QVariant
    // (undefined in QML) for an invalid index or one of another model. Roles without a name are
    // left out.
    Q_INVOKABLE QVariant sourceItemData(QModelIndex pSourceModelIndex) const;
    // One value of that map; an invalid QVariant when there is no map or no such role.
    Q_INVOKABLE QVariant sourceDataByName(QModelIndex pSourceModelIndex, QString RoleName) const;
    // sourceItemData of the source model's row (column 0, no parent).
    Q_INVOKABLE QVariant sourceItemDataByRowIndex(int RowIndex) const;
};

} // namespace norva::qmlcomponents
