#include "cyclopedia/ui/houses/housessortproxymodel.h"

#include "cyclopedia/housestate.h"

#include <QLocale>

#include <map>

namespace norva::cyclopedia
{

using namespace norva::cyclopedia;

namespace
{

// The groups of the bid and auction-end orders: auctions first, then rented houses in any of
// their three states, then unoccupied ones, then those without current data.
const std::map<int, int>& houseStateRanks()
{
    static const std::map<int, int> Ranks = {{HouseStateAuctioned, 0},       {HouseStateRented, 1},
                                             {HouseStateTransferPending, 1}, {HouseStateMoveOutPending, 1},
                                             {HouseStateUnoccupied, 2},      {HouseStateUnknown, 3}};
    return Ranks;
}

int houseStateRank(int State)
{
    const auto It = houseStateRanks().find(State);
    return It == houseStateRanks().end() ? int(houseStateRanks().size()) : It->second;
}

bool isRentedState(int State)
{
    return State == HouseStateRented || State == HouseStateTransferPending || State == HouseStateMoveOutPending;
}

// The default locale; the C locale collates by code points and ignores the numeric mode, so its
// names would sort "10" before "9": English collation stands in for it.
QLocale collationLocale()
{
    const QLocale Default;
    return Default.language() == QLocale::C ? QLocale(QLocale::English) : Default;
}

} // namespace

THousesSortProxyModel::THousesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_Collator(collationLocale())
{
    m_Collator.setNumericMode(true);
    m_Collator.setCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
    setSourceModel(&m_Model);
}

THousesSortProxyModel::~THousesSortProxyModel()
{
    setSourceModel(nullptr);
}

void THousesSortProxyModel::refilterAndResort()
{
    invalidateFilter();
    invalidate();
}

void THousesSortProxyModel::setTownFilter(const QString& TownFilter)
{
    if (TownFilter == m_TownFilter)
    {
        return;
    }
    m_TownFilter = TownFilter;
    refilterAndResort();
    emit townFilterChanged();
}

void THousesSortProxyModel::setStateFilter(int StateFilter)
{
    if (StateFilter == m_StateFilter)
    {
        return;
    }
    m_StateFilter = StateFilter;
    refilterAndResort();
    emit stateFilterChanged();
}

void THousesSortProxyModel::setHouseTypeFilter(int HouseTypeFilter)
{
    if (HouseTypeFilter == m_HouseTypeFilter)
    {
        return;
    }
    m_HouseTypeFilter = HouseTypeFilter;
    refilterAndResort();
    emit houseTypeFilterChanged();
}

void THousesSortProxyModel::setSortOrder(int SortOrder)
{
    if (SortOrder == m_SortOrder)
    {
        return;
    }
    m_SortOrder = SortOrder;
    refilterAndResort();
    emit sortOrderChanged();
}

void THousesSortProxyModel::resetTownTypeAndSort()
{
    m_TownFilter.clear();
    m_HouseTypeFilter = 0;
    m_SortOrder = 0;
}

bool THousesSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = m_Model.index(SourceRow, 0, SourceParent);
    if (!Index.isValid())
    {
        return false;
    }
    bool TownPasses = true;
    if (!m_TownFilter.isEmpty())
    {
        if (m_TownFilter.compare(qtTrId("houses_my_houses_town_name"), Qt::CaseInsensitive) == 0)
        {
            TownPasses = Index.data(THousesModel::IsOwnHouseRole).toBool() ||
                         Index.data(THousesModel::OwnLimitSetRole).toBool() ||
                         Index.data(THousesModel::IsHouseOfferedToMeRole).toBool();
        }
        else
        {
            TownPasses = Index.data(THousesModel::TownRole).toString().compare(m_TownFilter, Qt::CaseInsensitive) == 0;
        }
    }
    const bool IsGuildHall = Index.data(THousesModel::IsGuildHallRole).toBool();
    const bool TypePasses = IsGuildHall ? m_HouseTypeFilter == 1 : m_HouseTypeFilter == 0;
    const int State = Index.data(THousesModel::StateRole).toInt();
    bool StatePasses = true;
    if (m_StateFilter == HouseStateAuctioned)
    {
        StatePasses = State == HouseStateAuctioned;
    }
    else if (m_StateFilter == HouseStateRented)
    {
        StatePasses = isRentedState(State);
    }
    return TownPasses && TypePasses && StatePasses;
}

bool THousesSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const bool NameLess = m_Collator.compare(Left.data(THousesModel::NameRole).toString(),
                                             Right.data(THousesModel::NameRole).toString()) < 0;
    switch (m_SortOrder)
    {
    case 1:
    {
        const int LeftSize = Left.data(THousesModel::SizeRole).toInt();
        const int RightSize = Right.data(THousesModel::SizeRole).toInt();
        return LeftSize != RightSize ? LeftSize < RightSize : NameLess;
    }
    case 2:
    {
        // Compared as the unsigned amounts they are: a difference of two rents, or a rent read as
        // a signed number, would misplace rents above 2^31.
        const uint LeftRent = Left.data(THousesModel::RentRole).toUInt();
        const uint RightRent = Right.data(THousesModel::RentRole).toUInt();
        return LeftRent != RightRent ? LeftRent < RightRent : NameLess;
    }
    case 3:
    case 4:
    {
        const int LeftState = Left.data(THousesModel::StateRole).toInt();
        const int RightState = Right.data(THousesModel::StateRole).toInt();
        if (LeftState != RightState || LeftState != HouseStateAuctioned)
        {
            const int LeftRank = houseStateRank(LeftState);
            const int RightRank = houseStateRank(RightState);
            return LeftRank != RightRank ? LeftRank < RightRank : NameLess;
        }
        const bool LeftHasBids = Left.data(THousesModel::HasBidsRole).toBool();
        const bool RightHasBids = Right.data(THousesModel::HasBidsRole).toBool();
        if (LeftHasBids != RightHasBids)
        {
            return LeftHasBids;
        }
        if (!LeftHasBids)
        {
            return NameLess;
        }
        if (m_SortOrder == 3)
        {
            const qlonglong LeftBid = Left.data(THousesModel::HighestBidRole).toLongLong();
            const qlonglong RightBid = Right.data(THousesModel::HighestBidRole).toLongLong();
            return LeftBid != RightBid ? LeftBid > RightBid : NameLess;
        }
        const int LeftTime = Left.data(THousesModel::TimeUntilAuctionEndRole).toInt();
        const int RightTime = Right.data(THousesModel::TimeUntilAuctionEndRole).toInt();
        return LeftTime != RightTime ? LeftTime < RightTime : NameLess;
    }
    default:
        return NameLess;
    }
}

} // namespace norva::cyclopedia

#include "moc_housessortproxymodel.cpp"
