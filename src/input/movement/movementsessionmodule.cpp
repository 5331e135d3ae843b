#include "input/movement/movementsessionmodule.h"

#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "game/player/playerdata.h"
#include "game/playermovementintenthandlerconfiguration.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "input/movement/playermovementgameactionhandler.h"
#include "input/movement/playermovementintenthandler.h"
#include "input/movement/playermovementtimer.h"
#include "minimap/minimaptilestorage.h"
#include "worldmap/model/worldmapstorage.h"

namespace norva::input
{

namespace
{

using Intents = TPlayerMovementIntentHandler;
using Player = norva::game::TPlayerProtocolMessageHandler;

void connectMovementSends(norva::game::TGameSessionModuleContext& Context)
{
    Intents* pIntents = Context.require<Intents>().get();
    Player* pPlayer = Context.require<Player>().get();
    QObject::connect(pIntents, &Intents::sendGoNorth, pPlayer, &Player::requestGoNorth);
    QObject::connect(pIntents, &Intents::sendGoEast, pPlayer, &Player::requestGoEast);
    QObject::connect(pIntents, &Intents::sendGoSouth, pPlayer, &Player::requestGoSouth);
    QObject::connect(pIntents, &Intents::sendGoWest, pPlayer, &Player::requestGoWest);
    QObject::connect(pIntents, &Intents::sendGoNorthEast, pPlayer, &Player::requestGoNorthEast);
    QObject::connect(pIntents, &Intents::sendGoSouthEast, pPlayer, &Player::requestGoSouthEast);
    QObject::connect(pIntents, &Intents::sendGoSouthWest, pPlayer, &Player::requestGoSouthWest);
    QObject::connect(pIntents, &Intents::sendGoNorthWest, pPlayer, &Player::requestGoNorthWest);
    QObject::connect(pIntents, &Intents::sendStop, pPlayer, &Player::requestStop);
    QObject::connect(pIntents, &Intents::sendCancel, pPlayer, &Player::requestCancel);
    QObject::connect(pIntents, &Intents::sendGoPath, pPlayer, &Player::requestGoPath);
    QObject::connect(pIntents, &Intents::sendRotateNorth, pPlayer, &Player::requestRotateNorth);
    QObject::connect(pIntents, &Intents::sendRotateEast, pPlayer, &Player::requestRotateEast);
    QObject::connect(pIntents, &Intents::sendRotateSouth, pPlayer, &Player::requestRotateSouth);
    QObject::connect(pIntents, &Intents::sendRotateWest, pPlayer, &Player::requestRotateWest);
    QObject::connect(Context.require<TPlayerMovementGameActionHandler>().get(),
                     &TPlayerMovementGameActionHandler::sendCancel, pPlayer, &Player::requestCancel);
    // The server's snap-backs and stops reach the walk through the player protocol handler.
    pPlayer->setMovementIntentHandler(Context.require<Intents>());
}

void makeIntentHandler(norva::game::TGameSessionModuleContext& Context)
{
    std::shared_ptr<const norva::game::TPlayerMovementIntentHandlerConfiguration> pConfiguration =
        Context.settings().pMovementConfiguration;
    if (!pConfiguration)
    {
        pConfiguration = std::make_shared<norva::game::TPlayerMovementIntentHandlerConfiguration>();
    }
    const auto pPlayerData = Context.require<norva::game::TPlayerData>();
    const auto pCreatures = Context.require<norva::creatures::TCreatureStorage>();
    auto pHandler = std::make_shared<Intents>(
        pConfiguration, Context.require<norva::config::TClientOptions>(), Context.clockService(),
        Context.require<norva::worldmap::TWorldMapStorage>(), pCreatures,
        Context.require<norva::creatures::TCreatureMovementSpeedCalculator>(), pPlayerData, pPlayerData);
    if (const auto pPlayer = Context.playerCreature().lock())
    {
        pHandler->setPlayerCreature(pPlayer);
    }
    Intents* pRaw = pHandler.get();
    QObject::connect(pCreatures.get(), &norva::creatures::TCreatureStorage::playerAdded, pRaw,
                     [pRaw](std::weak_ptr<norva::creatures::TCreature> pPlayer)
                     { pRaw->setPlayerCreature(pPlayer.lock()); });
    // The handler's timed callbacks fire on the session's single-shot movement timer.
    auto pTimer = std::make_shared<TPlayerMovementTimer>(Context.clockService());
    QObject::connect(pTimer.get(), &TPlayerMovementTimer::timeout, pRaw, &Intents::onTimer);
    QObject::connect(pRaw, &Intents::requestTimedCallback, pTimer.get(), &TPlayerMovementTimer::startAt);
    Context.publish(std::static_pointer_cast<norva::game::IPlayerMovementIntentHandler>(pHandler));
    Context.publish(std::move(pHandler));
    Context.publish(std::move(pTimer));
}

} // namespace

TMovementSessionModule::TMovementSessionModule()
{
    declares<TPlayerMovementIntentHandler>("PlayerMovementIntentHandler", IntentHandler);
    // The same handler as the session wakes it.
    declares<norva::game::IPlayerMovementIntentHandler>("PlayerMovementWakeUp", IntentHandler);
    declares<TPlayerMovementTimer>("PlayerMovementTimer", IntentHandler);
    step(IntentHandler, &makeIntentHandler)
        .needs<norva::config::TClientOptions, norva::creatures::TCreatureMovementSpeedCalculator,
               norva::creatures::TCreatureStorage, norva::game::TPlayerData, norva::worldmap::TWorldMapStorage>();
    partFrom<TPlayerMovementGameActionHandler, Intents>("PlayerMovementGameActionHandler", GameActionHandler);
    step(MovementSends, &connectMovementSends).needs<TPlayerMovementGameActionHandler, Intents, Player>();
    handles<TPlayerMovementGameActionHandler>(Receives);
    handles<Intents>(Receives);
    publishes<TPlayerMovementGameActionHandler>(Publishes);
    publishes<Intents>(Publishes);
    handsOver<Intents, norva::minimap::TMinimapTileStorage>(PathFindingProvider, &Intents::setPathFindingProvider);
}

} // namespace norva::input
