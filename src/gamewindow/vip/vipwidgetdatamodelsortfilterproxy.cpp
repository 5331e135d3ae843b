#include "gamewindow/vip/vipwidgetdatamodelsortfilterproxy.h"

#include "creatures/types/vipdata.h"
#include "gamewindow/vip/vipwidgetdatamodel.h"

#include <algorithm>

namespace norva::gamewindow
{

namespace
{

int vipStateRank(int State)
{
    switch (State)
    {
    case norva::creatures::BUDDY_STATUS_ONLINE:
    case norva::creatures::BUDDY_STATUS_EXERCISEWEAPONTRAINING:
        return 0;
    case norva::creatures::BUDDY_STATUS_PENDING:
    case norva::creatures::BUDDY_STATUS_OFFLINE:
        return 1;
    default:
        return 2;
    }
}

// Named groups by name without regard to case; the ungrouped section after all of them.
int compareVipGroupNames(QString Left, QString Right)
{
    const QString Ungrouped = qtTrId("vip_ungrouped_group_name");
    if (Left == Ungrouped)
    {
        Left.clear();
    }
    if (Right == Ungrouped)
    {
        Right.clear();
    }
    const int Result = QString::compare(Left, Right, Qt::CaseInsensitive);
    return Left.isEmpty() != Right.isEmpty() ? -Result : Result;
}

} // namespace

TVipWidgetDataModelSortFilterProxy::TVipWidgetDataModelSortFilterProxy(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
}

TVipWidgetDataModelSortFilterProxy::~TVipWidgetDataModelSortFilterProxy() = default;

void TVipWidgetDataModelSortFilterProxy::refresh()
{
    invalidate();
}

void TVipWidgetDataModelSortFilterProxy::chooseSortKey(int Key)
{
    const auto It = std::find(m_SortKeys.begin(), m_SortKeys.end(), Key);
    if (It != m_SortKeys.end())
    {
        m_SortKeys.erase(It);
    }
    m_SortKeys.insert(m_SortKeys.begin(), Key);
    refresh();
    emit sortOrderChanged();
    emit configChanged();
}

void TVipWidgetDataModelSortFilterProxy::changeHideOffline(bool HideOffline)
{
    if (HideOffline == m_HideOffline)
    {
        return;
    }
    m_HideOffline = HideOffline;
    refresh();
    emit configChanged();
}

void TVipWidgetDataModelSortFilterProxy::changeShowGroups(bool ShowGroups)
{
    if (ShowGroups == m_ShowGroups)
    {
        return;
    }
    m_ShowGroups = ShowGroups;
    emit showGroupsChanged();
    refresh();
    emit configChanged();
}

void TVipWidgetDataModelSortFilterProxy::restoreOptions(const std::vector<int>& SortKeys, bool HideOffline,
                                                        bool ShowGroups)
{
    m_SortKeys = SortKeys;
    m_HideOffline = HideOffline;
    if (ShowGroups != m_ShowGroups)
    {
        m_ShowGroups = ShowGroups;
        emit showGroupsChanged();
    }
    refresh();
}

bool TVipWidgetDataModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = sourceModel()->index(SourceRow, 0, SourceParent);
    if (m_HideOffline &&
        Index.data(TVipWidgetDataModel::VipStateRole).toInt() == norva::creatures::BUDDY_STATUS_OFFLINE)
    {
        return false;
    }
    return m_ShowGroups || Index.data(TVipWidgetDataModel::FirstRowOfVipRole).toBool();
}

bool TVipWidgetDataModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    if (m_ShowGroups)
    {
        const int Groups = compareVipGroupNames(Left.data(TVipWidgetDataModel::GroupNameRole).toString(),
                                                Right.data(TVipWidgetDataModel::GroupNameRole).toString());
        if (Groups != 0)
        {
            return Groups < 0;
        }
    }
    for (const int Key : m_SortKeys)
    {
        int Result = 0;
        switch (Key)
        {
        case ByName:
            Result = QString::compare(Left.data(TVipWidgetDataModel::VipNameRole).toString(),
                                      Right.data(TVipWidgetDataModel::VipNameRole).toString(), Qt::CaseInsensitive);
            break;
        case ByType:
            Result = Left.data(TVipWidgetDataModel::VipIconIdRole).toInt() -
                     Right.data(TVipWidgetDataModel::VipIconIdRole).toInt();
            break;
        case ByState:
            Result = vipStateRank(Left.data(TVipWidgetDataModel::VipStateRole).toInt()) -
                     vipStateRank(Right.data(TVipWidgetDataModel::VipStateRole).toInt());
            break;
        default:
            break;
        }
        if (Result != 0)
        {
            return Result < 0;
        }
    }
    // Equal rows keep the source order (character id, then the VIP's group order), also where
    // rows come and go one by one while the proxy sorts dynamically.
    return Left.row() < Right.row();
}

} // namespace norva::gamewindow

#include "moc_vipwidgetdatamodelsortfilterproxy.cpp"
