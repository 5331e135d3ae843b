#include "exaltation/exaltationstorage.h"

#include <set>
#include <utility>

namespace norva::exaltation
{

TExaltationStorage::TExaltationStorage() = default;

TExaltationStorage::~TExaltationStorage() = default;

void TExaltationStorage::setBaseData(TBaseData Data)
{
    for (const TGoldCostEntry& Entry : Data.goldCosts)
        m_GoldCosts[Entry.upgradeClassification][Entry.upgradeTier] = Entry.goldCost;
    Data.goldCosts.clear();
    m_BaseData = std::move(Data);
    emit baseDataChanged();
}

std::uint8_t TExaltationStorage::getDustPerSliver() const
{
    return m_BaseData.dustPerSliver;
}

std::uint8_t TExaltationStorage::getSliversPerDustConversion() const
{
    return m_BaseData.sliversPerDustConversion;
}

std::uint8_t TExaltationStorage::getSliversPerCore() const
{
    return m_BaseData.sliversPerCore;
}

std::uint8_t TExaltationStorage::getDustLimitIncreaseBase() const
{
    return m_BaseData.dustLimitIncreaseBase;
}

void TExaltationStorage::setCurrentDustLimit(std::uint8_t Limit)
{
    if (m_CurrentDustLimit == Limit)
        return;
    m_CurrentDustLimit = Limit;
    emit currentDustLimitChanged();
}

std::uint8_t TExaltationStorage::getCurrentDustLimit() const
{
    return m_CurrentDustLimit;
}

std::uint8_t TExaltationStorage::getMaximumDustLimit() const
{
    return m_BaseData.maximumDustLimit;
}

std::uint8_t TExaltationStorage::getFusionDustCost() const
{
    return m_BaseData.fusionDustCost;
}

std::uint8_t TExaltationStorage::getTransferDustCost() const
{
    return m_BaseData.transferDustCost;
}

std::uint8_t TExaltationStorage::getFusionSuccessChance() const
{
    return m_BaseData.fusionSuccessChance;
}

std::uint8_t TExaltationStorage::getFusionSuccessChanceBonus() const
{
    return m_BaseData.fusionSuccessChanceBonus;
}

std::uint8_t TExaltationStorage::getBaseTierLossChance() const
{
    return BaseTierLossChance;
}

std::uint8_t TExaltationStorage::getImprovedTierLossChance() const
{
    return m_BaseData.improvedTierLossChance;
}

std::uint64_t TExaltationStorage::getFusionGoldCost(std::uint8_t Classification, std::uint8_t Tier) const
{
    const auto Tiers = m_GoldCosts.find(Classification);
    if (Tiers == m_GoldCosts.end())
        return 0;
    const auto Cost = Tiers->second.find(Tier);
    return Cost == Tiers->second.end() ? 0 : Cost->second;
}

std::uint64_t TExaltationStorage::getTransferGoldCost(std::uint8_t Classification, std::uint8_t Tier) const
{
    return getFusionGoldCost(Classification, static_cast<std::uint8_t>(Tier - 1));
}

std::vector<std::uint8_t> TExaltationStorage::getUpgradeClassifications() const
{
    std::vector<std::uint8_t> Classifications;
    Classifications.reserve(m_GoldCosts.size());
    for (const auto& [Classification, Tiers] : m_GoldCosts)
        Classifications.push_back(Classification);
    return Classifications;
}

std::vector<std::uint8_t> TExaltationStorage::getUpgradeTiers(std::uint8_t Classification) const
{
    std::vector<std::uint8_t> Tiers;
    const auto Found = m_GoldCosts.find(Classification);
    if (Found == m_GoldCosts.end())
        return Tiers;
    for (const auto& [Tier, Cost] : Found->second)
        Tiers.push_back(Tier);
    if (!Tiers.empty())
        Tiers.push_back(static_cast<std::uint8_t>(Tiers.back() + 1));
    return Tiers;
}

std::vector<std::uint8_t> TExaltationStorage::getAllUpgradeTiers() const
{
    std::set<std::uint8_t> Union;
    for (std::uint8_t Classification : getUpgradeClassifications())
    {
        const std::vector<std::uint8_t> Tiers = getUpgradeTiers(Classification);
        Union.insert(Tiers.begin(), Tiers.end());
    }
    return {Union.begin(), Union.end()};
}

void TExaltationStorage::setFusionGroups(std::vector<TFusionGroup> Groups)
{
    if (Groups == m_FusionGroups)
        return;
    m_FusionGroups = std::move(Groups);
    emit fusionGroupsChanged();
}

const std::vector<TFusionGroup>& TExaltationStorage::getFusionGroups() const
{
    return m_FusionGroups;
}

void TExaltationStorage::setTransferGroups(std::vector<TTransferGroup> Groups)
{
    if (Groups == m_TransferGroups)
        return;
    m_TransferGroups = std::move(Groups);
    emit transferGroupsChanged();
}

const std::vector<TTransferGroup>& TExaltationStorage::getTransferGroups() const
{
    return m_TransferGroups;
}

void TExaltationStorage::setHistory(std::uint16_t CurrentPage, std::uint16_t PageCount,
                                    std::vector<THistoryEntry> Entries)
{
    if (CurrentPage == m_CurrentHistoryPage && PageCount == m_HistoryPageCount && Entries == m_HistoryEntries)
        return;
    m_CurrentHistoryPage = CurrentPage;
    m_HistoryPageCount = PageCount;
    m_HistoryEntries = std::move(Entries);
    emit historyChanged();
}

std::uint16_t TExaltationStorage::getCurrentHistoryPage() const
{
    return m_CurrentHistoryPage;
}

std::uint16_t TExaltationStorage::getHistoryPageCount() const
{
    return m_HistoryPageCount;
}

const std::vector<TExaltationStorage::THistoryEntry>& TExaltationStorage::getHistoryEntries() const
{
    return m_HistoryEntries;
}

void TExaltationStorage::resetDialogData()
{
    setFusionGroups({});
    setTransferGroups({});
    m_CurrentHistoryPage = 0;
    m_HistoryPageCount = 1;
    m_HistoryEntries.clear();
}

void TExaltationStorage::setDustBalance(std::uint8_t Dust)
{
    if (m_DustBalance == Dust)
        return;
    m_DustBalance = Dust;
    emit exaltedCurrencyBalanceChanged();
}

std::uint8_t TExaltationStorage::getDustBalance() const
{
    return m_DustBalance;
}

void TExaltationStorage::setSliverCount(std::uint16_t Slivers)
{
    if (m_SliverCount == Slivers)
        return;
    m_SliverCount = Slivers;
    emit exaltedCurrencyBalanceChanged();
}

std::uint16_t TExaltationStorage::getSliverCount() const
{
    return m_SliverCount;
}

void TExaltationStorage::setCoreCount(std::uint16_t Cores)
{
    if (m_CoreCount == Cores)
        return;
    m_CoreCount = Cores;
    emit exaltedCurrencyBalanceChanged();
}

std::uint16_t TExaltationStorage::getCoreCount() const
{
    return m_CoreCount;
}

} // namespace norva::exaltation

#include "moc_exaltationstorage.cpp"
