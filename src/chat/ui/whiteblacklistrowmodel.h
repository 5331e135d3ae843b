#pragma once

#include "shared/simplevectorabstractlistmodel.h"

#include <QString>

namespace norva::chat
{

// One editable name row of the white and black list dialog.
struct TWhiteBlacklistRow
{
    QString name;
    bool permanently = false;
    bool editmodeEnabled = false;
};

// The name rows of one list in the white and black list dialog. Every role is writable: the
// dialog's rows write the player's edits straight back. Rows are added and removed one at a
// time, so the other rows keep their place and their text fields.
class TWhiteBlacklistRowModel : public ::shared::TSimpleVectorAbstractListModel<TWhiteBlacklistRow>
{
    Q_OBJECT

public:
    enum ERole
    {
        NameRole = Qt::UserRole + 1,
        PermanentlyRole,
        EditmodeEnabledRole,
    };

    explicit TWhiteBlacklistRowModel(QObject* pParent = nullptr);
    ~TWhiteBlacklistRowModel() override;

    // Adds a row in edit mode at the end; every other row leaves edit mode.
    void appendEditedRow(const QString& Name);
    // Removes one row; an index outside the rows changes nothing.
    void removeRow(int Row);

    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    // dataChanged only on a change.
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace norva::chat
