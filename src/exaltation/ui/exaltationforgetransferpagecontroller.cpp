#include "exaltation/ui/exaltationforgetransferpagecontroller.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/objectappearanceinstance.h"
#include "container/objectcountstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "exaltation/exaltationstorage.h"
#include "exaltation/ui/upgradeableobjectmodel.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionexaltationforge.h"

#include <algorithm>
#include <exception>

namespace norva::exaltation
{

namespace
{

constexpr uchar NoTransferStorageValue = 255;

// The listed instances and counts of the entries, in order (see TUpgradeableObjectModel).
void appendEntries(const std::vector<norva::exaltation::TObjectEntry>& Entries, const TUpgradeableObjectModel& Model,
                   TUpgradeableObjectModel::TInstances& Instances,
                   norva::container::TObjectCountStorage::TCounts& Counts)
{
    for (const auto& Entry : Entries)
    {
        Counts[{Entry.typeId, Entry.upgradeTier}] = Entry.count;
        if (auto pInstance = Model.createListedInstance(Entry.typeId, Entry.upgradeTier))
        {
            Instances.push_back(std::move(pInstance));
        }
    }
}

} // namespace

TExaltationForgeTransferPageController::TExaltationForgeTransferPageController(
    std::shared_ptr<norva::config::TClientOptions> pClientOptions, QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
    , m_pSourceCounts(std::make_shared<norva::container::TObjectCountStorage>())
    , m_pTargetCounts(std::make_shared<norva::container::TObjectCountStorage>())
    , m_pSourceObjects(new TUpgradeableObjectModel(pClientOptions, this))
    , m_pTargetObjects(new TUpgradeableObjectModel(pClientOptions, this))
{
}

TExaltationForgeTransferPageController::~TExaltationForgeTransferPageController()
{
    m_SessionConnections.disconnectAll();
}

void TExaltationForgeTransferPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pStorage.reset();
    m_pSourceObjects->detachStorages();
    m_pTargetObjects->detachStorages();
    resetSelection();
    if (m_pGameSession)
    {
        m_pStorage = m_SessionParts.get<norva::exaltation::TExaltationStorage>();
        if (m_pStorage)
        {
            m_SessionConnections.add(connect(m_pStorage.get(),
                                             &norva::exaltation::TExaltationStorage::transferGroupsChanged, this,
                                             &TExaltationForgeTransferPageController::onTransferGroupsChanged));
        }
        const auto pItemPrices = m_pGameSession->getItemPriceStorage();
        const auto pAppearances = m_pGameSession->getAppearanceInstanceFactory();
        m_pSourceObjects->attachStorages(pItemPrices, m_pSourceCounts, pAppearances);
        m_pTargetObjects->attachStorages(pItemPrices, m_pTargetCounts, pAppearances);
    }
    onTransferGroupsChanged();
}

uchar TExaltationForgeTransferPageController::getDustCostForTransfer() const
{
    return m_pStorage ? m_pStorage->getTransferDustCost() : NoTransferStorageValue;
}

QVariant TExaltationForgeTransferPageController::getSourceObjectsModel() const
{
    return QVariant::fromValue<QObject*>(m_pSourceObjects);
}

QVariant TExaltationForgeTransferPageController::getTargetObjectsModel() const
{
    return QVariant::fromValue<QObject*>(m_pTargetObjects);
}

qulonglong TExaltationForgeTransferPageController::getTransferGoldCost() const
{
    if (!m_pStorage)
    {
        return 0;
    }
    const std::uint8_t Classification = m_pSourceObjects->getUpgradeClassification(m_SourceObjectTypeId);
    return Classification == 0 ? 0 : m_pStorage->getTransferGoldCost(Classification, m_SourceObjectUpgradeTier);
}

ushort TExaltationForgeTransferPageController::getSourceObjectCount() const
{
    return static_cast<ushort>(m_pSourceCounts->getObjectCount(m_SourceObjectTypeId, m_SourceObjectUpgradeTier));
}

QString TExaltationForgeTransferPageController::getSourceObjectName() const
{
    if (m_pGameSession && m_SourceObjectTypeId != 0)
    {
        if (const auto pAppearances = m_pGameSession->getAppearanceInstanceFactory())
        {
            try
            {
                return pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, m_SourceObjectTypeId)
                    .getName();
            }
            catch (const std::exception&)
            {
            }
        }
    }
    return qtTrId("dummy_unknown");
}

