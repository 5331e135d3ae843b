#include "gamewindow/vip/vipwidgetdatamodel.h"

#include "creatures/vip/vipstorage.h"
#include "gamewindow/vip/viprenderinfo.h"

namespace norva::gamewindow
{

TVipWidgetDataModel::TVipWidgetDataModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TVipWidgetDataModel::~TVipWidgetDataModel()
{
    m_StorageConnections.disconnectAll();
}

void TVipWidgetDataModel::setVipStorage(std::shared_ptr<norva::creatures::TVipStorage> pStorage)
{
    m_StorageConnections.disconnectAll();
    m_pStorage = std::move(pStorage);
    m_Groups.clear();
    if (m_pStorage)
    {
        using norva::creatures::TVipStorage;
        TVipStorage* const pVips = m_pStorage.get();
        m_StorageConnections.add(
            connect(pVips, &TVipStorage::vipDataChangedOrAdded, this, &TVipWidgetDataModel::onVipDataChangedOrAdded));
        m_StorageConnections.add(
            connect(pVips, &TVipStorage::vipGroupDataChanged, this, &TVipWidgetDataModel::onVipGroupDataChanged));
        m_StorageConnections.add(
            connect(pVips, &TVipStorage::vipStateChanged, this, &TVipWidgetDataModel::onVipStateChanged));
        m_StorageConnections.add(
            connect(pVips, &TVipStorage::vipDataRemoved, this, &TVipWidgetDataModel::onVipRemoved));
    }
    rebuild();
}

int TVipWidgetDataModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(m_Rows.size());
}

QVariant TVipWidgetDataModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= int(m_Rows.size()))
    {
        return QVariant();
    }
    const TVipRenderInfo& Row = *m_Rows[std::size_t(Index.row())];
    switch (Role)
    {
    case VipNameRole:
        return Row.getName();
    case VipStateRole:
        return int(Row.getState());
    case VipHighlightedRole:
        return Row.isHighlighted();
    case VipIconIdRole:
        return int(Row.getIconId());
    case GroupNameRole:
        return Row.getGroupName();
    case FirstRowOfVipRole:
        return Row.isFirstRowOfVip();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TVipWidgetDataModel::roleNames() const
{
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    Names.insert(VipNameRole, "vipName");
    Names.insert(VipStateRole, "vipState");
    Names.insert(VipHighlightedRole, "vipHighlighted");
    Names.insert(VipIconIdRole, "vipIconId");
    Names.insert(GroupNameRole, "groupName");
    return Names;
}

void TVipWidgetDataModel::onVipDataChangedOrAdded(norva::creatures::TVipData /*VipData*/)
{
    rebuild();
}

void TVipWidgetDataModel::onVipGroupDataChanged()
{
    rebuild();
}

void TVipWidgetDataModel::rebuild()
{
    if (!m_Rows.empty())
    {
        beginRemoveRows(QModelIndex(), 0, int(m_Rows.size()) - 1);
        m_Rows.clear();
        endRemoveRows();
    }
    if (!m_pStorage)
    {
        return;
    }
    m_Groups = m_pStorage->getVipGroupMap();
    const QString Ungrouped = qtTrId("vip_ungrouped_group_name");
    for (const norva::creatures::TVipData& Vip : m_pStorage->getAllVipData())
    {
        std::vector<std::shared_ptr<TVipRenderInfo>> NewRows;
        if (Vip.groupIds.empty())
        {
            NewRows.push_back(std::make_shared<TVipRenderInfo>(Vip, Ungrouped, true));
        }
        for (const std::uint8_t GroupId : Vip.groupIds)
        {
            const auto Group = m_Groups.find(GroupId);
            NewRows.push_back(std::make_shared<TVipRenderInfo>(
                Vip, Group == m_Groups.end() ? Ungrouped : Group->second.name, NewRows.empty()));
        }
        const int First = int(m_Rows.size());
        beginInsertRows(QModelIndex(), First, First + int(NewRows.size()) - 1);
        for (const auto& pRow : NewRows)
        {
            connect(pRow.get(), &TVipRenderInfo::vipRenderInfoChanged, this,
                    &TVipWidgetDataModel::onVipRenderInfoChanged);
            m_Rows.push_back(pRow);
        }
        endInsertRows();
    }
}

void TVipWidgetDataModel::onVipStateChanged(norva::creatures::TCharacterID CharacterID,
                                            norva::creatures::EVipState State)
{
    // A row's change may rebuild nothing, but copy the list: its signal reaches this model.
    const auto Rows = m_Rows;
    for (const auto& pRow : Rows)
    {
        if (pRow->getCharacterId() == CharacterID)
        {
            pRow->setState(State);
        }
    }
}

void TVipWidgetDataModel::onVipRemoved(norva::creatures::TCharacterID CharacterID)
{
    for (;;)
    {
        const auto It = std::find_if(m_Rows.begin(), m_Rows.end(),
                                     [CharacterID](const auto& pRow) { return pRow->getCharacterId() == CharacterID; });
        if (It == m_Rows.end())
        {
            return;
        }
        const int Row = int(It - m_Rows.begin());
        beginRemoveRows(QModelIndex(), Row, Row);
        m_Rows.erase(It);
        endRemoveRows();
    }
}

void TVipWidgetDataModel::onVipRenderInfoChanged(norva::creatures::TCharacterID CharacterID)
{
    const QVector<int> Roles = {VipNameRole, VipHighlightedRole, VipStateRole, VipIconIdRole, GroupNameRole};
    for (std::size_t Row = 0; Row < m_Rows.size(); ++Row)
    {
        if (m_Rows[Row]->getCharacterId() == CharacterID)
        {
            const QModelIndex Index = index(int(Row));
            emit dataChanged(Index, Index, Roles);
        }
    }
}

} // namespace norva::gamewindow

#include "moc_vipwidgetdatamodel.cpp"
