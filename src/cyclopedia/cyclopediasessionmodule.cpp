#include "cyclopedia/cyclopediasessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "client/module/phaseservices.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/progressstorage.h"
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
    case ImpactAndProgressStorages:
        Parts.provides<TImpactStorage, TProgressStorage>();
        return;
    case NextFrameImpact:
        Parts.needs<TImpactStorage, norva::renderer::TNextFrameUpdater>();
        return;
    case NextFrameProgress:
        Parts.needs<TProgressStorage, norva::renderer::TNextFrameUpdater>();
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
        Context.publish(std::make_shared<Handler>(
            Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService(),
            Context.find<TItemPriceStorage>(), Context.require<TMonsterRaceStorage>(),
            Context.require<TMonsterBonusEffectStorage>(), Context.require<TCyclopediaMapStorage>(),
            Context.require<TCharacterInfoStorage>(), Context.require<THousesStorage>(),
            Context.require<norva::appearances::TAppearancesManager>()));
        Context.require<Handler>()->setImpactStorage(Context.find<TImpactStorage>());
        Context.require<Handler>()->setProgressStorage(Context.find<TProgressStorage>());
        return;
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
    case ImpactAndProgressStorages:
        Context.publish(std::make_shared<TImpactStorage>());
        Context.publish(std::make_shared<TProgressStorage>());
        return;
    case NextFrameImpact:
        Context.require<norva::renderer::TNextFrameUpdater>()->addStep(
            [pImpactStorage = Context.require<TImpactStorage>()](const ::shared::TMilliseconds& NextFrameTimestamp)
            { pImpactStorage->updateForNextFrame(NextFrameTimestamp); });
        return;
    case NextFrameProgress:
        Context.require<norva::renderer::TNextFrameUpdater>()->addStep(
            [pProgressStorage = Context.require<TProgressStorage>()](const ::shared::TMilliseconds& NextFrameTimestamp)
            { pProgressStorage->updateForNextFrame(NextFrameTimestamp); });
        return;
    }
}

} // namespace norva::cyclopedia