void TExaltationForgeTransferPageController::showDialogTab()
{
    onTransferGroupsChanged();
}

void TExaltationForgeTransferPageController::hideDialogTab()
{
    resetSelection();
}

void TExaltationForgeTransferPageController::resetSelection()
{
    m_SourceObjectTypeId = 0;
    m_SourceObjectUpgradeTier = 0;
    m_pSourceObjects->setInstances({});
    m_pSourceCounts->clearObjectCounts();
    m_TargetObjectTypeId = 0;
    m_TargetObjectUpgradeTier = 0;
    m_pTargetObjects->setInstances({});
    m_pTargetObjects->setExcludedTypeIds({});
    m_pTargetCounts->clearObjectCounts();
    emit sourceObjectChanged();
    emit targetObjectChanged();
}

void TExaltationForgeTransferPageController::onTransferGroupsChanged()
{
    resetSelection();
    if (!m_pGameSession || !m_pStorage)
    {
        return;
    }
    TUpgradeableObjectModel::TInstances Instances;
    norva::container::TObjectCountStorage::TCounts Counts;
    for (const auto& Group : m_pStorage->getTransferGroups())
    {
        appendEntries(Group.sources, *m_pSourceObjects, Instances, Counts);
    }
    m_pSourceObjects->setInstances(Instances);
    m_pSourceCounts->setObjectCounts(Counts);
}

void TExaltationForgeTransferPageController::sourceSelected(int TypeID, int UpgradeTier)
{
    const auto TypeId = static_cast<std::uint16_t>(TypeID);
    const auto Tier = static_cast<std::uint8_t>(UpgradeTier);
    if (TypeId == m_SourceObjectTypeId && Tier == m_SourceObjectUpgradeTier)
    {
        return;
    }
    m_SourceObjectTypeId = TypeId;
    m_SourceObjectUpgradeTier = Tier;
    emit sourceObjectChanged();

    m_pTargetObjects->setExcludedTypeIds(TypeId == 0 ? std::set<std::uint16_t>{} : std::set<std::uint16_t>{TypeId});
    TUpgradeableObjectModel::TInstances Instances;
    norva::container::TObjectCountStorage::TCounts Counts;
    if (m_pStorage)
    {
        for (const auto& Group : m_pStorage->getTransferGroups())
        {
            const bool OffersSource = std::any_of(Group.sources.begin(), Group.sources.end(),
                                                  [TypeId, Tier](const auto& Entry)
                                                  { return Entry.typeId == TypeId && Entry.upgradeTier == Tier; });
            if (OffersSource)
            {
                appendEntries(Group.targets, *m_pTargetObjects, Instances, Counts);
            }
        }
    }
    m_pTargetObjects->setInstances(Instances);
    m_pTargetCounts->setObjectCounts(Counts);

    if (m_TargetObjectTypeId != 0)
    {
        m_TargetObjectTypeId = 0;
        m_TargetObjectUpgradeTier = 0;
        emit targetObjectChanged();
    }
}

void TExaltationForgeTransferPageController::targetSelected(int TypeID)
{
    const auto TypeId = static_cast<std::uint16_t>(TypeID);
    if (TypeId == m_TargetObjectTypeId)
    {
        return;
    }
    m_TargetObjectTypeId = TypeId;
    m_TargetObjectUpgradeTier = TypeId != 0 ? static_cast<std::uint8_t>(m_SourceObjectUpgradeTier - 1) : 0;
    emit targetObjectChanged();
}

void TExaltationForgeTransferPageController::requestTransfer()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionExaltationForgeTransfer>(
        m_SourceObjectTypeId, m_SourceObjectUpgradeTier, m_TargetObjectTypeId));
}

} // namespace norva::exaltation

#include "moc_exaltationforgetransferpagecontroller.cpp"
