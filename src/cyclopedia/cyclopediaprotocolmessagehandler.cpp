#include "cyclopedia/cyclopediaprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "cyclopedia/analyserrecords.h"
#include "cyclopedia/characterinfomessageconversion.h"
#include "cyclopedia/cyclopediamapmessages.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/housemessages.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/monstercyclopediamessages.h"
#include "cyclopedia/partyhuntstorage.h"
#include "cyclopedia/progressstorage.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_house.pb.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"
#include "protocol/enumconverters.h"
#include "shared/clockservice.h"

#include <QUuid>

#include <QDateTime>

namespace norva::cyclopedia
{

namespace
{

namespace pbh = ::norva::protobuf::protocol;

std::string utf8Of(const QString& Text)
{
    return Text.toUtf8().toStdString();
}

pbh::GameclientMessageCyclopediaHouseAction houseAction(pbh::HOUSE_ACTION Action, THouseID HouseId)
{
    pbh::GameclientMessageCyclopediaHouseAction Message;
    Message.set_action(Action);
    Message.set_house_id(HouseId);
    return Message;
}

} // namespace

TCyclopediaProtocolMessageHandler::TCyclopediaProtocolMessageHandler(
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<::shared::IClockService> pClockService, std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<TMonsterRaceStorage> pMonsterRaceStorage,
    std::shared_ptr<TMonsterBonusEffectStorage> pMonsterBonusEffectStorage,
    std::shared_ptr<TCyclopediaMapStorage> pCyclopediaMapStorage,
    std::shared_ptr<TCharacterInfoStorage> pCharacterInfoStorage, std::shared_ptr<THousesStorage> pHousesStorage,
    std::shared_ptr<norva::appearances::TAppearancesManager> pAppearancesManager)
    : m_pFactory(std::move(pFactory))
    , m_pClockService(std::move(pClockService))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
    , m_pMonsterBonusEffectStorage(std::move(pMonsterBonusEffectStorage))
    , m_pCyclopediaMapStorage(std::move(pCyclopediaMapStorage))
    , m_pCharacterInfoStorage(std::move(pCharacterInfoStorage))
    , m_pHousesStorage(std::move(pHousesStorage))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
    if (m_pItemPriceStorage)
    {
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::requestMarketStatistics, this,
                &TCyclopediaProtocolMessageHandler::requestMarketStatistics);
    }
}

TCyclopediaProtocolMessageHandler::~TCyclopediaProtocolMessageHandler() = default;

void TCyclopediaProtocolMessageHandler::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticData)
{
    m_pMapStaticData = std::move(pStaticData);
}

void TCyclopediaProtocolMessageHandler::setDamageInputStorage(std::shared_ptr<TDamageInputStorage> pStorage)
{
    m_pDamageInputStorage = std::move(pStorage);
}

void TCyclopediaProtocolMessageHandler::setHuntingSessionStorage(std::shared_ptr<THuntingSessionStorage> pStorage)
{
    m_pHuntingSessionStorage = std::move(pStorage);
}

void TCyclopediaProtocolMessageHandler::setPartyHuntStorage(std::shared_ptr<TPartyHuntStorage> pStorage)
{
    m_pPartyHuntStorage = std::move(pStorage);
}

void TCyclopediaProtocolMessageHandler::setItemTrackingStorage(
    std::shared_ptr<TItemTrackingStorage> pItemTrackingStorage)
{
    m_pItemTrackingStorage = std::move(pItemTrackingStorage);
}

void TCyclopediaProtocolMessageHandler::setGainWasteStorage(std::shared_ptr<TGainWasteStorage> pGainWasteStorage)
{
    m_pGainWasteStorage = std::move(pGainWasteStorage);
}

void TCyclopediaProtocolMessageHandler::setImpactStorage(std::shared_ptr<TImpactStorage> pImpactStorage)
{
    m_pImpactStorage = std::move(pImpactStorage);
}

void TCyclopediaProtocolMessageHandler::setProgressStorage(std::shared_ptr<TProgressStorage> pProgressStorage)
{
    m_pProgressStorage = std::move(pProgressStorage);
}

