#include "cyclopedia/characterinfostorage.h"

#include "cyclopedia/accountinfosstorage.h"
#include "cyclopedia/achievementstorage.h"
#include "cyclopedia/charactertitlesinfostorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"
#include "cyclopedia/outfitsmountssummonskinsstorage.h"
#include "cyclopedia/staticachievementstorage.h"
#include "cyclopedia/storepurchasesstorage.h"
#include "protobuf/protocol/characterinforecords.pb.h"

namespace norva::cyclopedia
{

TCharacterInfoStorage::TCharacterInfoStorage()
    : m_pAchievements(std::make_shared<TAchievementStorage>(std::make_shared<TStaticAchievementStorage>()))
{
    qRegisterMetaType<norva::cyclopedia::ECharacterInfoDataType>();
    qRegisterMetaType<norva::cyclopedia::ECharacterInfoErrorType>();
}

TCharacterInfoStorage::~TCharacterInfoStorage() = default;

bool TCharacterInfoStorage::hasDataForCategory(ECharacterInfoDataType DataType) const
{
    switch (DataType)
    {
    case ECharacterInfoDataType::BaseInformation:
        return m_BaseInformation.has_value();
    case ECharacterInfoDataType::GeneralStats:
        return m_pGeneralStatistics != nullptr;
    case ECharacterInfoDataType::CombatStats:
        return m_pCombatStatistics != nullptr;
    case ECharacterInfoDataType::RecentDeaths:
        return m_RecentDeaths.has_value();
    case ECharacterInfoDataType::RecentPvpKills:
        return m_RecentPvpKills.has_value();
    case ECharacterInfoDataType::Achievements:
        return m_pAchievements->isReceived();
    case ECharacterInfoDataType::ItemSummary:
        return m_ItemSummary.has_value();
    case ECharacterInfoDataType::OutfitsMountsSummonSkins:
        return m_pOutfitsMountsSummonSkins != nullptr;
    case ECharacterInfoDataType::StorePurchases:
        return m_pStorePurchases != nullptr;
    case ECharacterInfoDataType::Inspection:
        return m_Inspection.has_value();
    case ECharacterInfoDataType::Titles:
        return m_pTitles != nullptr;
    case ECharacterInfoDataType::AccountInfos:
    default:
        return false;
    }
}

void TCharacterInfoStorage::clearCategory(ECharacterInfoDataType DataType)
{
    switch (DataType)
    {
    case ECharacterInfoDataType::BaseInformation:
        m_BaseInformation.reset();
        break;
    case ECharacterInfoDataType::GeneralStats:
        m_pGeneralStatistics.reset();
        break;
    case ECharacterInfoDataType::CombatStats:
        m_pCombatStatistics.reset();
        break;
    case ECharacterInfoDataType::RecentDeaths:
        m_RecentDeaths.reset();
        break;
    case ECharacterInfoDataType::RecentPvpKills:
        m_RecentPvpKills.reset();
        break;
    case ECharacterInfoDataType::Achievements:
        m_pAchievements->clear();
        break;
    case ECharacterInfoDataType::ItemSummary:
        m_ItemSummary.reset();
        break;
    case ECharacterInfoDataType::OutfitsMountsSummonSkins:
        m_pOutfitsMountsSummonSkins.reset();
        break;
    case ECharacterInfoDataType::StorePurchases:
        m_pStorePurchases.reset();
        break;
    case ECharacterInfoDataType::Inspection:
        m_Inspection.reset();
        break;
    default:
        // The account information and the titles are replaced only by new ones.
        break;
    }
}

void TCharacterInfoStorage::reset()
{
    m_BaseInformation.reset();
    m_pAchievements->clear();
    m_pGeneralStatistics.reset();
    m_pCombatStatistics.reset();
    m_pStorePurchases.reset();
    m_pOutfitsMountsSummonSkins.reset();
    m_RecentDeaths.reset();
    m_RecentPvpKills.reset();
    m_ItemSummary.reset();
    m_Inspection.reset();
    m_pTitles.reset();
    m_DeathsCurrentPage = 1;
    m_DeathsPageCount = 1;
    m_KillsCurrentPage = 1;
    m_KillsPageCount = 1;
}

void TCharacterInfoStorage::setBaseInformation(TCharacterBaseInformation Information)
{
    m_BaseInformation = std::move(Information);
}

void TCharacterInfoStorage::setGeneralStatistics(
    const norva::protobuf::protocol::CharacterInfoGeneralStatistics& Message)
{
    m_pGeneralStatistics = std::make_shared<TGeneralPlayerStatisticsProvider>(Message);
}

void TCharacterInfoStorage::setCombatStatistics(const norva::protobuf::protocol::CharacterInfoCombatStatistics& Message)
{
    m_pCombatStatistics = std::make_shared<TCombatPlayerStatisticsProvider>(Message);
}

void TCharacterInfoStorage::setRecentDeaths(std::vector<TCharacterDeath> Deaths, int32_t CurrentPage, int32_t PageCount)
{
    m_RecentDeaths = std::move(Deaths);
    m_DeathsCurrentPage = CurrentPage;
    m_DeathsPageCount = PageCount;
}

void TCharacterInfoStorage::setRecentPvpKills(std::vector<TCharacterKill> Kills, int32_t CurrentPage, int32_t PageCount)
{
    m_RecentPvpKills = std::move(Kills);
    m_KillsCurrentPage = CurrentPage;
    m_KillsPageCount = PageCount;
}

void TCharacterInfoStorage::setItemSummary(std::vector<TItemInformation> Items)
{
    m_ItemSummary = std::move(Items);
}

void TCharacterInfoStorage::setInspection(std::vector<norva::contracts::TInspectObjectData> Objects)
{
    m_Inspection = std::move(Objects);
}

void TCharacterInfoStorage::setOutfitsMountsSummonSkins(
    const norva::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins& Message)
{
    m_pOutfitsMountsSummonSkins =
        std::make_shared<TOutfitsMountsSummonSkinsStorage>(TOutfitsMountsSummonSkinsStorage::fromMessage(Message));
}

void TCharacterInfoStorage::setStorePurchases(const norva::protobuf::protocol::CharacterInfoStorePurchases& Message)
{
    m_pStorePurchases = std::make_shared<TStorePurchasesStorage>(TStorePurchasesStorage::fromMessage(Message));
}

void TCharacterInfoStorage::setAccountInfos(const norva::protobuf::protocol::CharacterInfoAccountInfos& Message)
{
    m_pAccountInfos = std::make_shared<TAccountInfosStorage>(TAccountInfosStorage::fromMessage(Message));
    emit infoUpdated(ECharacterInfoDataType::GeneralStats);
}

void TCharacterInfoStorage::setTitles(const norva::protobuf::protocol::CharacterInfoTitles& Message)
{
    m_pTitles = std::make_shared<TCharacterTitlesInfoStorage>(TCharacterTitlesInfoStorage::fromMessage(Message));
}

} // namespace norva::cyclopedia

#include "moc_characterinfostorage.cpp"
