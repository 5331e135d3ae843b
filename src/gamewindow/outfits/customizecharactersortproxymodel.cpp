#include "gamewindow/outfits/customizecharactersortproxymodel.h"

#include "gamewindow/outfits/customisecharactermodel.h"

namespace norva::gamewindow
{
namespace
{

using TEnums = norva::qmlcomponents::TNorvaEnumsQmlType;

int outfitTypeRank(TEnums::EOutfitType Type)
{
    switch (Type)
    {
    case TEnums::OutfitTypeOwned:
        return 1;
    case TEnums::OutfitTypeUnavailableGoldenOutfit:
        return 2;
    case TEnums::OutfitTypeUnavailableTokenOutfit:
        return 3;
    default:
        return 4;
    }
}

const TCustomiseCharacterOutfitData* sourceRow(const TCustomiseCharacterModel& Model, int Row)
{
    const auto& Rows = Model.getValues();
    return Row >= 0 && std::size_t(Row) < Rows.size() ? &Rows[std::size_t(Row)] : nullptr;
}

} // namespace

TCustomizeCharacterSortProxyModel::TCustomizeCharacterSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pSourceModel(new TCustomiseCharacterModel(this))
{
    setSourceModel(m_pSourceModel);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

TCustomizeCharacterSortProxyModel::~TCustomizeCharacterSortProxyModel() = default;

void TCustomizeCharacterSortProxyModel::setRows(std::vector<TCustomiseCharacterOutfitData> Rows)
{
    m_pSourceModel->setValues(std::move(Rows));
    invalidate();
}

void TCustomizeCharacterSortProxyModel::setShowOnlyOwnOutfits(bool ShowOnlyOwn)
{
    if (m_ShowOnlyOwnOutfits != ShowOnlyOwn)
    {
        m_ShowOnlyOwnOutfits = ShowOnlyOwn;
        invalidateFilter();
    }
}

void TCustomizeCharacterSortProxyModel::setOutfitNameFilter(const QString& Filter)
{
    if (m_OutfitNameFilter != Filter)
    {
        m_OutfitNameFilter = Filter;
        invalidateFilter();
    }
}

int TCustomizeCharacterSortProxyModel::getNumberOfOwnedOutfits() const
{
    int Owned = 0;
    for (const TCustomiseCharacterOutfitData& Row : m_pSourceModel->getValues())
    {
        Owned += Row.outfitType == TEnums::OutfitTypeOwned ? 1 : 0;
    }
    return Owned;
}

void TCustomizeCharacterSortProxyModel::resetFilter()
{
    m_ShowOnlyOwnOutfits = false;
    m_OutfitNameFilter.clear();
    invalidateFilter();
}

bool TCustomizeCharacterSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const TCustomiseCharacterOutfitData* pLeft = sourceRow(*m_pSourceModel, Left.row());
    const TCustomiseCharacterOutfitData* pRight = sourceRow(*m_pSourceModel, Right.row());
    if (!pLeft || !pRight)
    {
        return false;
    }
    const int LeftRank = outfitTypeRank(pLeft->outfitType);
    const int RightRank = outfitTypeRank(pRight->outfitType);
    if (LeftRank != RightRank)
    {
        return LeftRank < RightRank;
    }
    return pLeft->outfitID < pRight->outfitID;
}

bool TCustomizeCharacterSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex&) const
{
    const TCustomiseCharacterOutfitData* pRow = sourceRow(*m_pSourceModel, SourceRow);
    if (!pRow)
    {
        return false;
    }
    if (m_ShowOnlyOwnOutfits && pRow->outfitType != TEnums::OutfitTypeOwned)
    {
        return false;
    }
    return m_OutfitNameFilter.isEmpty() || pRow->outfitName.contains(m_OutfitNameFilter, Qt::CaseInsensitive);
}

} // namespace norva::gamewindow

#include "moc_customizecharactersortproxymodel.cpp"
