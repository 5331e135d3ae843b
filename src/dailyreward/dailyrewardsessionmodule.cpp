#include "dailyreward/dailyrewardsessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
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

void connectDailyRewardSends(RewardQueue* pQueue, RewardHandler* pHandler)
{
    QObject::connect(pHandler, &RewardHandler::sendOpenRewardWall, pQueue, &RewardQueue::sendOpenRewardWall);
    QObject::connect(pHandler, &RewardHandler::sendDailyRewardHistory, pQueue, &RewardQueue::sendDailyRewardHistory);
    QObject::connect(pHandler, &RewardHandler::sendCollectDailyReward, pQueue, &RewardQueue::sendCollectDailyReward);
}

} // namespace

TDailyRewardSessionModule::TDailyRewardSessionModule()
{
    partFrom<TDailyRewardStorage>("DailyRewardStorage", DailyRewardStorage);
    partFrom<RewardHandler, TDailyRewardStorage, norva::appearances::TAppearanceInstanceFactory, RewardInfoStorage>(
        "DailyRewardProtocolMessageHandler", DailyRewardProtocolMessageHandler);
    connects(DailyRewardProtocolMessages, &connectDailyRewardMessages);
    connects(DailyRewardProtocolMessageHandlerSends, &connectDailyRewardSends);
    partFrom<TDailyRewardGameActionHandler, RewardHandler, norva::game::TPlayerData, TDailyRewardStorage>(
        "DailyRewardGameActionHandler", DailyRewardGameActionHandler);
    handles<TDailyRewardGameActionHandler>(DailyRewardGameActionHandlerReceives);
    publishes<RewardHandler>(DailyRewardPublishes);
    publishes<TDailyRewardGameActionHandler>(DailyRewardPublishes);
}

} // namespace norva::dailyreward
