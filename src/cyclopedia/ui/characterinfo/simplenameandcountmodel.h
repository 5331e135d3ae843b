#pragma once

#include "cyclopedia/storepurchasesstorage.h"
#include "shared/simplevectorabstractlistmodel.h"

namespace norva::cyclopedia
{

// Names with a count, one row each: roles "name" and "count".
class TSimpleNameAndCountModel : public ::shared::TSimpleVectorAbstractListModel<norva::cyclopedia::TNameAndCount>
{
    Q_OBJECT

public:
    enum ERole
    {
        NameRole = Qt::UserRole + 1,
        CountRole,
    };

    explicit TSimpleNameAndCountModel(QObject* pParent = nullptr);
    ~TSimpleNameAndCountModel() override;

    // An unknown role or row gives an invalid value.
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace norva::cyclopedia
