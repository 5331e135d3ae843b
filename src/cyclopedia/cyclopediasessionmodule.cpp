#include "cyclopedia/cyclopediasessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "chat/chatchannelstorage.h"
#include "chat/text/textstorage.h"
#include "config/clientoptions.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/protocol/containerprotocolmessagehandler.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/premiumtimestorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/nextframeupdater.h"

namespace norva::cyclopedia
{

namespace
{

using Queue = norva::protocol::TProtocolMessageQueue;
using Handler = TCyclopediaProtocolMessageHandler;

void connectCyclopediaMessages(Queue* pQueue, Handler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &Queue::receivedMarketStatisticsMessage, pHandler,
                         &Handler::handleMarketStatisticsMessage, "MarketStatistics");
    connectServerMessage(pQueue, &Queue::receivedMonsterCyclopediaMessage, pHandler,
                         &Handler::handleMonsterCyclopediaMessage, "MonsterCyclopedia");
    connectServerMessage(pQueue, &Queue::receivedMonsterCyclopediaMonstersMessage, pHandler,
                         &Handler::handleMonsterCyclopediaMonstersMessage, "MonsterCyclopediaMonsters");
    connectServerMessage(pQueue, &Queue::receivedMonsterCyclopediaRaceMessage, pHandler,
                         &Handler::handleMonsterCyclopediaRaceMessage, "MonsterCyclopediaRace");
    connectServerMessage(pQueue, &Queue::receivedMonsterCyclopediaNewDetailsMessage, pHandler,
                         &Handler::handleMonsterCyclopediaNewDetailsMessage, "MonsterCyclopediaNewDetails");
    connectServerMessage(pQueue, &Queue::receivedMonsterCyclopediaBonusEffectsMessage, pHandler,
                         &Handler::handleMonsterCyclopediaBonusEffectsMessage, "MonsterCyclopediaBonusEffects");
    connectServerMessage(pQueue, &Queue::receivedResourceBalanceMessage, pHandler,
                         &Handler::handleResourceBalanceMessage, "ResourceBalance");
    connectServerMessage(pQueue, &Queue::receivedCyclopediaMapDataMessage, pHandler,
                         &Handler::handleCyclopediaMapMessage, "CyclopediaMapData");
    connectServerMessage(pQueue, &Queue::receivedCyclopediaCharacterInfoMessage, pHandler,
                         &Handler::handleCyclopediaCharacterInfoMessage, "CyclopediaCharacterInfo");
    connectServerMessage(pQueue, &Queue::receivedDeadMessage, pHandler, &Handler::handleDeadMessage, "Dead");
    connectServerMessage(pQueue, &Queue::receivedCyclopediaStaticHouseDataMessage, pHandler,
                         &Handler::handleCyclopediaStaticHouseDataMessage, "CyclopediaStaticHouseData");
    connectServerMessage(pQueue, &Queue::receivedCyclopediaCurrentHouseDataMessage, pHandler,
                         &Handler::handleCyclopediaCurrentHouseDataMessage, "CyclopediaCurrentHouseData");
    connectServerMessage(pQueue, &Queue::receivedCyclopediaHouseActionResultMessage, pHandler,
                         &Handler::handleCyclopediaHouseActionResulMessage, "CyclopediaHouseActionResult");
    connectServerMessage(pQueue, &Queue::receivedLoginSuccessMessage, pHandler, &Handler::handleLoginSuccessMessage,
                         "LoginSuccess");
    connectServerMessage(pQueue, &Queue::receivedPartyHuntAnalyserMessage, pHandler,
                         &Handler::handlePartyHuntAnalyserMessage, "PartyHuntAnalyser");
    connectServerMessage(pQueue, &Queue::receivedKillTrackingMessage, pHandler, &Handler::handleKillTrackingMessage,
                         "KillTracking");
    connectServerMessage(pQueue, &Queue::receivedItemLootedMessage, pHandler, &Handler::handleItemLootedMessage,
                         "ItemLooted");
    connectServerMessage(pQueue, &Queue::receivedItemWastedMessage, pHandler, &Handler::handleItemWastedMessage,
                         "ItemWasted");
    connectServerMessage(pQueue, &Queue::receivedImpactTrackingMessage, pHandler, &Handler::handleImpactTrackingMessage,
                         "ImpactTracking");
    connectServerMessage(pQueue, &Queue::receivedXpChangedMessage, pHandler, &Handler::handleXpChangedMessage,
                         "XpChanged");
}

void connectCyclopediaSends(Queue* pQueue, Handler* pHandler)
{
    QObject::connect(pHandler, &Handler::sendInspectObject, pQueue, &Queue::sendInspectObject);
    QObject::connect(pHandler, &Handler::sendMarketStatistics, pQueue, &Queue::sendMarketStatistics);
    QObject::connect(pHandler, &Handler::sendOpenMonsterCyclopedia, pQueue, &Queue::sendOpenMonsterCyclopedia);
    QObject::connect(pHandler, &Handler::sendOpenMonsterCyclopediaMonsters, pQueue,
                     &Queue::sendOpenMonsterCyclopediaMonsters);
    QObject::connect(pHandler, &Handler::sendOpenMonsterCyclopediaRace, pQueue, &Queue::sendOpenMonsterCyclopediaRace);
    QObject::connect(pHandler, &Handler::sendMonsterBonusEffectAction, pQueue, &Queue::sendMonsterBonusEffectAction);
    QObject::connect(pHandler, &Handler::sendCyclopediaMapAction, pQueue, &Queue::sendCyclopediaMapAction);
    QObject::connect(pHandler, &Handler::sendOpenCyclopediaCharacterInfo, pQueue,
                     &Queue::sendOpenCyclopediaCharacterInfo);
    QObject::connect(pHandler, &Handler::sendCyclopediaHouseAction, pQueue, &Queue::sendCyclopediaHouseAction);
    QObject::connect(pHandler, &Handler::sendPartyHuntAnalyser, pQueue, &Queue::sendPartyHuntAnalyser);
}

} // namespace

