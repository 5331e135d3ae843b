#pragma once

#include "shared/rowwisevectorlistmodel.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>

namespace norva::gamewindow
{

// The outfit dialog's presets as JSON objects, each with its computed "everythingOwned".
class TOutfitPresetsModel : public ::shared::TRowWiseVectorListModel<QJsonObject>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERoles : int
    {
        JsonDataRole = Qt::UserRole + 1,
        EverythingOwnedRole,
    };

    explicit TOutfitPresetsModel(QObject* pParent = nullptr);

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

} // namespace norva::gamewindow
