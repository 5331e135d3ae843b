#include "exaltation/ui/upgradeableobjectmodel.h"

#include "appearances/appearanceinstancecreation.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/objectappearanceinstance.h"
#include "container/objectcountstorage.h"
#include "contracts/listmodels/appearanceinstancelistmodel.h"
#include "cyclopedia/itempricestorage.h"

#include <exception>

namespace norva::exaltation
{

using contracts::TAppearanceInstanceListModel;

TUpgradeableObjectModel::TUpgradeableObjectModel(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                                 QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pSourceModel(new TAppearanceInstanceListModel(std::move(pClientOptions), 0, true, this))
{
    setSourceModel(m_pSourceModel);
    sort(0, Qt::AscendingOrder);
}

TUpgradeableObjectModel::~TUpgradeableObjectModel() = default;

void TUpgradeableObjectModel::attachStorages(
    std::shared_ptr<norva::cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<norva::container::TObjectCountStorage> pObjectCountStorage,
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearances)
{
    m_pSourceModel->setStorages(std::move(pItemPriceStorage), std::move(pObjectCountStorage));
    m_pAppearances = std::move(pAppearances);
}

void TUpgradeableObjectModel::detachStorages()
{
    m_pSourceModel->resetStorages();
    m_pAppearances.reset();
}

void TUpgradeableObjectModel::setInstances(const TInstances& Instances)
{
    m_pSourceModel->setInstances(Instances);
    invalidate();
}

void TUpgradeableObjectModel::setExcludedTypeIds(std::set<std::uint16_t> TypeIds)
{
    m_ExcludedTypeIds = std::move(TypeIds);
    invalidateFilter();
}

std::uint8_t TUpgradeableObjectModel::getUpgradeClassification(std::uint16_t TypeId) const
{
    if (!m_pAppearances)
    {
        return 0;
    }
    try
    {
        return m_pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, TypeId)
            .getUpgradeClassification()
            .value_or(0);
    }
    catch (const std::exception&)
    {
        return 0;
    }
}

std::shared_ptr<norva::appearances::TObjectAppearanceInstance>
TUpgradeableObjectModel::createListedInstance(std::uint16_t TypeId, std::uint8_t Tier) const
{
    if (getUpgradeClassification(TypeId) == 0)
    {
        return nullptr;
    }
    try
    {
        return std::dynamic_pointer_cast<norva::appearances::TObjectAppearanceInstance>(
            m_pAppearances->createUpgradeableObject(TypeId, Tier, norva::appearances::TAppearanceInstanceCreation{}));
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}

bool TUpgradeableObjectModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = m_pSourceModel->index(SourceRow, 0, SourceParent);
    if (!Index.isValid())
    {
        return false;
    }
    const auto TypeId = static_cast<std::uint16_t>(Index.data(TAppearanceInstanceListModel::TypeIDRole).toUInt());
    return m_ExcludedTypeIds.count(TypeId) == 0;
}

bool TUpgradeableObjectModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const auto LeftTier = Left.data(TAppearanceInstanceListModel::UpgradeTierRole).toUInt();
    const auto RightTier = Right.data(TAppearanceInstanceListModel::UpgradeTierRole).toUInt();
    if (LeftTier != RightTier)
    {
        return LeftTier > RightTier;
    }
    const auto LeftType = static_cast<std::uint16_t>(Left.data(TAppearanceInstanceListModel::TypeIDRole).toUInt());
    const auto RightType = static_cast<std::uint16_t>(Right.data(TAppearanceInstanceListModel::TypeIDRole).toUInt());
    const std::uint8_t LeftClassification = getUpgradeClassification(LeftType);
    const std::uint8_t RightClassification = getUpgradeClassification(RightType);
    if (LeftClassification != RightClassification)
    {
        return LeftClassification > RightClassification;
    }
    return LeftType < RightType;
}

} // namespace norva::exaltation

#include "moc_upgradeableobjectmodel.cpp"
