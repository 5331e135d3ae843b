#include "prey/ui/preyracesortproxymodel.h"

namespace norva::prey
{

TPreyRaceSortProxyModel::TPreyRaceSortProxyModel(int NameRole, int MarkedRole, QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_NameRole(NameRole)
    , m_MarkedRole(MarkedRole)
{
}

void TPreyRaceSortProxyModel::setFilterText(const QString& Text)
{
    m_FilterText = Text;
    invalidateFilter();
}

bool TPreyRaceSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = sourceModel() ? sourceModel()->index(SourceRow, 0, SourceParent) : QModelIndex();
    if (!Index.isValid())
    {
        return false;
    }
    return m_FilterText.isEmpty() || Index.data(m_NameRole).toString().contains(m_FilterText, Qt::CaseInsensitive);
}

bool TPreyRaceSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const bool LeftMarked = Left.data(m_MarkedRole).toBool();
    const bool RightMarked = Right.data(m_MarkedRole).toBool();
    if (LeftMarked != RightMarked)
    {
        return LeftMarked;
    }
    return Left.data(m_NameRole).toString().toLower() < Right.data(m_NameRole).toString().toLower();
}

} // namespace norva::prey

#include "moc_preyracesortproxymodel.cpp"