void TCyclopediaProtocolMessageHandler::inspectObjectType(std::uint16_t AppearanceTypeId)
{
    pbh::GameclientMessageInspectObject Message;
    Message.set_location(pbh::LOCATION_IDENTIFIER_ITEMINFO);
    Message.mutable_object_identifier()->set_type_id(AppearanceTypeId);
    emit sendInspectObject(Message);
}

void TCyclopediaProtocolMessageHandler::requestMarketStatistics()
{
    emit sendMarketStatistics(pbh::GameclientMessageMarketStatistics());
}

void TCyclopediaProtocolMessageHandler::openMonsterCyclopedia()
{
    emit sendOpenMonsterCyclopedia(pbh::GameclientMessageOpenMonsterCyclopedia());
}

void TCyclopediaProtocolMessageHandler::openMonsterClassification(const QString& ClassificationName)
{
    pbh::GameclientMessageOpenMonsterCyclopediaMonsters Message;
    Message.set_search_type(pbh::MONSTER_SEARCH_CLASSIFICATION);
    Message.set_classification(utf8Of(ClassificationName));
    emit sendOpenMonsterCyclopediaMonsters(Message);
}

void TCyclopediaProtocolMessageHandler::openMonsterRaces(const std::vector<TMonsterRaceID>& RaceIds)
{
    pbh::GameclientMessageOpenMonsterCyclopediaMonsters Message;
    Message.set_search_type(pbh::MONSTER_SEARCH_RACEID);
    for (const TMonsterRaceID RaceId : RaceIds)
    {
        Message.add_race_ids(RaceId);
    }
    emit sendOpenMonsterCyclopediaMonsters(Message);
}

void TCyclopediaProtocolMessageHandler::openMonsterRace(TMonsterRaceID RaceId)
{
    pbh::GameclientMessageOpenMonsterCyclopediaRace Message;
    Message.set_race_id(RaceId);
    emit sendOpenMonsterCyclopediaRace(Message);
}

void TCyclopediaProtocolMessageHandler::unlockBonusEffect(std::uint8_t BonusEffectId)
{
    pbh::GameclientMessageMonsterBonusEffectAction Message;
    Message.set_bonus_effect_id(BonusEffectId);
    Message.set_bonus_effect_action(pbh::BONUS_EFFECT_ACTION_UNLOCK);
    emit sendMonsterBonusEffectAction(Message);
}

void TCyclopediaProtocolMessageHandler::assignBonusEffect(std::uint8_t BonusEffectId, TMonsterRaceID RaceId)
{
    pbh::GameclientMessageMonsterBonusEffectAction Message;
    Message.set_bonus_effect_id(BonusEffectId);
    Message.set_bonus_effect_action(pbh::BONUS_EFFECT_ACTION_ASSIGN);
    Message.set_race_id(RaceId);
    emit sendMonsterBonusEffectAction(Message);
}

void TCyclopediaProtocolMessageHandler::removeBonusEffect(std::uint8_t BonusEffectId)
{
    pbh::GameclientMessageMonsterBonusEffectAction Message;
    Message.set_bonus_effect_id(BonusEffectId);
    Message.set_bonus_effect_action(pbh::BONUS_EFFECT_ACTION_UNASSIGN);
    emit sendMonsterBonusEffectAction(Message);
}

void TCyclopediaProtocolMessageHandler::startExploringArea(std::uint16_t SubAreaId)
{
    pbh::GameclientMessageCyclopediaMapAction Message;
    Message.set_reset_viewpoints_area_id(SubAreaId);
    emit sendCyclopediaMapAction(Message);
}

void TCyclopediaProtocolMessageHandler::donateToArea(std::uint16_t AreaId, std::uint64_t Amount)
{
    pbh::GameclientMessageCyclopediaMapAction Message;
    Message.set_donation_area_id(AreaId);
    Message.set_donation_amount(Amount);
    emit sendCyclopediaMapAction(Message);
}

