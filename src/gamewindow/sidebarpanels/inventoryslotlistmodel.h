#pragma once

#include "shared/simplevectorabstractlistmodel.h"

#include <QObject>

namespace norva::gamewindow
{

// The equipment slots that the inventory panel's grid shows, one row per slot object. Its one
// role, "slot", is what a delegate reads as modelData; the slot objects announce their own
// changes, so the rows stay as they are for the panel's whole life. The rows do not own the
// objects.
class TInventorySlotListModel : public ::shared::TSimpleVectorAbstractListModel<QObject*>
{
    Q_OBJECT

public:
    enum ERole
    {
        SlotRole = Qt::UserRole + 1,
    };

    explicit TInventorySlotListModel(QObject* pParent = nullptr);
    ~TInventorySlotListModel() override;

    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace norva::gamewindow
