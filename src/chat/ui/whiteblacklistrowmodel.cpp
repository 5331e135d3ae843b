#include "chat/ui/whiteblacklistrowmodel.h"

namespace norva::chat
{

TWhiteBlacklistRowModel::TWhiteBlacklistRowModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TWhiteBlacklistRowModel::~TWhiteBlacklistRowModel() = default;

void TWhiteBlacklistRowModel::appendEditedRow(const QString& Name)
{
    for (int Row = 0; Row < rowCount(); ++Row)
    {
        setData(index(Row, 0), false, EditmodeEnabledRole);
    }
    const int At = rowCount();
    beginInsertRows(QModelIndex(), At, At);
    m_Values.push_back({Name, false, true});
    endInsertRows();
}

void TWhiteBlacklistRowModel::removeRow(int Row)
{
    if (Row < 0 || Row >= rowCount())
    {
        return;
    }
    beginRemoveRows(QModelIndex(), Row, Row);
    m_Values.erase(m_Values.begin() + Row);
    endRemoveRows();
}

QVariant TWhiteBlacklistRowModel::data(const QModelIndex& Index, int Role) const
{
    const TWhiteBlacklistRow* pRow = valueAt(Index);
    if (!pRow)
    {
        return {};
    }
    switch (Role)
    {
    case NameRole:
        return pRow->name;
    case PermanentlyRole:
        return pRow->permanently;
    case EditmodeEnabledRole:
        return pRow->editmodeEnabled;
    default:
        return {};
    }
}

bool TWhiteBlacklistRowModel::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
    if (!valueAt(Index))
    {
        return false;
    }
    TWhiteBlacklistRow& Row = m_Values[std::size_t(Index.row())];
    bool Changed = false;
    switch (Role)
    {
    case NameRole:
        Changed = Row.name != Value.toString();
        Row.name = Value.toString();
        break;
    case PermanentlyRole:
        Changed = Row.permanently != Value.toBool();
        Row.permanently = Value.toBool();
        break;
    case EditmodeEnabledRole:
        Changed = Row.editmodeEnabled != Value.toBool();
        Row.editmodeEnabled = Value.toBool();
        break;
    default:
        return false;
    }
    if (Changed)
    {
        emit dataChanged(Index, Index, {Role});
    }
    return true;
}

Qt::ItemFlags TWhiteBlacklistRowModel::flags(const QModelIndex& Index) const
{
    return valueAt(Index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QHash<int, QByteArray> TWhiteBlacklistRowModel::roleNames() const
{
    return {{NameRole, "name"}, {PermanentlyRole, "permanently"}, {EditmodeEnabledRole, "editmodeEnabled"}};
}

} // namespace norva::chat

#include "moc_whiteblacklistrowmodel.cpp"
