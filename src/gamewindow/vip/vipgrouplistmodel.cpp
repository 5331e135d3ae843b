#include "gamewindow/vip/vipgrouplistmodel.h"

namespace norva::gamewindow
{

TVipGroupListModel::TVipGroupListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TVipGroupListModel::~TVipGroupListModel() = default;

QVariant TVipGroupListModel::data(const QModelIndex& Index, int Role) const
{
    const TVipGroupChoice* pChoice = valueAt(Index);
    if (!pChoice)
    {
        return {};
    }
    switch (Role)
    {
    case GroupIdRole:
        return int(pChoice->groupId);
    case GroupNameRole:
        return pChoice->groupName;
    case SelectedRole:
        return pChoice->selected;
    default:
        return {};
    }
}

bool TVipGroupListModel::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
    if (Role != SelectedRole || !valueAt(Index))
    {
        return false;
    }
    TVipGroupChoice& Choice = m_Values[std::size_t(Index.row())];
    const bool Selected = Value.toBool();
    if (Choice.selected != Selected)
    {
        Choice.selected = Selected;
        emit dataChanged(Index, Index, {SelectedRole});
    }
    return true;
}

Qt::ItemFlags TVipGroupListModel::flags(const QModelIndex& Index) const
{
    return valueAt(Index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QHash<int, QByteArray> TVipGroupListModel::roleNames() const
{
    return {{GroupIdRole, "groupID"}, {GroupNameRole, "groupName"}, {SelectedRole, "selected"}};
}

} // namespace norva::gamewindow

#include "moc_vipgrouplistmodel.cpp"
