#pragma once

#include "contracts/types/inspectobjectdata.h"
#include "cyclopedia/characterinfodatatype.h"
#include "cyclopedia/characterinforecords.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace norva::protobuf::protocol
{
class CharacterInfoAccountInfos;
class CharacterInfoCombatStatistics;
class CharacterInfoGeneralStatistics;
class CharacterInfoOutfitsMountsSummonSkins;
class CharacterInfoStorePurchases;
class CharacterInfoTitles;
} // namespace norva::protobuf::protocol

namespace norva::cyclopedia
{

class TAchievementStorage;
class TCombatPlayerStatisticsProvider;
class TGeneralPlayerStatisticsProvider;
struct TAccountInfosStorage;
struct TCharacterTitlesInfoStorage;
struct TOutfitsMountsSummonSkinsStorage;
struct TStorePurchasesStorage;

// The information the server sent for the character the cyclopedia's character pages show, one
// category at a time. Each category is absent until received; a received empty list is present.
// The statistics providers and sub-storages are shared with the objects that display them, so a
// replaced category stays valid for a display that still holds it. The account information
// survives reset and clearCategory: only a new one replaces it. GUI thread only.
class TCharacterInfoStorage : public QObject
{
    Q_OBJECT

public:
    TCharacterInfoStorage();
    ~TCharacterInfoStorage() override;

    // Achievements by their received flag; account information and unknown categories: false.
    bool hasDataForCategory(ECharacterInfoDataType DataType) const;
    // Drops one category; the page values stay; account information and titles stay too.
    void clearCategory(ECharacterInfoDataType DataType);
    // Drops every category but the account information and sets the page values to 1.
    void reset();

    void setBaseInformation(TCharacterBaseInformation Information);
    void setGeneralStatistics(const norva::protobuf::protocol::CharacterInfoGeneralStatistics& Message);
    void setCombatStatistics(const norva::protobuf::protocol::CharacterInfoCombatStatistics& Message);
    void setRecentDeaths(std::vector<TCharacterDeath> Deaths, int32_t CurrentPage, int32_t PageCount);
    void setRecentPvpKills(std::vector<TCharacterKill> Kills, int32_t CurrentPage, int32_t PageCount);
    void setItemSummary(std::vector<TItemInformation> Items);
    void setInspection(std::vector<norva::contracts::TInspectObjectData> Objects);
    // Throws std::runtime_error "unhandled enum value" for an unknown source; the previous
    // outfits stay then.
    void setOutfitsMountsSummonSkins(const norva::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins& Message);
    void setStorePurchases(const norva::protobuf::protocol::CharacterInfoStorePurchases& Message);
    // Emits infoUpdated with GeneralStats: the general statistics page shows the account.
    void setAccountInfos(const norva::protobuf::protocol::CharacterInfoAccountInfos& Message);
    void setTitles(const norva::protobuf::protocol::CharacterInfoTitles& Message);

    const std::shared_ptr<TAchievementStorage>& achievements() const { return m_pAchievements; }
    const std::optional<TCharacterBaseInformation>& getBaseInformation() const { return m_BaseInformation; }
    const std::shared_ptr<const TGeneralPlayerStatisticsProvider>& getGeneralStatistics() const
    {
        return m_pGeneralStatistics;
    }
    const std::shared_ptr<const TCombatPlayerStatisticsProvider>& getCombatStatistics() const
    {
        return m_pCombatStatistics;
    }
    const std::shared_ptr<const TStorePurchasesStorage>& getStorePurchases() const { return m_pStorePurchases; }
    const std::shared_ptr<const TOutfitsMountsSummonSkinsStorage>& getOutfitsMountsSummonSkins() const
    {
        return m_pOutfitsMountsSummonSkins;
    }
    const std::optional<std::vector<TCharacterDeath>>& getRecentDeaths() const { return m_RecentDeaths; }
    const std::optional<std::vector<TCharacterKill>>& getRecentPvpKills() const { return m_RecentPvpKills; }
    const std::optional<std::vector<TItemInformation>>& getItemSummary() const { return m_ItemSummary; }
    const std::optional<std::vector<norva::contracts::TInspectObjectData>>& getInspection() const
    {
        return m_Inspection;
    }
    const std::shared_ptr<const TAccountInfosStorage>& getAccountInfos() const { return m_pAccountInfos; }
    const std::shared_ptr<const TCharacterTitlesInfoStorage>& getTitles() const { return m_pTitles; }
    int32_t getDeathsCurrentPage() const { return m_DeathsCurrentPage; }
    int32_t getDeathsPageCount() const { return m_DeathsPageCount; }
    int32_t getKillsCurrentPage() const { return m_KillsCurrentPage; }
    int32_t getKillsPageCount() const { return m_KillsPageCount; }

signals:
    // A category was replaced.
    void infoUpdated(norva::cyclopedia::ECharacterInfoDataType DataType);
    // The server answered a request with an error; the storage did not change.
    void errorReceived(norva::cyclopedia::ECharacterInfoDataType DataType,
                       norva::cyclopedia::ECharacterInfoErrorType Error);

private:
    std::optional<TCharacterBaseInformation> m_BaseInformation;
    std::shared_ptr<TAchievementStorage> m_pAchievements;
    std::shared_ptr<const TGeneralPlayerStatisticsProvider> m_pGeneralStatistics;
    std::shared_ptr<const TCombatPlayerStatisticsProvider> m_pCombatStatistics;
    std::shared_ptr<const TStorePurchasesStorage> m_pStorePurchases;
    std::shared_ptr<const TOutfitsMountsSummonSkinsStorage> m_pOutfitsMountsSummonSkins;
    std::optional<std::vector<TCharacterDeath>> m_RecentDeaths;
    std::optional<std::vector<TCharacterKill>> m_RecentPvpKills;
    std::optional<std::vector<TItemInformation>> m_ItemSummary;
    std::optional<std::vector<norva::contracts::TInspectObjectData>> m_Inspection;
    std::shared_ptr<const TAccountInfosStorage> m_pAccountInfos;
    std::shared_ptr<const TCharacterTitlesInfoStorage> m_pTitles;
    int32_t m_DeathsCurrentPage = 1;
    int32_t m_DeathsPageCount = 1;
    int32_t m_KillsCurrentPage = 1;
    int32_t m_KillsPageCount = 1;
};

} // namespace norva::cyclopedia
