#pragma once

#include "cyclopedia/charactertitlesinfostorage.h"
#include "shared/simplevectorabstractlistmodel.h"

namespace norva::cyclopedia
{

// The titles of a character, in the storage's order.
class TTitlesModel : public ::shared::TSimpleVectorAbstractListModel<norva::cyclopedia::TCharacterTitle>
{
    Q_OBJECT

public:
    // Role 257 is not used.
    enum Roles
    {
        TitleIdRole = Qt::UserRole + 2,
        NameRole,
        DescriptionRole,
        IsPermanentRole,
        IsUnlockedRole,
        CanBeChosenRole,
    };

    explicit TTitlesModel(QObject* pParent = nullptr);
    ~TTitlesModel() override;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace norva::cyclopedia
