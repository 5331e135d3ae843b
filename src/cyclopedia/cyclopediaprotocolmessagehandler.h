#pragma once

#include "cyclopedia/houseaction.h"
#include "cyclopedia/monsterrace.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared
{
class IClockService;
}

namespace norva::appearances
{
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace norva::appearances

namespace norva::protobuf::protocol
{
class GameclientMessageInspectObject;
class GameclientMessageMarketStatistics;
class GameclientMessageOpenMonsterCyclopedia;
class GameclientMessageOpenMonsterCyclopediaMonsters;
class GameclientMessageOpenMonsterCyclopediaRace;
class GameclientMessageMonsterBonusEffectAction;
class GameclientMessageCyclopediaMapAction;
class GameclientMessageOpenCyclopediaCharacterInfo;
class GameclientMessageCyclopediaHouseAction;
class GameclientMessagePartyHuntAnalyser;
class GameserverMessageKillTracking;
class GameserverMessageImpactTracking;
class GameserverMessageMarketStatistics;
class GameserverMessageItemWasted;
class GameserverMessageItemLooted;
class GameserverMessageMonsterCyclopedia;
class GameserverMessageMonsterCyclopediaMonsters;
class GameserverMessageMonsterCyclopediaRace;
class GameserverMessageMonsterCyclopediaNewDetails;
class GameserverMessageMonsterCyclopediaBonusEffects;
class GameserverMessageResourceBalance;
class GameserverMessageCyclopediaMapData;
class GameserverMessageCyclopediaCharacterInfo;
class GameserverMessageDead;
class GameserverMessageCyclopediaStaticHouseData;
class GameserverMessageCyclopediaCurrentHouseData;
class GameserverMessageCyclopediaHouseActionResult;
class GameserverMessageLoginSuccess;
class GameserverMessagePartyHuntAnalyser;
class GameserverMessageXpChanged;
} // namespace norva::protobuf::protocol

namespace norva::cyclopedia
{

class TCharacterInfoStorage;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TDamageInputStorage;
class THuntingSessionStorage;
class TPartyHuntStorage;
class TGainWasteStorage;
class THousesStorage;
class TItemTrackingStorage;
class TImpactStorage;
class TItemPriceStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TProgressStorage;

// The game session's speaker of the cyclopedia protocol. Its slots take the cyclopedia's server
// messages from the message queue (every session connects them) and hand their contents to the
// session's storages; its requests build one client message each and emit it through the send
// signal named after it (only a live session connects those to the queue, so in a replay they go
// nowhere). It keeps no state between messages. GUI thread only.
class TCyclopediaProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The item price storage may be empty (no market prices are asked for or stored, party-hunt
    // prices are 0); the other parts are required. The price storage's requestMarketStatistics
    // asks the server for the market statistics.
    TCyclopediaProtocolMessageHandler(std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
                                      std::shared_ptr<::shared::IClockService> pClockService,
                                      std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
                                      std::shared_ptr<TMonsterRaceStorage> pMonsterRaceStorage,
                                      std::shared_ptr<TMonsterBonusEffectStorage> pMonsterBonusEffectStorage,
                                      std::shared_ptr<TCyclopediaMapStorage> pCyclopediaMapStorage,
                                      std::shared_ptr<TCharacterInfoStorage> pCharacterInfoStorage,
                                      std::shared_ptr<THousesStorage> pHousesStorage,
                                      std::shared_ptr<norva::appearances::TAppearancesManager> pAppearancesManager);
    ~TCyclopediaProtocolMessageHandler() override;

    // Replaces the map static data whose house markers follow the static house data.
    void setCyclopediaMapStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticData);
    const std::shared_ptr<TCyclopediaMapStaticDataStorage>& getCyclopediaMapStaticDataStorage() const
    {
        return m_pMapStaticData;
    }
    // The analysers' storages that the tracking messages feed; a message whose storage is not set
    // changes nothing.
    void setItemTrackingStorage(std::shared_ptr<TItemTrackingStorage> pItemTrackingStorage);
    void setGainWasteStorage(std::shared_ptr<TGainWasteStorage> pGainWasteStorage);
    void setImpactStorage(std::shared_ptr<TImpactStorage> pImpactStorage);
    void setDamageInputStorage(std::shared_ptr<TDamageInputStorage> pStorage);
    void setHuntingSessionStorage(std::shared_ptr<THuntingSessionStorage> pStorage);
    void setPartyHuntStorage(std::shared_ptr<TPartyHuntStorage> pStorage);
    void setProgressStorage(std::shared_ptr<TProgressStorage> pProgressStorage);

