#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"

#include "appearances/objectcategory.h"
#include "appearances/ui/objectcategories.h"
#include "contracts/listmodels/appearancetypelistmodel.h"
#include "game/player/playerdata.h"

#include <QLocale>

using norva::appearances::OBJECT_CATEGORY_ALL_WEAPONS;

namespace norva::contracts
{

namespace
{

bool isSingleWeaponCategory(int Category)
{
    return Category >= appearances::OBJECT_CATEGORY_AMMUNITION && Category <= appearances::OBJECT_CATEGORY_WANDS_RODS;
}

// A row of category 29 shows under every weapon category; the filter 29 shows every weapon.
bool categoryMatches(int RowCategory, int FilterCategory)
{
    if (RowCategory == FilterCategory)
    {
        return true;
    }
    if (RowCategory == OBJECT_CATEGORY_ALL_WEAPONS &&
        (isSingleWeaponCategory(FilterCategory) || FilterCategory == OBJECT_CATEGORY_ALL_WEAPONS))
    {
        return true;
    }
    return FilterCategory == OBJECT_CATEGORY_ALL_WEAPONS && isSingleWeaponCategory(RowCategory);
}

// The C locale collates by code point and ignores the numeric mode, so names would sort "10"
// before "2"; English collation stands in for it.
QLocale collationLocale()
{
    const QLocale Default;
    return Default.language() == QLocale::C ? QLocale(QLocale::English) : Default;
}

} // namespace

TAppearanceTypeListModelSortFilterProxy::TAppearanceTypeListModelSortFilterProxy(
    bool CompactCount, bool HighlightTrackedItems, bool CountByOwnTypeId,
    std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pModel(std::make_unique<TAppearanceTypeListModel>(CompactCount, HighlightTrackedItems, CountByOwnTypeId,
                                                          std::move(pClientOptions)))
    , m_Collator(collationLocale())
{
    m_Collator.setNumericMode(true);
    m_Collator.setCaseSensitivity(Qt::CaseInsensitive);
    setSourceModel(m_pModel.get());
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

TAppearanceTypeListModelSortFilterProxy::~TAppearanceTypeListModelSortFilterProxy()
{
    setSourceModel(nullptr);
    m_NameFilter.clear();
    m_pPlayerData.reset();
    m_pModel.reset();
}

void TAppearanceTypeListModelSortFilterProxy::setAppearanceTypes(const std::vector<appearances::TAppearanceType>& Types)
{
    std::vector<appearances::TUpgradeableAppearanceType> Entries;
    Entries.reserve(Types.size());
    for (const auto& Type : Types)
    {
        Entries.push_back({Type, std::nullopt});
    }
    m_pModel->setEntries(Entries);
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setUpgradeableAppearanceTypes(
    const std::vector<appearances::TUpgradeableAppearanceType>& Entries)
{
    m_pModel->setEntries(Entries);
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setStorages(std::shared_ptr<game::TPlayerData> pPlayerData,
                                                          std::shared_ptr<IItemPriceStorage> pItemPriceStorage,
                                                          std::shared_ptr<IItemTrackingStorage> pItemTrackingStorage,
                                                          std::shared_ptr<IObjectCountStorage> pObjectCountStorage)
{
    m_pPlayerData = std::move(pPlayerData);
    m_pModel->setStorages(std::move(pItemPriceStorage), std::move(pItemTrackingStorage),
                          std::move(pObjectCountStorage));
    invalidateFilter();
}

void TAppearanceTypeListModelSortFilterProxy::resetStorages()
{
    m_pPlayerData.reset();
    m_pModel->resetStorages();
    invalidateFilter();
}

void TAppearanceTypeListModelSortFilterProxy::resetFilters()
{
    m_CategoryFilter = -1;
    m_NameFilter.clear();
    m_DisplayTypeFilter = 0;
    m_FilterOptions = TAppearanceTypeFilterOptions();
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setCategoryFilter(int Category,
                                                                const TAppearanceTypeFilterOptions& Options,
                                                                bool ShowLockerOnly)
{
    if (Category == m_CategoryFilter && Options == m_FilterOptions && ShowLockerOnly == m_ShowLockerOnly)
    {
        return;
    }
    resetFilters();
    m_CategoryFilter = Category;
    m_FilterOptions = Options;
    m_ShowLockerOnly = ShowLockerOnly;
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setNameFilter(const QString& Text,
                                                            const TAppearanceTypeFilterOptions& Options,
                                                            bool ShowLockerOnly)
{
    if (Text != m_NameFilter || Options != m_FilterOptions)
    {
        resetFilters();
        m_FilterOptions = Options;
        m_NameFilter = Text;
        m_ShowLockerOnly = ShowLockerOnly;
        invalidate();
    }
    if (ShowLockerOnly != m_ShowLockerOnly)
    {
        m_ShowLockerOnly = ShowLockerOnly;
        emit showLockerOnlyChanged();
        invalidate();
    }
}

void TAppearanceTypeListModelSortFilterProxy::setShowLockerOnly(bool ShowLockerOnly)
{
    if (ShowLockerOnly != m_ShowLockerOnly)
    {
        m_ShowLockerOnly = ShowLockerOnly;
        emit showLockerOnlyChanged();
        invalidate();
    }
}

int TAppearanceTypeListModelSortFilterProxy::getDisplayTypeIdOfRow(int Row) const
{
    return std::uint16_t(data(index(Row, 0), TAppearanceTypeListModel::DisplayTypeIDRole).toUInt());
}

bool TAppearanceTypeListModelSortFilterProxy::hasClassifiedTypesInCategory(int Category) const
{
    for (const auto& Entry : m_pModel->getEntries())
    {
        const int RowCategory = Entry.Type.getObjectCategory();
        const bool Counted =
            RowCategory == Category || (Category == OBJECT_CATEGORY_ALL_WEAPONS && isSingleWeaponCategory(RowCategory));
        if (Counted && Entry.Type.getUpgradeClassification().value_or(0) != 0)
        {
            return true;
        }
    }
    return false;
}

void TAppearanceTypeListModelSortFilterProxy::setDisplayTypeFilter(std::uint16_t DisplayType)
{
    if (DisplayType != m_DisplayTypeFilter)
    {
        m_DisplayTypeFilter = DisplayType;
        invalidateFilter();
    }
}

void TAppearanceTypeListModelSortFilterProxy::setShowAllWithoutFilter(bool ShowAll)
{
    if (ShowAll != m_ShowAllWithoutFilter)
    {
        m_ShowAllWithoutFilter = ShowAll;
        invalidateFilter();
    }
}

bool TAppearanceTypeListModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    if (sourceModel() == nullptr || !m_pPlayerData)
    {
        return false;
    }
    const QModelIndex SourceIndex = m_pModel->index(SourceRow, 0, SourceParent);
    if (!SourceIndex.isValid() || std::size_t(SourceRow) >= m_pModel->getEntries().size())
    {
        return false;
    }
    if (!m_ShowAllWithoutFilter && m_NameFilter.isEmpty() && m_CategoryFilter == -1 && m_DisplayTypeFilter == 0)
    {
        return false;
    }
    const appearances::TUpgradeableAppearanceType& Entry = m_pModel->getEntries()[std::size_t(SourceRow)];
    if (!m_NameFilter.isEmpty() && !Entry.Type.getName().contains(m_NameFilter, Qt::CaseInsensitive))
    {
        return false;
    }
    if (m_CategoryFilter != -1 && !categoryMatches(Entry.Type.getObjectCategory(), m_CategoryFilter))
    {
        return false;
    }
    if (m_DisplayTypeFilter != 0 && m_pModel->getDisplayTypeId(Entry) != m_DisplayTypeFilter)
    {
        return false;
    }
    if (!m_FilterOptions.accepts(Entry.Type, Entry.Tier, *m_pPlayerData))
    {
        return false;
    }
    return !m_ShowLockerOnly || m_pModel->getOwnedCount(Entry) >= 1;
}

bool TAppearanceTypeListModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    return m_Collator.compare(Left.data(TAppearanceTypeListModel::TypeNameRole).toString(),
                              Right.data(TAppearanceTypeListModel::TypeNameRole).toString()) < 0;
}

} // namespace norva::contracts

#include "moc_appearancetypelistmodelsortfilterproxy.cpp"