void TCyclopediaProtocolMessageHandler::openCharacterInfoPage(std::uint32_t CharacterId, int Category,
                                                              std::uint32_t EntriesPerPage, std::uint32_t Page)
{
    pbh::GameclientMessageOpenCyclopediaCharacterInfo Message;
    Message.set_character_id(CharacterId);
    Message.set_info_type(
        static_cast<pbh::CHARACTERINFO_DATA>(norva::protocol::convertCharacterInfoDataTypeToProtobuf(Category)));
    Message.set_entries_per_page(EntriesPerPage);
    Message.set_page(Page);
    emit sendOpenCyclopediaCharacterInfo(Message);
    // The category's first page comes with the category that completes it.
    constexpr int Recent = 1;
    constexpr int Completing = 10;
    if (Category == Recent)
    {
        openCharacterInfo(CharacterId, Completing);
    }
}

void TCyclopediaProtocolMessageHandler::openCharacterInfo(std::uint32_t CharacterId, int Category)
{
    pbh::GameclientMessageOpenCyclopediaCharacterInfo Message;
    Message.set_character_id(CharacterId);
    Message.set_info_type(
        static_cast<pbh::CHARACTERINFO_DATA>(norva::protocol::convertCharacterInfoDataTypeToProtobuf(Category)));
    emit sendOpenCyclopediaCharacterInfo(Message);
}

void TCyclopediaProtocolMessageHandler::requestHousesOfTown(const QString& TownName)
{
    pbh::GameclientMessageCyclopediaHouseAction Message;
    Message.set_action(pbh::HOUSE_ACTION_REQUESTHOUSEDATA);
    const bool OwnHouses = TownName.compare(qtTrId("houses_my_houses_town_name"), Qt::CaseInsensitive) == 0;
    Message.set_town_name(OwnHouses ? std::string() : utf8Of(TownName));
    emit sendCyclopediaHouseAction(Message);
}

void TCyclopediaProtocolMessageHandler::bidOnHouse(THouseID HouseId, std::uint64_t Amount)
{
    pbh::GameclientMessageCyclopediaHouseAction Message = houseAction(pbh::HOUSE_ACTION_BID, HouseId);
    Message.set_gold_amount(Amount);
    emit sendCyclopediaHouseAction(Message);
}

void TCyclopediaProtocolMessageHandler::moveOutOfHouse(THouseID HouseId, std::uint32_t Date)
{
    pbh::GameclientMessageCyclopediaHouseAction Message = houseAction(pbh::HOUSE_ACTION_MOVEOUT, HouseId);
    Message.set_date(Date);
    emit sendCyclopediaHouseAction(Message);
}

void TCyclopediaProtocolMessageHandler::transferHouse(THouseID HouseId, std::uint32_t Date,
                                                      const QString& CharacterName, std::uint64_t Price)
{
    pbh::GameclientMessageCyclopediaHouseAction Message = houseAction(pbh::HOUSE_ACTION_TRANSFER, HouseId);
    Message.set_date(Date);
    Message.set_new_owner(utf8Of(CharacterName));
    Message.set_gold_amount(Price);
    emit sendCyclopediaHouseAction(Message);
}

void TCyclopediaProtocolMessageHandler::cancelMoveOut(THouseID HouseId)
{
    emit sendCyclopediaHouseAction(houseAction(pbh::HOUSE_ACTION_CANCELMOVEOUT, HouseId));
}

void TCyclopediaProtocolMessageHandler::cancelHouseTransfer(THouseID HouseId)
{
    emit sendCyclopediaHouseAction(houseAction(pbh::HOUSE_ACTION_CANCELTRANSFER, HouseId));
}

void TCyclopediaProtocolMessageHandler::acceptHouseTransfer(THouseID HouseId)
{
    emit sendCyclopediaHouseAction(houseAction(pbh::HOUSE_ACTION_ACCEPTTRANSFER, HouseId));
}

void TCyclopediaProtocolMessageHandler::rejectHouseTransfer(THouseID HouseId)
{
    emit sendCyclopediaHouseAction(houseAction(pbh::HOUSE_ACTION_REJECTTRANSFER, HouseId));
}

