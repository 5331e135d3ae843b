#include "gamewindow/sidebarpanels/inventoryslotlistmodel.h"

namespace norva::gamewindow
{

TInventorySlotListModel::TInventorySlotListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TInventorySlotListModel::~TInventorySlotListModel() = default;

QVariant TInventorySlotListModel::data(const QModelIndex& Index, int Role) const
{
    QObject* const* ppSlot = valueAt(Index);
    if (!ppSlot || Role != SlotRole)
    {
        return {};
    }
    return QVariant::fromValue(*ppSlot);
}

QHash<int, QByteArray> TInventorySlotListModel::roleNames() const
{
    return {{SlotRole, "slot"}};
}

} // namespace norva::gamewindow

#include "moc_inventoryslotlistmodel.cpp"
