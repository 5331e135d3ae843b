#include "contracts/listmodels/appearancetypelistmodel.h"

#include "appearances/appearancemarketproperties.h"
#include "config/clientoptions.h"
#include "contracts/formatting/amountformatters.h"
#include "contracts/listmodels/lootvalueimages.h"
#include "contracts/storages/iitempricestorage.h"
#include "contracts/storages/iitemtrackingstorage.h"
#include "contracts/storages/iobjectcountstorage.h"
#include "shared/textformatting.h"

#include <algorithm>

using norva::contracts::buildAmountSearchText;
using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::contracts
{

namespace
{

constexpr std::uint32_t CompactCountLimit = 65000;

std::uint8_t tierOf(const appearances::TUpgradeableAppearanceType& Entry)
{
    return Entry.Tier.value_or(0);
}

} // namespace

std::uint32_t getAppearanceTypeListIdentifier(const appearances::TAppearanceType& Type)
{
    return Type.getId();
}

std::uint16_t getDisplayRecordId(const appearances::TAppearanceType& Type)
{
    const auto pMarket = Type.getMarketProperties();
    return pMarket ? pMarket->ShowAsObjectID : 0;
}

bool TAppearanceTypeListModelIdentifierLess::operator()(const appearances::TUpgradeableAppearanceType& First,
                                                        const appearances::TUpgradeableAppearanceType& Second) const
{
    const std::uint32_t FirstId = getAppearanceTypeListIdentifier(First.Type);
    const std::uint32_t SecondId = getAppearanceTypeListIdentifier(Second.Type);
    if (FirstId != SecondId)
    {
        return FirstId < SecondId;
    }
    return tierOf(First) < tierOf(Second);
}

bool TAppearanceTypeListModelIdentifierEqual::operator()(const appearances::TUpgradeableAppearanceType& First,
                                                         const appearances::TUpgradeableAppearanceType& Second) const
{
    return First.Type.getId() == Second.Type.getId() && First.Tier.has_value() == Second.Tier.has_value();
}

TAppearanceTypeListModel::TAppearanceTypeListModel(bool CompactCount, bool HighlightTrackedItems, bool CountByOwnTypeId,
                                                   std::shared_ptr<config::TClientOptions> pClientOptions,
                                                   QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
    , m_CompactCount(CompactCount)
    , m_HighlightTrackedItems(HighlightTrackedItems)
    , m_CountByOwnTypeId(CountByOwnTypeId)
    , m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions)
    {
        m_OptionsConnections.add(connect(m_pClientOptions.get(),
                                         &config::TClientOptions::appearanceTypeListModelOptionsChanged, this,
                                         &TAppearanceTypeListModel::onItemPriceVisualizationChanged));
    }
}

TAppearanceTypeListModel::~TAppearanceTypeListModel()
{
    m_StorageConnections.disconnectAll();
    m_OptionsConnections.disconnectAll();
}

std::uint32_t TAppearanceTypeListModel::getOwnedCount(const appearances::TUpgradeableAppearanceType& Entry) const
{
    if (!m_pObjectCountStorage)
    {
        return 0;
    }
    const std::uint16_t CountingId = m_CountByOwnTypeId ? Entry.Type.getId() : getTradeAsObjectId(Entry.Type);
    return std::uint32_t(std::max(0, m_pObjectCountStorage->getObjectCount(CountingId, tierOf(Entry))));
}

std::uint16_t TAppearanceTypeListModel::getDisplayTypeId(const appearances::TUpgradeableAppearanceType& Entry) const
{
    const std::uint16_t DisplayRecordId = getDisplayRecordId(Entry.Type);
    if (m_CountByOwnTypeId && DisplayRecordId != 0)
    {
        return DisplayRecordId;
    }
    const std::uint16_t TradeAsId = getTradeAsObjectId(Entry.Type);
    return TradeAsId != 0 ? TradeAsId : Entry.Type.getId();
}