    // The requests, one client message each.
    void inspectObjectType(std::uint16_t AppearanceTypeId);
    void requestMarketStatistics();
    void openMonsterCyclopedia();
    void openMonsterClassification(const QString& ClassificationName);
    void openMonsterRaces(const std::vector<TMonsterRaceID>& RaceIds);
    void openMonsterRace(TMonsterRaceID RaceId);
    void unlockBonusEffect(std::uint8_t BonusEffectId);
    void assignBonusEffect(std::uint8_t BonusEffectId, TMonsterRaceID RaceId);
    void removeBonusEffect(std::uint8_t BonusEffectId);
    // The map tab's confirmed start of exploring a sub-area.
    void startExploringArea(std::uint16_t SubAreaId);
    void donateToArea(std::uint16_t AreaId, std::uint64_t Amount);
    // Category 1 is followed at once by category 10 of the same character. A category outside
    // 0 to 11 throws std::runtime_error "unhandled enum value" and sends nothing.
    void openCharacterInfoPage(std::uint32_t CharacterId, int Category, std::uint32_t EntriesPerPage,
                               std::uint32_t Page);
    void openCharacterInfo(std::uint32_t CharacterId, int Category);
    // The translated own-houses pseudo-town (any case) asks with an empty town name.
    void requestHousesOfTown(const QString& TownName);
    void bidOnHouse(THouseID HouseId, std::uint64_t Amount);
    void moveOutOfHouse(THouseID HouseId, std::uint32_t Date);
    void transferHouse(THouseID HouseId, std::uint32_t Date, const QString& CharacterName, std::uint64_t Price);
    void cancelMoveOut(THouseID HouseId);
    void cancelHouseTransfer(THouseID HouseId);
    void acceptHouseTransfer(THouseID HouseId);
    void rejectHouseTransfer(THouseID HouseId);
    void resetPartyHuntAnalyser();
    // Loot type 1 (market prices) uploads the prices of every market object type after it.
    void setPartyHuntLootType(int LootType);
    // The price storage's loot value of each type, in the given order; nothing for no types.
    void sendPartyHuntLootPrices(const std::vector<std::uint16_t>& AppearanceTypeIds);