void TCyclopediaProtocolMessageHandler::resetPartyHuntAnalyser()
{
    pbh::GameclientMessagePartyHuntAnalyser Message;
    Message.set_action(pbh::PARTY_HUNT_ACTION_RESET);
    emit sendPartyHuntAnalyser(Message);
}

void TCyclopediaProtocolMessageHandler::setPartyHuntLootType(int LootType)
{
    pbh::GameclientMessagePartyHuntAnalyser Message;
    Message.set_action(pbh::PARTY_HUNT_ACTION_SET_PRICE_MODE);
    Message.set_price_mode(LootType != 0 ? pbh::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES
                                         : pbh::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES);
    emit sendPartyHuntAnalyser(Message);
    if (LootType != 1 || !m_pAppearancesManager)
    {
        return;
    }
    std::vector<std::uint16_t> TypeIds;
    TypeIds.reserve(PartyHuntPricesPerMessage);
    for (const norva::appearances::TAppearanceType& Type : m_pAppearancesManager->getMarketAppearanceTypes())
    {
        TypeIds.push_back(Type.getId());
        if (TypeIds.size() >= PartyHuntPricesPerMessage)
        {
            sendPartyHuntLootPrices(TypeIds);
            TypeIds.clear();
        }
    }
    sendPartyHuntLootPrices(TypeIds);
}

void TCyclopediaProtocolMessageHandler::sendPartyHuntLootPrices(const std::vector<std::uint16_t>& AppearanceTypeIds)
{
    if (AppearanceTypeIds.empty())
    {
        return;
    }
    pbh::GameclientMessagePartyHuntAnalyser Message;
    Message.set_action(pbh::PARTY_HUNT_ACTION_UPDATE_PRICES);
    for (const std::uint16_t TypeId : AppearanceTypeIds)
    {
        pbh::PartyLootPrice* pPrice = Message.add_loot_prices();
        pPrice->set_type_id(TypeId);
        pPrice->set_price(m_pItemPriceStorage ? std::uint64_t(m_pItemPriceStorage->getLootValue(TypeId)) : 0);
    }
    emit sendPartyHuntAnalyser(Message);
}

