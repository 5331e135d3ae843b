#include "cyclopedia/ui/characterinfolists/outfitmountsummonskinslistdatamodelsortfilterproxy.h"

#include "shared/colorpalette.h"

namespace norva::cyclopedia
{

TOutfitMountSummonSkinsListDataModelSortFilterProxy::TOutfitMountSummonSkinsListDataModelSortFilterProxy(
    QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pModel(new TOutfitsMountsSummonSkinsModel(this))
{
    setSourceModel(m_pModel);
}

TOutfitMountSummonSkinsListDataModelSortFilterProxy::~TOutfitMountSummonSkinsListDataModelSortFilterProxy() = default;

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setTypeFilter(EQmlOutfitMountTypeFilter Filter)
{
    if (Filter == m_TypeFilter)
    {
        return;
    }
    m_TypeFilter = Filter;
    invalidate();
    emit typeFilterChanged();
    // The colours read those of the newly shown kind: previews bound to them must repaint.
    for (int Part = 0; Part < int(m_OutfitColorIndices.size()); ++Part)
    {
        emitColorSignal(Part);
    }
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setSourceFilter(EQmlOutfitMountSourceFilter Filter)
{
    if (Filter == m_SourceFilter || (m_TypeFilter == Mounts && Filter == Standard) ||
        (m_TypeFilter == SummonSkins && Filter == Store))
    {
        return;
    }
    m_SourceFilter = Filter;
    invalidate();
    emit sourceFilterChanged();
}

QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::colorOfPart(int Part) const
{
    switch (m_TypeFilter)
    {
    case Outfits:
        return ::shared::outfitColorFromIndex(m_OutfitColorIndices[std::size_t(Part)]);
    case Mounts:
        return ::shared::outfitColorFromIndex(m_MountColorIndices[std::size_t(Part)]);
    default:
        return QColor(Qt::black);
    }
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::emitColorSignal(int Part)
{
    switch (Part)
    {
    case 0:
        emit headColorIndexChanged();
        break;
    case 1:
        emit torsoColorIndexChanged();
        break;
    case 2:
        emit legsColorIndexChanged();
        break;
    case 3:
        emit detailColorIndexChanged();
        break;
    default:
        break;
    }
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setOutfitColorIndex(int Part, uint8_t ColorIndex)
{
    if (Part < 0 || Part >= int(m_OutfitColorIndices.size()))
    {
        return;
    }
    m_OutfitColorIndices[std::size_t(Part)] = ColorIndex;
    emitColorSignal(Part);
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setMountColorIndex(int Part, uint8_t ColorIndex)
{
    if (Part < 0 || Part >= int(m_MountColorIndices.size()))
    {
        return;
    }
    m_MountColorIndices[std::size_t(Part)] = ColorIndex;
    emitColorSignal(Part);
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setColorIndices(const TColorIndices& OutfitColors,
                                                                          const TColorIndices& MountColors)
{
    for (int Part = 0; Part < int(OutfitColors.size()); ++Part)
    {
        setOutfitColorIndex(Part, OutfitColors[std::size_t(Part)]);
    }
    for (int Part = 0; Part < int(MountColors.size()); ++Part)
    {
        setMountColorIndex(Part, MountColors[std::size_t(Part)]);
    }
}

bool TOutfitMountSummonSkinsListDataModelSortFilterProxy::filterAcceptsRow(int SourceRow,
                                                                           const QModelIndex& SourceParent) const
{
    const QAbstractItemModel* pSource = sourceModel();
    if (!pSource)
    {
        return false;
    }
    const QModelIndex Index = pSource->index(SourceRow, 0, SourceParent);
    if (!Index.isValid())
    {
        return false;
    }
    const int Source = Index.data(TOutfitsMountsSummonSkinsModel::SourceRole).toInt();
    bool SourceMatches = false;
    switch (m_SourceFilter)
    {
    case All:
        SourceMatches = true;
        break;
    case Standard:
        SourceMatches = Source == TOutfitsMountsSummonSkinsModel::Standard;
        break;
    case Quest:
        SourceMatches = Source == TOutfitsMountsSummonSkinsModel::Quest;
        break;
    case Store:
        SourceMatches = Source == TOutfitsMountsSummonSkinsModel::Store;
        break;
    }
    if (!SourceMatches)
    {
        return false;
    }
    switch (m_TypeFilter)
    {
    case Outfits:
        return Index.data(TOutfitsMountsSummonSkinsModel::IsOutfitRole).toBool();
    case Mounts:
        return Index.data(TOutfitsMountsSummonSkinsModel::IsMountRole).toBool();
    case SummonSkins:
        return Index.data(TOutfitsMountsSummonSkinsModel::IsSummonSkinRole).toBool();
    }
    return false;
}

} // namespace norva::cyclopedia

#include "moc_outfitmountsummonskinslistdatamodelsortfilterproxy.cpp"
