#include "dailyreward/dailyrewardsessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "client/module/phaseservices.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardgameactionhandler.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/player/playerdata.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::dailyreward
{

namespace
{

using RewardQueue = norva::protocol::TProtocolMessageQueue;
using RewardHandler = TDailyRewardProtocolMessageHandler;
using RewardInfoStorage = norva::container::TObjectAppearanceInstanceInfoStorage;

void connectDailyRewardMessages(RewardQueue* pQueue, RewardHandler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &RewardQueue::receivedRestingAreaStateMessage, pHandler,
                         &RewardHandler::handleRestingAreaStateMessage, "RestingAreaState");
    connectServerMessage(pQueue, &RewardQueue::receivedOpenRewardWallMessage, pHandler,
                         &RewardHandler::handleOpenRewardWallMessage, "OpenRewardWall");
    connectServerMessage(pQueue, &RewardQueue::receivedCloseRewardWallMessage, pHandler,
                         &RewardHandler::handleCloseRewardWallMessage, "CloseRewardWall");
    connectServerMessage(pQueue, &RewardQueue::receivedResourceBalanceMessage, pHandler,
                         &RewardHandler::handleResourceBalanceMessage, "ResourceBalance");
    connectServerMessage(pQueue, &RewardQueue::receivedDailyRewardBasicMessage, pHandler,
                         &RewardHandler::handleDailyRewardBasicMessage, "DailyRewardBasic");
    connectServerMessage(pQueue, &RewardQueue::receivedDailyRewardHistoryMessage, pHandler,
                         &RewardHandler::handleDailyRewardHistoryMessage, "DailyRewardHistory");
    connectServerMessage(pQueue, &RewardQueue::receivedDailyRewardCollectionStateMessage, pHandler,
                         &RewardHandler::handleDailyRewardCollectionStateMessage, "DailyRewardCollectionState");
    connectServerMessage(pQueue, &RewardQueue::receivedShowMessageDialogMessage, pHandler,
                         &RewardHandler::handleShowMessageDialogMessage, "ShowMessageDialog");
}

} // namespace

void TDailyRewardSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TDailyRewardStorage>("DailyRewardStorage");
    Parts.declare<TDailyRewardProtocolMessageHandler>("DailyRewardProtocolMessageHandler");
    Parts.declare<TDailyRewardGameActionHandler>("DailyRewardGameActionHandler");
}

void TDailyRewardSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case DailyRewardStorage:
        Parts.provides<TDailyRewardStorage>();
        return;
    case DailyRewardProtocolMessageHandler:
        Parts.provides<RewardHandler>()
            .needs<TDailyRewardStorage, norva::appearances::TAppearanceInstanceFactory, RewardInfoStorage>();
        return;
    case DailyRewardProtocolMessages:
    case DailyRewardProtocolMessageHandlerSends:
        Parts.needs<RewardHandler, RewardQueue>();
        return;
    case DailyRewardGameActionHandler:
        Parts.provides<TDailyRewardGameActionHandler>()
            .needs<RewardHandler, norva::game::TPlayerData, TDailyRewardStorage>();
        return;
    case DailyRewardGameActionHandlerReceives:
        Parts.needs<TDailyRewardGameActionHandler>();
        return;
    case DailyRewardPublishes:
        Parts.needs<RewardHandler, TDailyRewardGameActionHandler>();
        return;
    default:
        return;
    }
}

void TDailyRewardSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case DailyRewardStorage:
        Context.publish(std::make_shared<TDailyRewardStorage>());
        return;
    case DailyRewardProtocolMessageHandler:
        Context.publish(std::make_shared<RewardHandler>(
            Context.require<TDailyRewardStorage>(), Context.require<norva::appearances::TAppearanceInstanceFactory>(),
            Context.require<RewardInfoStorage>()));
        return;
    case DailyRewardProtocolMessages:
        connectDailyRewardMessages(Context.require<RewardQueue>().get(), Context.require<RewardHandler>().get());
        return;
    case DailyRewardProtocolMessageHandlerSends:
    {
        auto* pQueue = Context.require<RewardQueue>().get();
        auto* pHandler = Context.require<RewardHandler>().get();
        QObject::connect(pHandler, &RewardHandler::sendOpenRewardWall, pQueue, &RewardQueue::sendOpenRewardWall);
        QObject::connect(pHandler, &RewardHandler::sendDailyRewardHistory, pQueue,
                         &RewardQueue::sendDailyRewardHistory);
        QObject::connect(pHandler, &RewardHandler::sendCollectDailyReward, pQueue,
                         &RewardQueue::sendCollectDailyReward);
        return;
    }
    case DailyRewardGameActionHandler:
        Context.publish(std::make_shared<TDailyRewardGameActionHandler>(Context.require<RewardHandler>(),
                                                                        Context.require<norva::game::TPlayerData>(),
                                                                        Context.require<TDailyRewardStorage>()));
        return;
    case DailyRewardGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TDailyRewardGameActionHandler>().get());
        return;
    case DailyRewardPublishes:
        Context.addGameActionPublisher(Context.require<RewardHandler>().get());
        Context.addGameActionPublisher(Context.require<TDailyRewardGameActionHandler>().get());
        return;
    }
}

} // namespace norva::dailyreward