void TCyclopediaProtocolMessageHandler::handleMarketStatisticsMessage(
    const pbh::GameserverMessageMarketStatistics& Message)
{
    if (!m_pItemPriceStorage)
    {
        return;
    }
    TItemPriceStorage::TMarketPrices Prices;
    for (const pbh::AverageMarketPrice& Entry : Message.prices())
    {
        // A price for a tier other than none is not the type's own.
        if (Entry.tier() == 0)
        {
            Prices[std::uint16_t(Entry.object_type_id())] = std::int64_t(Entry.average_price());
        }
    }
    m_pItemPriceStorage->setMarketPrices(Prices);
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMessage(
    const pbh::GameserverMessageMonsterCyclopedia& Message)
{
    applyMonsterCyclopediaMessage(Message, *m_pMonsterRaceStorage);
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMonstersMessage(
    const pbh::GameserverMessageMonsterCyclopediaMonsters& Message)
{
    applyMonsterCyclopediaMonstersMessage(Message, *m_pMonsterRaceStorage, *m_pFactory);
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaRaceMessage(
    const pbh::GameserverMessageMonsterCyclopediaRace& Message)
{
    applyMonsterCyclopediaRaceMessage(Message, *m_pMonsterRaceStorage, *m_pMonsterBonusEffectStorage, *m_pFactory);
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaNewDetailsMessage(
    const pbh::GameserverMessageMonsterCyclopediaNewDetails& Message)
{
    emit monsterCyclopediaNewDetailsForMonster(TMonsterRaceID(Message.race_id()));
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaBonusEffectsMessage(
    const pbh::GameserverMessageMonsterCyclopediaBonusEffects& Message)
{
    applyMonsterCyclopediaBonusEffectsMessage(Message, *m_pMonsterRaceStorage, *m_pMonsterBonusEffectStorage,
                                              *m_pFactory);
}

void TCyclopediaProtocolMessageHandler::handleResourceBalanceMessage(
    const pbh::GameserverMessageResourceBalance& Message)
{
    applyResourceBalanceMessage(Message, *m_pMonsterBonusEffectStorage);
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage(
    const pbh::GameserverMessageCyclopediaMapData& Message)
{
    applyCyclopediaMapDataMessage(Message, *m_pCyclopediaMapStorage);
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaCharacterInfoMessage(
    const pbh::GameserverMessageCyclopediaCharacterInfo& Message)
{
    applyCyclopediaCharacterInfoMessage(Message, *m_pCharacterInfoStorage,
                                        {m_pFactory, m_pItemPriceStorage, m_pClockService});
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaStaticHouseDataMessage(
    const pbh::GameserverMessageCyclopediaStaticHouseData& Message)
{
    applyCyclopediaStaticHouseDataMessage(Message, m_pHousesStorage, m_pMapStaticData.get());
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaCurrentHouseDataMessage(
    const pbh::GameserverMessageCyclopediaCurrentHouseData& Message)
{
    applyCyclopediaCurrentHouseDataMessage(Message, *m_pHousesStorage);
}

void TCyclopediaProtocolMessageHandler::handleLoginSuccessMessage(const pbh::GameserverMessageLoginSuccess& Message)
{
    applyLoginSuccessRentAdjustment(Message, *m_pHousesStorage);
}

void TCyclopediaProtocolMessageHandler::handleImpactTrackingMessage(const pbh::GameserverMessageImpactTracking& Message)
{
    switch (Message.impact_type())
    {
    case pbh::IMPACTMESSAGE_HEALING:
        if (m_pImpactStorage)
        {
            m_pImpactStorage->addHealing(Message.amount(), m_pClockService->elapsedMilliseconds());
        }
        return;
    case pbh::IMPACTMESSAGE_DAMAGE_DONE:
        if (m_pImpactStorage)
        {
            const int DamageType = norva::protocol::convertCombatType(static_cast<int>(Message.damage_type()));
            m_pImpactStorage->addDamage(Message.amount(), DamageType, m_pClockService->elapsedMilliseconds());
        }
        return;
    case pbh::IMPACTMESSAGE_DAMAGE_TAKEN:
        if (m_pDamageInputStorage)
        {
            const int DamageType = norva::protocol::convertCombatType(static_cast<int>(Message.damage_type()));
            m_pDamageInputStorage->addDamageTaken(Message.amount(), DamageType,
                                                  QString::fromStdString(Message.source_name()),
                                                  m_pClockService->elapsedMilliseconds());
        }
        return;
    default:
        // Other kinds are unknown and change nothing.
        return;
    }
}

void TCyclopediaProtocolMessageHandler::handleXpChangedMessage(const pbh::GameserverMessageXpChanged& Message)
{
    if (m_pProgressStorage)
    {
        m_pProgressStorage->onExperienceGained(Message.base_xp_gain(), Message.xp_gain(),
                                               m_pClockService->elapsedMilliseconds());
    }
}

void TCyclopediaProtocolMessageHandler::handleDeadMessage(const pbh::GameserverMessageDead&)
{
    emit requestCloseCyclopediaDialog();
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaHouseActionResulMessage(
    const pbh::GameserverMessageCyclopediaHouseActionResult& Message)
{
    // The action passes unconverted, so that one the client does not know still reaches the dialog.
    emit requestHouseActionResultDialog(Message.house_id(), static_cast<EHouseAction>(Message.action()),
                                        THouseActionErrorCode(Message.result()), Message.outbidden());
}

void TCyclopediaProtocolMessageHandler::handlePartyHuntAnalyserMessage(
    const pbh::GameserverMessagePartyHuntAnalyser& Message)
{
    if (!m_pPartyHuntStorage)
    {
        return;
    }
    const qint64 Now = QDateTime::currentSecsSinceEpoch();
    m_pPartyHuntStorage->setSessionStart(std::int32_t(Now - qint64(Message.session_seconds())));

    // Values other than the two valuations leave the flag as it is.
    switch (int(Message.loot_price_type()))
    {
    case pbh::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES:
        m_pPartyHuntStorage->setLootType(false);
        break;
    case pbh::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES:
        m_pPartyHuntStorage->setLootType(true);
        break;
    default:
        break;
    }

    m_pPartyHuntStorage->setPartyLeaderID(Message.leader_id());

    std::vector<TPartyMemberData> Members;
    Members.reserve(std::size_t(Message.member_stats_size()));
    for (const pbh::PartyMemberStats& Stats : Message.member_stats())
    {
        TPartyMemberData Member;
        Member.characterID = Stats.character_id();
        Member.isInParty = Stats.is_in_party();
        Member.gain = Stats.gain();
        Member.waste = Stats.waste();
        Member.damage = std::uint32_t(Stats.damage());
        Member.healing = std::uint32_t(Stats.healing());
        Members.push_back(std::move(Member));
    }
    TPartyHuntStorage::TMemberNames Names;
    for (const pbh::PartyMemberName& Name : Message.member_names())
    {
        Names.insert(Name.character_id(), QString::fromStdString(Name.name()));
    }
    m_pPartyHuntStorage->setPartyMembers(Members, Names);
}

void TCyclopediaProtocolMessageHandler::handleKillTrackingMessage(const pbh::GameserverMessageKillTracking& Message)
{
    const QString CreatureName = QString::fromStdString(Message.killed_creature().name());
    if (m_pItemTrackingStorage)
    {
        registerKillDrops(Message, CreatureName);
    }
    if (m_pHuntingSessionStorage)
    {
        m_pHuntingSessionStorage->addKilledMonster(CreatureName);
    }
}

void TCyclopediaProtocolMessageHandler::registerKillDrops(const pbh::GameserverMessageKillTracking& Message,
                                                          const QString& CreatureName)
{
    // The outfit shows the creature facing south.
    constexpr std::uint8_t FacingSouth = 2;
    const auto pOutfit = Message.killed_creature().has_outfit()
                             ? m_pFactory->createOutfitFromMessage(Message.killed_creature().outfit(), FacingSouth)
                             : nullptr;
    const ::shared::TMilliseconds Timestamp = m_pClockService->elapsedMilliseconds();
    const auto KillTime = std::int32_t(m_pClockService->currentDateTime().toMSecsSinceEpoch() / 1000);
    const QUuid KillId = QUuid::createUuid();
    std::vector<TLootedItemRecord> Drops;
    Drops.reserve(std::size_t(Message.loot_size()));
    for (const auto& Object : Message.loot())
    {
        const auto pObject = m_pFactory->createFromMessage(Object, {}, {Timestamp, 0});
        Drops.emplace_back(KillTime, CreatureName, KillId, pObject, Timestamp, pOutfit);
    }
    m_pItemTrackingStorage->onItemsDropped(Drops);
}

void TCyclopediaProtocolMessageHandler::handleItemLootedMessage(const pbh::GameserverMessageItemLooted& Message)
{
    if (!m_pGainWasteStorage)
    {
        return;
    }
    const auto pObject =
        m_pFactory->createFromMessage(Message.object(), {}, {m_pClockService->elapsedMilliseconds(), 0});
    m_pGainWasteStorage->addLootedItem(TGainWasteItemRecord(QString::fromStdString(Message.text()), pObject));
}

void TCyclopediaProtocolMessageHandler::handleItemWastedMessage(const pbh::GameserverMessageItemWasted& Message)
{
    if (!m_pGainWasteStorage)
    {
        return;
    }
    // Only object type ids fit; a larger id names no object.
    if (Message.object_type_id() > 0xFFFF)
    {
        return;
    }
    const auto TypeId = std::uint16_t(Message.object_type_id());
    const auto Creation = norva::appearances::TAppearanceInstanceCreation{m_pClockService->elapsedMilliseconds(), 0};
    const bool Cumulative =
        m_pFactory->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, TypeId).isCumulative();
    const auto pObject = Cumulative ? m_pFactory->createCumulativeObject(TypeId, 1, Creation)
                                    : m_pFactory->createObject(TypeId, {}, Creation);
    m_pGainWasteStorage->addWastedItem(TGainWasteItemRecord(QString(), pObject));
}

} // namespace norva::cyclopedia

#include "moc_cyclopediaprotocolmessagehandler.cpp"