    // Party-hunt prices go out in messages of at most this many entries.
    static constexpr std::size_t PartyHuntPricesPerMessage = 400;

signals:
    void sendInspectObject(const norva::protobuf::protocol::GameclientMessageInspectObject& Message);
    void sendMarketStatistics(const norva::protobuf::protocol::GameclientMessageMarketStatistics& Message);
    void sendOpenMonsterCyclopedia(const norva::protobuf::protocol::GameclientMessageOpenMonsterCyclopedia& Message);
    void sendOpenMonsterCyclopediaMonsters(
        const norva::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters& Message);
    void
    sendOpenMonsterCyclopediaRace(const norva::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaRace& Message);
    void
    sendMonsterBonusEffectAction(const norva::protobuf::protocol::GameclientMessageMonsterBonusEffectAction& Message);
    void sendCyclopediaMapAction(const norva::protobuf::protocol::GameclientMessageCyclopediaMapAction& Message);
    void sendOpenCyclopediaCharacterInfo(
        const norva::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& Message);
    void sendCyclopediaHouseAction(const norva::protobuf::protocol::GameclientMessageCyclopediaHouseAction& Message);
    void sendPartyHuntAnalyser(const norva::protobuf::protocol::GameclientMessagePartyHuntAnalyser& Message);
    void monsterCyclopediaNewDetailsForMonster(norva::cyclopedia::TMonsterRaceID RaceId);
    void requestCloseCyclopediaDialog();
    void requestHouseActionResultDialog(norva::cyclopedia::THouseID HouseId, norva::cyclopedia::EHouseAction Action,
                                        norva::cyclopedia::THouseActionErrorCode ErrorCode, bool HasBeenOutbidden);

public slots:
    void handleMarketStatisticsMessage(const norva::protobuf::protocol::GameserverMessageMarketStatistics& Message);
    void handleMonsterCyclopediaMessage(const norva::protobuf::protocol::GameserverMessageMonsterCyclopedia& Message);
    void handleMonsterCyclopediaMonstersMessage(
        const norva::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters& Message);
    void handleMonsterCyclopediaRaceMessage(
        const norva::protobuf::protocol::GameserverMessageMonsterCyclopediaRace& Message);
    void handleMonsterCyclopediaNewDetailsMessage(
        const norva::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails& Message);
    void handleMonsterCyclopediaBonusEffectsMessage(
        const norva::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects& Message);
    void handleResourceBalanceMessage(const norva::protobuf::protocol::GameserverMessageResourceBalance& Message);
    void handleCyclopediaMapMessage(const norva::protobuf::protocol::GameserverMessageCyclopediaMapData& Message);
    void handleCyclopediaCharacterInfoMessage(
        const norva::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& Message);
    void handleDeadMessage(const norva::protobuf::protocol::GameserverMessageDead& Message);
    void handleCyclopediaStaticHouseDataMessage(
        const norva::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData& Message);
    void handleCyclopediaCurrentHouseDataMessage(
        const norva::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData& Message);
    void handleCyclopediaHouseActionResulMessage(
        const norva::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult& Message);
    void handleLoginSuccessMessage(const norva::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    // The party hunt's start (on the wall clock, as the widget's elapsed time is), loot type,
    // leader and members into the party hunt storage.
    void handlePartyHuntAnalyserMessage(const norva::protobuf::protocol::GameserverMessagePartyHuntAnalyser& Message);
    // The kill's drops to the item tracking, stamped with the session clock, and the creature to
    // the hunting session's killed monsters.
    void handleKillTrackingMessage(const norva::protobuf::protocol::GameserverMessageKillTracking& Message);
    void handleItemLootedMessage(const norva::protobuf::protocol::GameserverMessageItemLooted& Message);
    // A cumulative type is recorded as one object, any other as a plain object.
    void handleItemWastedMessage(const norva::protobuf::protocol::GameserverMessageItemWasted& Message);
    // Healing (kind 0) and damage dealt (kind 1) into the impact storage, damage taken (kind 2) into
    // the damage input storage, on the session clock; an element outside 0 to 10 throws
    // std::runtime_error "unhandled enum value".
    void handleImpactTrackingMessage(const norva::protobuf::protocol::GameserverMessageImpactTracking& Message);
    void handleXpChangedMessage(const norva::protobuf::protocol::GameserverMessageXpChanged& Message);

private:
    // The kill's objects as looted-item records to the item tracking storage.
    void registerKillDrops(const norva::protobuf::protocol::GameserverMessageKillTracking& Message,
                           const QString& CreatureName);

    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TMonsterBonusEffectStorage> m_pMonsterBonusEffectStorage;
    std::shared_ptr<TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::shared_ptr<TCharacterInfoStorage> m_pCharacterInfoStorage;
    std::shared_ptr<THousesStorage> m_pHousesStorage;
    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<TDamageInputStorage> m_pDamageInputStorage;
    std::shared_ptr<THuntingSessionStorage> m_pHuntingSessionStorage;
    std::shared_ptr<TPartyHuntStorage> m_pPartyHuntStorage;
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pMapStaticData;
    std::shared_ptr<TItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<TGainWasteStorage> m_pGainWasteStorage;
    std::shared_ptr<TImpactStorage> m_pImpactStorage;
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
};

} // namespace norva::cyclopedia
