#include "cyclopedia/cyclopediasessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "chat/chatchannelstorage.h"
#include "chat/text/textstorage.h"
#include "client/module/phaseservices.h"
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

void connectCyclopediaSends(Handler* pHandler, Queue* pQueue)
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

void TCyclopediaSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TCyclopediaMapStorage>("CyclopediaMapStorage");
    Parts.declare<TMonsterRaceStorage>("MonsterRaceStorage");
    Parts.declare<TMonsterBonusEffectStorage>("MonsterBonusEffectStorage");
    Parts.declare<THousesStorage>("HousesStorage");
    Parts.declare<TCharacterInfoStorage>("CharacterInfoStorage");
    Parts.declare<TBestiaryTrackerStorage>("BestiaryTrackerStorage");
    Parts.declare<TBestiaryTrackerProtocolMessageHandler>("BestiaryTrackerProtocolMessageHandler");
    Parts.declare<TCyclopediaProtocolMessageHandler>("CyclopediaProtocolMessageHandler");
    Parts.declare<TDamageInputStorage>("DamageInputStorage");
    Parts.declare<THuntingSessionStorage>("HuntingSessionStorage");
    Parts.declare<TPartyHuntStorage>("PartyHuntStorage");
    Parts.declare<TItemTrackingStorage>("ItemTrackingStorage");
    Parts.declare<TGainWasteStorage>("GainWasteStorage");
    Parts.declare<TImpactStorage>("ImpactStorage");
    Parts.declare<TProgressStorage>("ProgressStorage");
}

void TCyclopediaSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case MapStorage:
        Parts.provides<TCyclopediaMapStorage>();
        return;
    case MapStorageFollowsPlayer:
        Parts.needs<TCyclopediaMapStorage, norva::creatures::TCreatureStorage>();
        return;
    case Storages:
        Parts.provides<THousesStorage, TMonsterRaceStorage, TMonsterBonusEffectStorage, TCharacterInfoStorage,
                       TBestiaryTrackerStorage, TBestiaryTrackerProtocolMessageHandler>();
        return;
    case ProtocolMessageHandler:
        Parts.provides<TCyclopediaProtocolMessageHandler>()
            .needs<norva::appearances::TAppearanceInstanceFactory, norva::appearances::TAppearancesManager,
                   TMonsterRaceStorage, TMonsterBonusEffectStorage, TCyclopediaMapStorage, TCharacterInfoStorage,
                   THousesStorage>();
        return;
    case ProtocolMessages:
    case ProtocolMessageHandlerSends:
        Parts.needs<Handler, TBestiaryTrackerProtocolMessageHandler, Queue>();
        return;
    case AnalyserStorages:
        Parts.provides<TItemTrackingStorage, TGainWasteStorage, TImpactStorage, TDamageInputStorage, TProgressStorage,
                       THuntingSessionStorage, TPartyHuntStorage>()
            .needs<norva::appearances::TAppearanceInstanceFactory, norva::chat::TChatChannelStorage,
                   norva::chat::TTextStorage, norva::config::TClientOptions,
                   norva::container::TObjectAppearanceInstanceInfoStorage>();
        return;
    case NextFrameAnalysers:
        Parts.needs<norva::renderer::TNextFrameUpdater, TItemTrackingStorage, TGainWasteStorage, TImpactStorage,
                    TDamageInputStorage, TProgressStorage, THuntingSessionStorage>();
        return;
    case AnalyserObjectInfoRequests:
        Parts.needs<TGainWasteStorage, norva::container::TContainerProtocolMessageHandler>();
        return;
    case AnalyserPublishes:
        Parts.needs<TItemTrackingStorage, TImpactStorage>();
        return;
    case AnalyserPremiumTimeStorage:
        Parts.needs<TItemTrackingStorage>();
        return;
    default:
        return;
    }
}

void TCyclopediaSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case MapStorage:
        Context.publish(std::make_shared<TCyclopediaMapStorage>());
        return;
    case MapStorageFollowsPlayer:
        QObject::connect(Context.require<norva::creatures::TCreatureStorage>().get(),
                         &norva::creatures::TCreatureStorage::playerAdded,
                         Context.require<TCyclopediaMapStorage>().get(),
                         &TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession);
        return;
    case MapStaticData:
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
        return;
    }
    case Storages:
    {
        Context.publish(std::make_shared<THousesStorage>(Context.clockService()));
        Context.publish(std::make_shared<TMonsterRaceStorage>());
        Context.publish(std::make_shared<TMonsterBonusEffectStorage>());
        Context.publish(std::make_shared<TCharacterInfoStorage>());
        const auto pTrackerStorage = std::make_shared<TBestiaryTrackerStorage>();
        Context.publish(pTrackerStorage);
        Context.publish(std::make_shared<TBestiaryTrackerProtocolMessageHandler>(pTrackerStorage));
        return;
    }
    case ProtocolMessageHandler:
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
        Context.publish(std::move(pHandler));
        return;
    }
    case ProtocolMessages:
    {
        const auto pQueue = Context.require<Queue>();
        connectCyclopediaMessages(pQueue.get(), Context.require<Handler>().get());
        norva::game::connectServerMessage(pQueue.get(), &Queue::receivedBestiaryTrackerMessage,
                                          Context.require<TBestiaryTrackerProtocolMessageHandler>().get(),
                                          &TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage,
                                          "BestiaryTracker");
        return;
    }
    case ProtocolMessageHandlerSends:
    {
        const auto pQueue = Context.require<Queue>();
        connectCyclopediaSends(Context.require<Handler>().get(), pQueue.get());
        QObject::connect(Context.require<TBestiaryTrackerProtocolMessageHandler>().get(),
                         &TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace, pQueue.get(),
                         &Queue::sendTrackBestiaryRace);
        return;
    }
    case AnalyserStorages:
    {
        const auto pItemPriceStorage = Context.find<TItemPriceStorage>();
        Context.publish(std::make_shared<TItemTrackingStorage>(
            Context.require<norva::appearances::TAppearanceInstanceFactory>(),
            Context.require<norva::chat::TChatChannelStorage>(), Context.require<norva::chat::TTextStorage>(),
            Context.require<norva::config::TClientOptions>(), pItemPriceStorage, Context.clockService()));
        Context.publish(std::make_shared<TGainWasteStorage>(
            pItemPriceStorage, Context.require<norva::container::TObjectAppearanceInstanceInfoStorage>()));
        Context.publish(std::make_shared<TImpactStorage>());
        Context.publish(std::make_shared<TDamageInputStorage>());
        const auto pProgress = std::make_shared<TProgressStorage>();
        Context.publish(pProgress);
        Context.publish(std::make_shared<THuntingSessionStorage>(pProgress));
        Context.publish(std::make_shared<TPartyHuntStorage>());
        return;
    }
    case NextFrameAnalysers:
    {
        const auto pUpdater = Context.require<norva::renderer::TNextFrameUpdater>();
        pUpdater->addStep([pStorage = Context.require<TItemTrackingStorage>()](const ::shared::TMilliseconds& Now)
                          { pStorage->updateForNextFrame(Now); });
        pUpdater->addStep([pStorage = Context.require<TGainWasteStorage>()](const ::shared::TMilliseconds& Now)
                          { pStorage->updateForNextFrame(Now); });
        pUpdater->addStep([pStorage = Context.require<TImpactStorage>()](const ::shared::TMilliseconds& Now)
                          { pStorage->updateForNextFrame(Now); });
        pUpdater->addStep([pStorage = Context.require<TDamageInputStorage>()](const ::shared::TMilliseconds& Now)
                          { pStorage->prepareNextFrame(Now); });
        pUpdater->addStep([pStorage = Context.require<TProgressStorage>()](const ::shared::TMilliseconds& Now)
                          { pStorage->updateForNextFrame(Now); });
        pUpdater->addStep([pStorage = Context.require<THuntingSessionStorage>()](const ::shared::TMilliseconds& Now)
                          { pStorage->prepareNextFrame(Now); });
        return;
    }
    case AnalyserObjectInfoRequests:
        QObject::connect(Context.require<TGainWasteStorage>().get(), &TGainWasteStorage::requestGetObjectInfo,
                         Context.require<norva::container::TContainerProtocolMessageHandler>().get(),
                         &norva::container::TContainerProtocolMessageHandler::requestGetObjectInfo);
        return;
    case AnalyserPublishes:
        Context.addGameActionPublisher(Context.require<TItemTrackingStorage>().get());
        Context.addGameActionPublisher(Context.require<TImpactStorage>().get());
        return;
    case AnalyserPremiumTimeStorage:
        Context.require<TItemTrackingStorage>()->setPremiumTimeStorage(
            Context.handedOver<norva::game::TPremiumTimeStorage>());
        return;
    }
}

} // namespace norva::cyclopedia
