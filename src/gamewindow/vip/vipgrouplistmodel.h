#pragma once

#include "shared/simplevectorabstractlistmodel.h"

#include <QString>

namespace norva::gamewindow
{

// One group offered in the VIP edit dialog, with whether the VIP belongs to it.
struct TVipGroupChoice
{
    signed char groupId = 0;
    QString groupName;
    bool selected = false;
};

// The groups of the VIP edit dialog, one check box each. The "selected" role is writable, so the
// check boxes write the player's choice back into the rows.
class TVipGroupListModel : public ::shared::TSimpleVectorAbstractListModel<TVipGroupChoice>
{
    Q_OBJECT

public:
    enum ERole
    {
        GroupIdRole = Qt::UserRole + 1,
        GroupNameRole,
        SelectedRole,
    };

    explicit TVipGroupListModel(QObject* pParent = nullptr);
    ~TVipGroupListModel() override;

    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    // Takes only a new "selected"; dataChanged only on a change.
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace norva::gamewindow
