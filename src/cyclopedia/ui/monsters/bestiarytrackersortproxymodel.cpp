#include "cyclopedia/ui/monsters/bestiarytrackersortproxymodel.h"

#include <tuple>

namespace norva::cyclopedia
{

TBestiaryTrackerSortProxyModel::TBestiaryTrackerSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
    // The direction is applied inside lessThan; Qt's own order stays ascending.
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

bool TBestiaryTrackerSortProxyModel::setSortCriterion(int Criterion)
{
    if (Criterion == m_SortCriterion)
    {
        return false;
    }
    m_SortCriterion = Criterion;
    invalidate();
    return true;
}

bool TBestiaryTrackerSortProxyModel::setSortDirection(int Direction)
{
    if (Direction == m_SortDirection)
    {
        return false;
    }
    m_SortDirection = Direction;
    invalidate();
    return true;
}

bool TBestiaryTrackerSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const QString LeftName = Left.data(TBestiaryTrackerModel::NameRole).toString().toLower();
    const QString RightName = Right.data(TBestiaryTrackerModel::NameRole).toString().toLower();
    const bool Descending = m_SortDirection == TBestiaryTrackerSortProxyModel::Descending;
    switch (m_SortCriterion)
    {
    case SortByPercentage:
    {
        const float LeftPercent = Left.data(TBestiaryTrackerModel::CompletionPercentRole).toFloat();
        const float RightPercent = Right.data(TBestiaryTrackerModel::CompletionPercentRole).toFloat();
        if (LeftPercent == RightPercent)
        {
            return LeftName < RightName;
        }
        return Descending ? LeftPercent > RightPercent : LeftPercent < RightPercent;
    }
    case SortByRemainingKills:
    {
        const int LeftRemaining = Left.data(TBestiaryTrackerModel::RemainingKillsRole).toInt();
        const int RightRemaining = Right.data(TBestiaryTrackerModel::RemainingKillsRole).toInt();
        if (LeftRemaining == RightRemaining)
        {
            return LeftName < RightName;
        }
        return Descending ? RightRemaining < LeftRemaining : LeftRemaining < RightRemaining;
    }
    default:
        return Descending ? RightName < LeftName : LeftName < RightName;
    }
}

} // namespace norva::cyclopedia

#include "moc_bestiarytrackersortproxymodel.cpp"
