#include "contracts/listmodels/appearanceinstancelistmodel.h"

#include "appearances/appearancetype.h"
#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/objectappearanceinstance.h"
#include "appearances/ui/objectcategories.h"
#include "config/clientoptions.h"
#include "contracts/formatting/amountformatters.h"
#include "contracts/listmodels/lootvalueimages.h"
#include "contracts/storages/iitempricestorage.h"
#include "contracts/storages/iobjectcountstorage.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/textformatting.h"

#include <algorithm>

using norva::appearances::lootCategoriesTooltip;
using norva::contracts::buildAmountSearchText;

namespace norva::contracts
{

namespace
{

using TInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// Registered once so that QML and queued connections know the two enumerations by name.
void registerEnumMetaTypes()
{
    static const bool Registered = []
    {
        qRegisterMetaType<TInfo::ELiquidType>(
            "norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType");
        qRegisterMetaType<TInfo::EHookDirection>(
            "norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace

TAppearanceInstanceListModel::TAppearanceInstanceListModel(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                           int MinimumRowCount, bool CompactCount, QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_MinimumRowCount(MinimumRowCount)
    , m_CompactCount(CompactCount)
{
    registerEnumMetaTypes();
    if (m_pClientOptions)
    {
        m_OptionsConnections.add(connect(m_pClientOptions.get(),
                                         &config::TClientOptions::appearanceTypeListModelOptionsChanged, this,
                                         &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
    }
}

TAppearanceInstanceListModel::~TAppearanceInstanceListModel()
{
    m_StorageConnections.disconnectAll();
    m_OptionsConnections.disconnectAll();
    m_pItemPriceStorage.reset();
    m_pObjectCountStorage.reset();
    m_pClientOptions.reset();
}

int TAppearanceInstanceListModel::rowCount(const QModelIndex& Parent) const
{
    if (Parent.isValid() || m_RowsHidden)
    {
        return 0;
    }
    return std::max(m_MinimumRowCount, int(m_Values.size()));
}

QVariant TAppearanceInstanceListModel::data(const QModelIndex& Index, int Role) const
{
    const auto* pValue = valueAt(Index);
    const std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance = pValue ? *pValue : nullptr;
    if (!pInstance)
    {
        // Padding rows and empty slots.
        switch (Role)
        {
        case CumulativeCountRole:
            return 1;
        case TypeCountRole:
            return 0u;
        case CountStringRole:
        case LootValueImageSourceUnderItemRole:
        case LootValueImageSourceOverItemRole:
        case LootContainerTooltipRole:
            return QString();
        case LiquidTypeRole:
            return QVariant::fromValue(TInfo::EMPTY);
        case HookDirectionRole:
            return QVariant::fromValue(TInfo::NONE);
        case TypeIDRole:
        case UpgradeTierRole:
            return 0;
        default:
            return QVariant();
        }
    }

    const appearances::TAppearanceType& Type = pInstance->getAppearanceType();
    const int CumulativeCount = TInfo::getQmlCumulativeCount(pInstance);
    const int Tier = TInfo::getQmlUpgradeTier(pInstance);
    const auto typeCount = [&]() -> std::uint32_t
    {
        if (!m_pObjectCountStorage)
        {
            return std::uint32_t(CumulativeCount);
        }
        return std::uint32_t(std::max(0, m_pObjectCountStorage->getObjectCount(Type.getId(), std::uint8_t(Tier))));
    };
    switch (Role)
    {
    case TypeIDRole:
        return int(Type.getId());
    case CumulativeCountRole:
        return CumulativeCount;
    case TypeCountRole:
        return typeCount();
    case CountStringRole:
        return m_CompactCount ? ::shared::formatCompactCount(typeCount()) : buildAmountSearchText(typeCount());
    case LiquidTypeRole:
        return QVariant::fromValue(TInfo::getQmlLiquidType(pInstance));
    case HookDirectionRole:
        return QVariant::fromValue(TInfo::getQmlHookDirection(pInstance));
    case LootValueImageSourceUnderItemRole:
        return lootValueImageSource(getTradeAsObjectId(Type), ELootValueMarkerPlace::UnderItem, m_pItemPriceStorage,
                                    m_pClientOptions);
    case LootValueImageSourceOverItemRole:
        return lootValueImageSource(getTradeAsObjectId(Type), ELootValueMarkerPlace::OverItem, m_pItemPriceStorage,
                                    m_pClientOptions);
    case LootContainerTooltipRole:
    {
        const auto* pContainer = dynamic_cast<const appearances::TContainerObjectAppearanceInstance*>(pInstance.get());
        return pContainer && pContainer->hasCategories() ? lootCategoriesTooltip(pContainer->getCategories())
                                                         : QString();
    }
    case UpgradeTierRole:
        return Tier;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TAppearanceInstanceListModel::roleNames() const
{
    QHash<int, QByteArray> Names = TSimpleVectorAbstractListModel::roleNames();
    Names.insert(TypeIDRole, "typeID");
    Names.insert(CumulativeCountRole, "cumulativeCount");
    Names.insert(TypeCountRole, "typeCount");
    Names.insert(CountStringRole, "countString");
    Names.insert(LiquidTypeRole, "liquideType");
    Names.insert(HookDirectionRole, "hookDirection");
    Names.insert(LootValueImageSourceUnderItemRole, "lootvalueImageSourceUnderItem");
    Names.insert(LootValueImageSourceOverItemRole, "lootvalueImageSourceOverItem");
    Names.insert(LootContainerTooltipRole, "lootContainerTooltip");
    Names.insert(UpgradeTierRole, "upgradeTier");
    return Names;
}

void TAppearanceInstanceListModel::setValues(TInstances Instances)
{
    if (Instances == m_Values)
    {
        return;
    }
    const int NewRows = std::max(int(Instances.size()), m_MinimumRowCount);
    const int OldRows = rowCount();
    if (NewRows < OldRows)
    {
        beginRemoveRows(QModelIndex(), NewRows, OldRows - 1);
        m_Values = std::move(Instances);
        endRemoveRows();
    }
    else if (NewRows > OldRows)
    {
        beginInsertRows(QModelIndex(), OldRows, NewRows - 1);
        m_Values = std::move(Instances);
        endInsertRows();
    }
    else
    {
        m_Values = std::move(Instances);
    }
    const int Common = std::min(OldRows, NewRows);
    if (Common > 0)
    {
        emit dataChanged(index(0, 0), index(Common - 1, 0));
    }
}

void TAppearanceInstanceListModel::setMinimumRowCount(int MinimumRowCount)
{
    if (MinimumRowCount == m_MinimumRowCount)
    {
        return;
    }
    // Every row goes and comes back, so a grid of slots rebuilds with the new size. The rows stay
    // hidden until the insertion has begun, so the model never shows the new count too early.
    const int OldRows = rowCount();
    if (OldRows > 0)
    {
        beginRemoveRows(QModelIndex(), 0, OldRows - 1);
        m_RowsHidden = true;
        endRemoveRows();
    }
    m_RowsHidden = true;
    m_MinimumRowCount = MinimumRowCount;
    const int NewRows = std::max(int(m_Values.size()), m_MinimumRowCount);
    if (NewRows > 0)
    {
        beginInsertRows(QModelIndex(), 0, NewRows - 1);
        m_RowsHidden = false;
        endInsertRows();
    }
    m_RowsHidden = false;
}

void TAppearanceInstanceListModel::setStorages(std::shared_ptr<IItemPriceStorage> pItemPriceStorage,
                                               std::shared_ptr<IObjectCountStorage> pObjectCountStorage)
{
    m_StorageConnections.disconnectAll();
    m_pItemPriceStorage = std::move(pItemPriceStorage);
    m_pObjectCountStorage = std::move(pObjectCountStorage);
    if (m_pItemPriceStorage)
    {
        m_StorageConnections.add(connect(m_pItemPriceStorage.get(),
                                         &IItemPriceStorage::configurationChangedFromUserInput, this,
                                         &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
        m_StorageConnections.add(connect(m_pItemPriceStorage.get(), &IItemPriceStorage::marketPricesAvailable, this,
                                         &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
    }
    if (m_pObjectCountStorage)
    {
        m_StorageConnections.add(connect(m_pObjectCountStorage.get(), &IObjectCountStorage::objectCountsChanged, this,
                                         &TAppearanceInstanceListModel::onObjectCountsChanged));
    }
    onItemPriceVisualizationChanged();
    onObjectCountsChanged();
}

void TAppearanceInstanceListModel::resetStorages()
{
    m_StorageConnections.disconnectAll();
    m_pItemPriceStorage.reset();
    m_pObjectCountStorage.reset();
}

void TAppearanceInstanceListModel::onItemPriceVisualizationChanged()
{
    emitDataChangedForAllRows({LootValueImageSourceUnderItemRole, LootValueImageSourceOverItemRole});
}

void TAppearanceInstanceListModel::onObjectCountsChanged()
{
    emitDataChangedForAllRows({TypeCountRole, CountStringRole});
}

} // namespace norva::contracts

#include "moc_appearanceinstancelistmodel.cpp"
