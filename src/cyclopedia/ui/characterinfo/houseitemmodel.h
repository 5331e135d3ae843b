#pragma once

#include "cyclopedia/storepurchasesstorage.h"
#include "shared/simplevectorabstractlistmodel.h"

namespace norva::cyclopedia
{

// Store-bought house objects, one row each: roles "appearanceTypeID", "name" and "count".
class THouseItemModel : public ::shared::TSimpleVectorAbstractListModel<norva::cyclopedia::THouseItem>
{
    Q_OBJECT

public:
    enum ERole
    {
        AppearanceTypeIdRole = Qt::UserRole + 1,
        NameRole,
        CountRole,
    };

    explicit THouseItemModel(QObject* pParent = nullptr);
    ~THouseItemModel() override;

    // An unknown role or row gives an invalid value.
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace norva::cyclopedia
