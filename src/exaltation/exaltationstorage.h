#pragma once

#include "exaltation/exaltationrecords.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace norva::exaltation
{

// What the client knows of the exaltation forge during one game session: its base values and gold
// costs, the groups and history page shown while the forge dialog is open, and the player's dust,
// slivers and exalted cores. The protocol handler writes it; the forge dialogs, the balance
// helper and the tier filters read it. GUI thread only.
class TExaltationStorage : public QObject
{
    Q_OBJECT

public:
    struct THistoryEntry
    {
        // Seconds since 1970-01-01 UTC, as the server sent them.
        std::uint32_t timestamp = 0;
        // The translated name of the action.
        QString action;
        // The server's description of the action.
        QString details;
        // The history list shows the action name of such an entry in colour.
        bool highlighted = false;

        friend bool operator==(const THistoryEntry& Left, const THistoryEntry& Right)
        {
            return Left.timestamp == Right.timestamp && Left.action == Right.action && Left.details == Right.details &&
                   Left.highlighted == Right.highlighted;
        }
        friend bool operator!=(const THistoryEntry& Left, const THistoryEntry& Right) { return !(Left == Right); }
    };

    // The chance in percent of losing the tier in a failed fusion without the improved option.
    static constexpr std::uint8_t BaseTierLossChance = 100;

    TExaltationStorage();
    ~TExaltationStorage() override;
    TExaltationStorage(const TExaltationStorage&) = delete;
    TExaltationStorage& operator=(const TExaltationStorage&) = delete;

    // Takes the ten values and merges the gold costs into the table, which is never cleared.
    // Always emits baseDataChanged.
    virtual void setBaseData(TBaseData Data);
    virtual std::uint8_t getDustPerSliver() const;
    virtual std::uint8_t getSliversPerDustConversion() const;
    virtual std::uint8_t getSliversPerCore() const;
    virtual std::uint8_t getDustLimitIncreaseBase() const;
    virtual void setCurrentDustLimit(std::uint8_t Limit);
    virtual std::uint8_t getCurrentDustLimit() const;
    virtual std::uint8_t getMaximumDustLimit() const;
    virtual std::uint8_t getFusionDustCost() const;
    virtual std::uint8_t getTransferDustCost() const;
    virtual std::uint8_t getFusionSuccessChance() const;
    virtual std::uint8_t getFusionSuccessChanceBonus() const;
    virtual std::uint8_t getBaseTierLossChance() const;
    virtual std::uint8_t getImprovedTierLossChance() const;
    // The gold of fusing an object of this classification and tier; 0 when the server sent no
    // cost for them, so that a reader never fails on a gap in the server's table.
    virtual std::uint64_t getFusionGoldCost(std::uint8_t Classification, std::uint8_t Tier) const;
    // The gold of transferring a tier: the fusion cost of the tier below (8-bit arithmetic), 0 when
    // missing.
    virtual std::uint64_t getTransferGoldCost(std::uint8_t Classification, std::uint8_t Tier) const;
    // The classifications the gold-cost table knows, ascending.
    virtual std::vector<std::uint8_t> getUpgradeClassifications() const;
    // Every tier an object of the classification can have: the tiers with a cost and the one above
    // the highest. Empty for an unknown classification.
    virtual std::vector<std::uint8_t> getUpgradeTiers(std::uint8_t Classification) const;
    // The union of the tiers of every classification, ascending.
    virtual std::vector<std::uint8_t> getAllUpgradeTiers() const;
    virtual void setFusionGroups(std::vector<TFusionGroup> Groups);
    virtual const std::vector<TFusionGroup>& getFusionGroups() const;
    virtual void setTransferGroups(std::vector<TTransferGroup> Groups);
    virtual const std::vector<TTransferGroup>& getTransferGroups() const;
    virtual void setHistory(std::uint16_t CurrentPage, std::uint16_t PageCount, std::vector<THistoryEntry> Entries);
    virtual std::uint16_t getCurrentHistoryPage() const;
    virtual std::uint16_t getHistoryPageCount() const;
    virtual const std::vector<THistoryEntry>& getHistoryEntries() const;
    // Empties the groups and the history when the forge dialog closes; the history's reset emits
    // nothing.
    virtual void resetDialogData();
    virtual void setDustBalance(std::uint8_t Dust);
    virtual std::uint8_t getDustBalance() const;
    virtual void setSliverCount(std::uint16_t Slivers);
    virtual std::uint16_t getSliverCount() const;
    virtual void setCoreCount(std::uint16_t Cores);
    virtual std::uint16_t getCoreCount() const;

signals:
    void baseDataChanged();
    void currentDustLimitChanged();
    void fusionGroupsChanged();
    void transferGroupsChanged();
    void exaltedCurrencyBalanceChanged();
    void historyChanged();

private:
    TBaseData m_BaseData;
    std::uint8_t m_CurrentDustLimit = 100;
    std::map<std::uint8_t, std::map<std::uint8_t, std::uint64_t>> m_GoldCosts;
    std::vector<TFusionGroup> m_FusionGroups;
    std::vector<TTransferGroup> m_TransferGroups;
    std::uint16_t m_CurrentHistoryPage = 0;
    std::uint16_t m_HistoryPageCount = 1;
    std::vector<THistoryEntry> m_HistoryEntries;
    std::uint8_t m_DustBalance = 0;
    std::uint16_t m_SliverCount = 0;
    std::uint16_t m_CoreCount = 0;
};

} // namespace norva::exaltation
