#pragma once

#include "contracts/dialogs/messagedialogbutton.h"
#include "shared/simplevectorabstractlistmodel.h"

namespace norva::contracts
{

// The button row of a message dialog: one row per button, its label and its identifier as a
// number, which the QML hands back to the controller on a click.
class TMessageDialogButtonListModel : public ::shared::TSimpleVectorAbstractListModel<TMessageDialogButton>
{
    Q_OBJECT

public:
    enum ERole
    {
        LabelRole = Qt::UserRole + 1,
        IdentifierRole,
    };

    explicit TMessageDialogButtonListModel(QObject* pParent = nullptr);
    ~TMessageDialogButtonListModel() override;

    // Removes every row, then inserts the new ones: the QML row is rebuilt even for an equal list,
    // and a view sees it empty in between.
    void setValues(TValues Values) override;

    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace norva::contracts