TCyclopediaSessionModule::TCyclopediaSessionModule()
{
    using norva::game::TGameSessionModuleContext;
    using norva::renderer::TNextFrameUpdater;
    using TTrackerHandler = TBestiaryTrackerProtocolMessageHandler;
    partFrom<TCyclopediaMapStorage>("CyclopediaMapStorage", MapStorage);
    relays<norva::creatures::TCreatureStorage, TCyclopediaMapStorage>(
        MapStorageFollowsPlayer, &norva::creatures::TCreatureStorage::playerAdded,
        &TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession);
    step(MapStaticData,
         [](TGameSessionModuleContext& Context)
         {
             const auto pStaticData = Context.handedOver<TCyclopediaMapStaticDataStorage>();
             if (const auto pMapStorage = Context.find<TCyclopediaMapStorage>())
             {
                 pMapStorage->setStaticDataStorage(pStaticData);
             }
             if (const auto pHandler = Context.find<Handler>())
             {
                 pHandler->setCyclopediaMapStaticDataStorage(pStaticData);
             }
         });
    // Auctions end at a moment of the real world: their countdown follows the present also in a
    // replay.
    part<THousesStorage>("HousesStorage", Storages,
                         [](TGameSessionModuleContext& Context)
                         { return std::make_shared<THousesStorage>(Context.realClockService()); });
    partFrom<TMonsterRaceStorage>("MonsterRaceStorage", Storages);
    partFrom<TMonsterBonusEffectStorage>("MonsterBonusEffectStorage", Storages);
    partFrom<TCharacterInfoStorage>("CharacterInfoStorage", Storages);
    partFrom<TBestiaryTrackerStorage>("BestiaryTrackerStorage", Storages);
    part<TTrackerHandler>("BestiaryTrackerProtocolMessageHandler", Storages,
                          [](TGameSessionModuleContext& Context)
                          { return std::make_shared<TTrackerHandler>(Context.find<TBestiaryTrackerStorage>()); });
    part<Handler>("CyclopediaProtocolMessageHandler", ProtocolMessageHandler,
                  [](TGameSessionModuleContext& Context)
                  {
                      auto pHandler = std::make_shared<Handler>(
                          Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService(),
                          Context.find<TItemPriceStorage>(), Context.require<TMonsterRaceStorage>(),
                          Context.require<TMonsterBonusEffectStorage>(), Context.require<TCyclopediaMapStorage>(),
                          Context.require<TCharacterInfoStorage>(), Context.require<THousesStorage>(),
                          Context.require<norva::appearances::TAppearancesManager>());
                      // A session without the analysers leaves their messages unhandled.
                      pHandler->setItemTrackingStorage(Context.find<TItemTrackingStorage>());
                      pHandler->setGainWasteStorage(Context.find<TGainWasteStorage>());
                      pHandler->setImpactStorage(Context.find<TImpactStorage>());
                      pHandler->setDamageInputStorage(Context.find<TDamageInputStorage>());
                      pHandler->setProgressStorage(Context.find<TProgressStorage>());
                      pHandler->setHuntingSessionStorage(Context.find<THuntingSessionStorage>());
                      pHandler->setPartyHuntStorage(Context.find<TPartyHuntStorage>());
                      return pHandler;
                  })
        .needs<norva::appearances::TAppearanceInstanceFactory, norva::appearances::TAppearancesManager,
               TMonsterRaceStorage, TMonsterBonusEffectStorage, TCyclopediaMapStorage, TCharacterInfoStorage,
               THousesStorage>();
    connects(ProtocolMessages, &connectCyclopediaMessages);
    receives<Queue, TTrackerHandler>(ProtocolMessages, &Queue::receivedBestiaryTrackerMessage,
                                     &TTrackerHandler::handleBestiaryTrackerMessage, "BestiaryTracker");
    connects(ProtocolMessageHandlerSends, &connectCyclopediaSends);
    relays<TTrackerHandler, Queue>(ProtocolMessageHandlerSends, &TTrackerHandler::sendTrackBestiaryRace,
                                   &Queue::sendTrackBestiaryRace);
    part<TItemTrackingStorage>("ItemTrackingStorage", AnalyserStorages,
                               [](TGameSessionModuleContext& Context)
                               {
                                   return std::make_shared<TItemTrackingStorage>(
                                       Context.require<norva::appearances::TAppearanceInstanceFactory>(),
                                       Context.require<norva::chat::TChatChannelStorage>(),
                                       Context.require<norva::chat::TTextStorage>(),
                                       Context.require<norva::config::TClientOptions>(),
                                       Context.find<TItemPriceStorage>(), Context.clockService());
                               })
        .needs<norva::appearances::TAppearanceInstanceFactory, norva::chat::TChatChannelStorage,
               norva::chat::TTextStorage, norva::config::TClientOptions>();
    part<TGainWasteStorage>("GainWasteStorage", AnalyserStorages,
                            [](TGameSessionModuleContext& Context)
                            {
                                return std::make_shared<TGainWasteStorage>(
                                    Context.find<TItemPriceStorage>(),
                                    Context.require<norva::container::TObjectAppearanceInstanceInfoStorage>());
                            })
        .needs<norva::container::TObjectAppearanceInstanceInfoStorage>();
    partFrom<TImpactStorage>("ImpactStorage", AnalyserStorages);
    partFrom<TDamageInputStorage>("DamageInputStorage", AnalyserStorages);
    partFrom<TProgressStorage>("ProgressStorage", AnalyserStorages);
    part<THuntingSessionStorage>("HuntingSessionStorage", AnalyserStorages,
                                 [](TGameSessionModuleContext& Context) {
                                     return std::make_shared<THuntingSessionStorage>(Context.find<TProgressStorage>());
                                 });
    partFrom<TPartyHuntStorage>("PartyHuntStorage", AnalyserStorages);
    everyFrame<TNextFrameUpdater, TItemTrackingStorage>(NextFrameAnalysers, &TItemTrackingStorage::updateForNextFrame);
    everyFrame<TNextFrameUpdater, TGainWasteStorage>(NextFrameAnalysers, &TGainWasteStorage::updateForNextFrame);
    everyFrame<TNextFrameUpdater, TImpactStorage>(NextFrameAnalysers, &TImpactStorage::updateForNextFrame);
    everyFrame<TNextFrameUpdater, TDamageInputStorage>(NextFrameAnalysers, &TDamageInputStorage::prepareNextFrame);
    everyFrame<TNextFrameUpdater, TProgressStorage>(NextFrameAnalysers, &TProgressStorage::updateForNextFrame);
    everyFrame<TNextFrameUpdater, THuntingSessionStorage>(NextFrameAnalysers,
                                                          &THuntingSessionStorage::prepareNextFrame);
    relays<TGainWasteStorage, norva::container::TContainerProtocolMessageHandler>(
        AnalyserObjectInfoRequests, &TGainWasteStorage::requestGetObjectInfo,
        &norva::container::TContainerProtocolMessageHandler::requestGetObjectInfo);
    publishes<TItemTrackingStorage>(AnalyserPublishes);
    publishes<TImpactStorage>(AnalyserPublishes);
    step(AnalyserPremiumTimeStorage,
         [](TGameSessionModuleContext& Context)
         {
             Context.require<TItemTrackingStorage>()->setPremiumTimeStorage(
                 Context.handedOver<norva::game::TPremiumTimeStorage>());
         })
        .needs<TItemTrackingStorage>();
}

} // namespace norva::cyclopedia
