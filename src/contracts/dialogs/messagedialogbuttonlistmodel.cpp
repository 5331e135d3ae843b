#include "contracts/dialogs/messagedialogbuttonlistmodel.h"

namespace norva::contracts
{

TMessageDialogButtonListModel::TMessageDialogButtonListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TMessageDialogButtonListModel::~TMessageDialogButtonListModel() = default;

void TMessageDialogButtonListModel::setValues(TValues Values)
{
    if (!m_Values.empty())
    {
        beginRemoveRows(QModelIndex(), 0, int(m_Values.size()) - 1);
        m_Values.clear();
        endRemoveRows();
    }
    if (!Values.empty())
    {
        beginInsertRows(QModelIndex(), 0, int(Values.size()) - 1);
        m_Values = std::move(Values);
        endInsertRows();
    }
}

QVariant TMessageDialogButtonListModel::data(const QModelIndex& Index, int Role) const
{
    const TMessageDialogButton* pButton = valueAt(Index);
    if (!pButton)
    {
        return {};
    }
    switch (Role)
    {
    case LabelRole:
        return pButton->getLabel();
    case IdentifierRole:
        return static_cast<int>(pButton->getIdentifier());
    default:
        return {};
    }
}

QHash<int, QByteArray> TMessageDialogButtonListModel::roleNames() const
{
    return {{LabelRole, "label"}, {IdentifierRole, "identifier"}};
}

} // namespace norva::contracts

#include "moc_messagedialogbuttonlistmodel.cpp"