QVariant TAppearanceTypeListModel::data(const QModelIndex& Index, int Role) const
{
    const appearances::TUpgradeableAppearanceType* pEntry = entryAt(Index);
    if (!pEntry)
    {
        return QVariant();
    }
    const appearances::TAppearanceType& Type = pEntry->Type;
    switch (Role)
    {
    case TypeIDRole:
        return int(Type.getId());
    case DisplayTypeIDRole:
        return int(getDisplayTypeId(*pEntry));
    case CumulativeCountRole:
        return int(std::min<std::uint32_t>(getOwnedCount(*pEntry), 255));
    case TypeCountRole:
        return getOwnedCount(*pEntry);
    case CountStringRole:
    {
        const std::uint32_t Count = getOwnedCount(*pEntry);
        return m_CompactCount ? ::shared::formatCompactCount(Count) : buildAmountSearchText(Count);
    }
    case CountAndNameTooltipRole:
    {
        if (Type.getName().isEmpty())
        {
            return QString();
        }
        if (!m_pObjectCountStorage)
        {
            return Type.getName();
        }
        const std::uint32_t Count = getOwnedCount(*pEntry);
        const QString CountText = m_CompactCount && Count > CompactCountLimit
                                      ? QStringLiteral("65k+")
                                      : formatNumberWithThousandSeparators(std::uint32_t(Count));
        return QStringLiteral("%1x %2").arg(CountText, Type.getName());
    }
    case TypeNameRole:
        //: Name of an object type that has none.
        return Type.getName().isEmpty() ? qtTrId("dummy_unknown") : Type.getName();
    case LootValueImageSourceUnderItemRole:
        return lootValueImageSource(getTradeAsObjectId(Type), ELootValueMarkerPlace::UnderItem, m_pItemPriceStorage,
                                    m_pClientOptions);
    case LootValueImageSourceOverItemRole:
        return lootValueImageSource(getTradeAsObjectId(Type), ELootValueMarkerPlace::OverItem, m_pItemPriceStorage,
                                    m_pClientOptions);
    case HighlightTextRole:
        return m_HighlightTrackedItems && m_pItemTrackingStorage &&
               m_pItemTrackingStorage->isItemTypeTracked(getTradeAsObjectId(Type));
    case ClassificationRole:
        return int(Type.getUpgradeClassification().value_or(0));
    case TierRole:
        return int(tierOf(*pEntry));
    case MarketCategoryRole:
        return Type.getObjectCategory();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TAppearanceTypeListModel::roleNames() const
{
    QHash<int, QByteArray> Names = TPartialUpdateVectorAbstractListModel::roleNames();
    Names.insert(TypeIDRole, "typeID");
    Names.insert(DisplayTypeIDRole, "displayTypeID");
    Names.insert(CumulativeCountRole, "cumulativeCount");
    Names.insert(TypeCountRole, "typeCount");
    Names.insert(CountStringRole, "countString");
    Names.insert(CountAndNameTooltipRole, "countAndNameTooltip");
    Names.insert(TypeNameRole, "typeName");
    Names.insert(LootValueImageSourceUnderItemRole, "lootvalueImageSourceUnderItem");
    Names.insert(LootValueImageSourceOverItemRole, "lootvalueImageSourceOverItem");
    Names.insert(HighlightTextRole, "highlightText");
    Names.insert(ClassificationRole, "classification");
    Names.insert(TierRole, "tier");
    Names.insert(MarketCategoryRole, "marketcategory");
    return Names;
}

void TAppearanceTypeListModel::setStorages(std::shared_ptr<IItemPriceStorage> pItemPriceStorage,
                                           std::shared_ptr<IItemTrackingStorage> pItemTrackingStorage,
                                           std::shared_ptr<IObjectCountStorage> pObjectCountStorage)
{
    m_StorageConnections.disconnectAll();
    m_pItemPriceStorage = std::move(pItemPriceStorage);
    m_pItemTrackingStorage = std::move(pItemTrackingStorage);
    m_pObjectCountStorage = std::move(pObjectCountStorage);
    if (m_pItemPriceStorage)
    {
        m_StorageConnections.add(connect(m_pItemPriceStorage.get(),
                                         &IItemPriceStorage::configurationChangedFromUserInput, this,
                                         &TAppearanceTypeListModel::onItemPriceVisualizationChanged));
    }
    if (m_pItemTrackingStorage)
    {
        m_StorageConnections.add(connect(m_pItemTrackingStorage.get(),
                                         &config::ICharacterConfigurationBase::configurationChangedFromUserInput, this,
                                         &TAppearanceTypeListModel::onItemTrackingChanged));
    }
    if (m_pObjectCountStorage)
    {
        m_StorageConnections.add(connect(m_pObjectCountStorage.get(), &IObjectCountStorage::objectCountsChanged, this,
                                         &TAppearanceTypeListModel::onObjectCountsChanged));
    }
}

void TAppearanceTypeListModel::resetStorages()
{
    m_StorageConnections.disconnectAll();
    m_pItemPriceStorage.reset();
    m_pItemTrackingStorage.reset();
    m_pObjectCountStorage.reset();
}

void TAppearanceTypeListModel::onItemPriceVisualizationChanged()
{
    emitDataChangedForAllRows({LootValueImageSourceUnderItemRole, LootValueImageSourceOverItemRole});
}

void TAppearanceTypeListModel::onItemTrackingChanged()
{
    emitDataChangedForAllRows({HighlightTextRole});
}

void TAppearanceTypeListModel::onObjectCountsChanged()
{
    emitDataChangedForAllRows({CumulativeCountRole, TypeCountRole, CountStringRole, CountAndNameTooltipRole});
}

} // namespace norva::contracts

#include "moc_appearancetypelistmodel.cpp"
