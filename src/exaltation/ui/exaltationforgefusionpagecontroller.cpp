#include "exaltation/ui/exaltationforgefusionpagecontroller.h"

#include "appearances/objectappearanceinstance.h"
#include "container/objectcountstorage.h"
#include "contracts/listmodels/appearanceinstancelistmodel.h"
#include "cyclopedia/itempricestorage.h"
#include "exaltation/exaltationstorage.h"
#include "exaltation/ui/upgradeableobjectmodel.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionexaltationforge.h"

#include <algorithm>

namespace norva::exaltation
{

using contracts::TAppearanceInstanceListModel;

namespace
{

constexpr uchar NoFusionStorageValue = 255;

} // namespace

TExaltationForgeFusionPageController::TExaltationForgeFusionPageController(
    std::shared_ptr<norva::config::TClientOptions> pClientOptions, QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
    , m_pObjectCounts(std::make_shared<norva::container::TObjectCountStorage>())
    , m_pFusionObjects(new TUpgradeableObjectModel(pClientOptions, this))
    , m_pResourceObjects(new TUpgradeableObjectModel(pClientOptions, this))
{
}

TExaltationForgeFusionPageController::~TExaltationForgeFusionPageController()
{
    m_SessionConnections.disconnectAll();
}

void TExaltationForgeFusionPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pStorage.reset();
    m_pFusionObjects->detachStorages();
    m_pResourceObjects->detachStorages();
    resetSelection();
    if (m_pGameSession)
    {
        m_pStorage = m_SessionParts.get<norva::exaltation::TExaltationStorage>();
        if (m_pStorage)
        {
            m_SessionConnections.add(connect(m_pStorage.get(),
                                             &norva::exaltation::TExaltationStorage::fusionGroupsChanged, this,
                                             &TExaltationForgeFusionPageController::onFusionGroupsChanged));
        }
        const auto pItemPrices = m_pGameSession->getItemPriceStorage();
        const auto pAppearances = m_pGameSession->getAppearanceInstanceFactory();
        m_pFusionObjects->attachStorages(pItemPrices, m_pObjectCounts, pAppearances);
        m_pResourceObjects->attachStorages(pItemPrices, m_pObjectCounts, pAppearances);
    }
    onFusionGroupsChanged();
}

uchar TExaltationForgeFusionPageController::getDustCostForFusion() const
{
    return m_pStorage ? m_pStorage->getFusionDustCost() : NoFusionStorageValue;
}

uchar TExaltationForgeFusionPageController::getSuccessChance() const
{
    return m_pStorage ? m_pStorage->getFusionSuccessChance() : NoFusionStorageValue;
}

uchar TExaltationForgeFusionPageController::getSuccessChanceBonus() const
{
    return m_pStorage ? m_pStorage->getFusionSuccessChanceBonus() : 0;
}

uchar TExaltationForgeFusionPageController::getBaseTierLoss() const
{
    return m_pStorage ? m_pStorage->getBaseTierLossChance() : NoFusionStorageValue;
}

uchar TExaltationForgeFusionPageController::getImprovedTierLoss() const
{
    return m_pStorage ? m_pStorage->getImprovedTierLossChance() : NoFusionStorageValue;
}

QVariant TExaltationForgeFusionPageController::getFusionObjectsModel() const
{
    return QVariant::fromValue<QObject*>(m_pFusionObjects);
}

QVariant TExaltationForgeFusionPageController::getResourceObjectsModel() const
{
    return QVariant::fromValue<QObject*>(m_pResourceObjects);
}

qulonglong TExaltationForgeFusionPageController::getFusionGoldCost() const
{
    if (!m_pStorage)
    {
        return 0;
    }
    const std::uint8_t Classification = m_pFusionObjects->getUpgradeClassification(m_FusionObjectTypeId);
    return Classification == 0 ? 0 : m_pStorage->getFusionGoldCost(Classification, m_FusionObjectUpgradeTier);
}

ushort TExaltationForgeFusionPageController::getResourceObjectCount() const
{
    return static_cast<ushort>(m_pObjectCounts->getObjectCount(m_ResourceObjectTypeId, m_FusionObjectUpgradeTier));
}

void TExaltationForgeFusionPageController::showDialogTab()
{
    onFusionGroupsChanged();
}

void TExaltationForgeFusionPageController::hideDialogTab()
{
    resetSelection();
}

void TExaltationForgeFusionPageController::resetSelection()
{
    m_FusionObjectTypeId = 0;
    m_FusionObjectUpgradeTier = 0;
    m_ResourceObjectTypeId = 0;
    m_pFusionObjects->setInstances({});
    m_pResourceObjects->setInstances({});
    m_pObjectCounts->clearObjectCounts();
    emit fusionObjectChanged();
    emit resourceObjectChanged();
}

void TExaltationForgeFusionPageController::onFusionGroupsChanged()
{
    resetSelection();
    if (!m_pGameSession || !m_pStorage)
    {
        return;
    }
    TUpgradeableObjectModel::TInstances Instances;
    norva::container::TObjectCountStorage::TCounts Counts;
    for (const auto& Group : m_pStorage->getFusionGroups())
    {
        for (const auto& Entry : Group)
        {
            Counts[{Entry.typeId, Entry.upgradeTier}] = Entry.count;
            if (auto pInstance = m_pFusionObjects->createListedInstance(Entry.typeId, Entry.upgradeTier))
            {
                Instances.push_back(std::move(pInstance));
            }
        }
    }
    m_pFusionObjects->setInstances(Instances);
    m_pObjectCounts->setObjectCounts(Counts);
}

void TExaltationForgeFusionPageController::fusionObjectSelected(int TypeID, int UpgradeTier)
{
    const auto TypeId = static_cast<std::uint16_t>(TypeID);
    const auto Tier = static_cast<std::uint8_t>(UpgradeTier);
    if (TypeId == m_FusionObjectTypeId && Tier == m_FusionObjectUpgradeTier)
    {
        return;
    }
    m_FusionObjectTypeId = TypeId;
    m_FusionObjectUpgradeTier = Tier;
    emit fusionObjectChanged();
    setResourceModel();

    std::uint16_t ResourceTypeId = 0;
    if (m_pResourceObjects->rowCount() == 1)
    {
        ResourceTypeId = static_cast<std::uint16_t>(
            m_pResourceObjects->index(0, 0).data(TAppearanceInstanceListModel::TypeIDRole).toUInt());
    }
    if (ResourceTypeId != m_ResourceObjectTypeId)
    {
        m_ResourceObjectTypeId = ResourceTypeId;
        emit resourceObjectChanged();
    }
}

void TExaltationForgeFusionPageController::setResourceModel()
{
    TUpgradeableObjectModel::TInstances Instances;
    if (m_pStorage)
    {
        const bool TwoOfFusionObject =
            m_pObjectCounts->getObjectCount(m_FusionObjectTypeId, m_FusionObjectUpgradeTier) >= 2;
        for (const auto& Group : m_pStorage->getFusionGroups())
        {
            const bool OffersFusionObject = std::any_of(Group.begin(), Group.end(),
                                                        [this](const auto& Entry) {
                                                            return Entry.typeId == m_FusionObjectTypeId &&
                                                                   Entry.upgradeTier == m_FusionObjectUpgradeTier;
                                                        });
            if (!OffersFusionObject)
            {
                continue;
            }
            for (const auto& Entry : Group)
            {
                if (Entry.typeId == m_FusionObjectTypeId && !TwoOfFusionObject)
                {
                    continue;
                }
                if (auto pInstance = m_pResourceObjects->createListedInstance(Entry.typeId, Entry.upgradeTier))
                {
                    Instances.push_back(std::move(pInstance));
                }
            }
        }
    }
    m_pResourceObjects->setInstances(Instances);
}

void TExaltationForgeFusionPageController::resourceObjectSelected(int TypeID)
{
    const auto TypeId = static_cast<std::uint16_t>(TypeID);
    if (TypeId == m_ResourceObjectTypeId)
    {
        return;
    }
    m_ResourceObjectTypeId = TypeId;
    emit resourceObjectChanged();
}

void TExaltationForgeFusionPageController::requestFusion(bool SuccessChanceIncreased, bool TierLossImproved)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionExaltationForgeFusion>(
        m_FusionObjectTypeId, m_FusionObjectUpgradeTier, m_ResourceObjectTypeId, SuccessChanceIncreased,
        TierLossImproved));
    m_FusionObjectTypeId = 0;
    m_FusionObjectUpgradeTier = 0;
    m_ResourceObjectTypeId = 0;
    emit fusionObjectChanged();
    emit resourceObjectChanged();
}

} // namespace norva::exaltation

#include "moc_exaltationforgefusionpagecontroller.cpp"
