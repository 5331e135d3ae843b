#include "friends/ui/friendlistmodel.h"

#include "friends/outfitcolorvariant.h"
#include "friends/ui/friendgroupnumbers.h"

using norva::friends::outfitColorToVariant;

namespace norva::friends
{

namespace
{

// The filters of the friend groups.
constexpr int ShowAllFilter = 0;
constexpr int ShowCloseFriendsFilter = 1;
constexpr int ShowFriendsFilter = 2;
constexpr int ShowContactsFilter = 3;

} // namespace

TFriendListModel::TFriendListModel(QObject* pParent)
    : TRowWiseVectorListModel(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TFriendListModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TFriendListModel::rowCountChanged);
}

TFriendListModel::~TFriendListModel() = default;

QVariant TFriendListModel::data(const QModelIndex& Index, int Role) const
{
    const auto* pEntry = valueAt(Index);
    if (!pEntry)
    {
        return {};
    }
    const norva::friends::TAccountCharacterListEntry& Character = pEntry->character;
    switch (Role)
    {
    case AccountIdRole:
        return QVariant::fromValue<uint>(Character.accountId);
    case MaincharNameRole:
        return Character.characterName;
    case IsTournamentWinnerRole:
        return Character.isTournamentWinner;
    case TitleRole:
        return Character.title;
    case FriendGroupRole:
        return pEntry->friendGroup;
    case WorldRole:
        return Character.world;
    case VocationRole:
        return Character.vocation;
    case LevelRole:
        return int(Character.level);
    case OutfitIdRole:
        return int(Character.outfitId);
    case OutfitHeadColorRole:
        return outfitColorToVariant(Character.headColor);
    case OutfitTorsoColorRole:
        return outfitColorToVariant(Character.torsoColor);
    case OutfitLegsColorRole:
        return outfitColorToVariant(Character.legsColor);
    case OutfitDetailColorRole:
        return outfitColorToVariant(Character.detailColor);
    case OutfitFirstAddOnRole:
        return Character.firstAddon;
    case OutfitSecondAddOnRole:
        return Character.secondAddon;
    default:
        return {};
    }
}

QHash<int, QByteArray> TFriendListModel::roleNames() const
{
    return {{AccountIdRole, "accountID"},
            {MaincharNameRole, "maincharName"},
            {IsTournamentWinnerRole, "isTournamentWinner"},
            {TitleRole, "title"},
            {FriendGroupRole, "friendGroup"},
            {WorldRole, "world"},
            {VocationRole, "vocation"},
            {LevelRole, "level"},
            {OutfitIdRole, "outfitID"},
            {OutfitHeadColorRole, "outfitHeadColor"},
            {OutfitTorsoColorRole, "outfitTorsoColor"},
            {OutfitLegsColorRole, "outfitLegsColor"},
            {OutfitDetailColorRole, "outfitDetailColor"},
            {OutfitFirstAddOnRole, "outfitFirstAddOn"},
            {OutfitSecondAddOnRole, "outfitSecondAddOn"}};
}

TFriendListSortProxyModel::TFriendListSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    sort(0, Qt::AscendingOrder);
}

TFriendListSortProxyModel::~TFriendListSortProxyModel() = default;

bool TFriendListSortProxyModel::setShowFilter(int ShowFilter)
{
    if (ShowFilter == m_ShowFilter)
    {
        return false;
    }
    m_ShowFilter = ShowFilter;
    invalidateFilter();
    return true;
}

bool TFriendListSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    if (!sourceModel())
    {
        return false;
    }
    const QModelIndex Index = sourceModel()->index(SourceRow, 0, SourceParent);
    if (!Index.isValid())
    {
        return false;
    }
    if (m_ShowFilter == ShowAllFilter)
    {
        return true;
    }
    switch (Index.data(TFriendListModel::FriendGroupRole).toInt())
    {
    case friendgroups::Contact:
        return m_ShowFilter == ShowContactsFilter;
    case friendgroups::Friend:
        return m_ShowFilter == ShowFriendsFilter;
    case friendgroups::CloseFriend:
        return m_ShowFilter == ShowCloseFriendsFilter;
    default:
        return false;
    }
}

bool TFriendListSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    // QSortFilterProxyModel sorts stably, so equal names keep the list's order.
    return Left.data(TFriendListModel::MaincharNameRole).toString().toLower() <
           Right.data(TFriendListModel::MaincharNameRole).toString().toLower();
}

} // namespace norva::gamewindow

#include "moc_friendlistmodel.cpp"
