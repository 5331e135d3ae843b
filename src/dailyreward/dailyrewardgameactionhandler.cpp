#include "dailyreward/dailyrewardgameactionhandler.h"

#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/player/playerdata.h"
#include "input/actions/gameactioncollectpickitemsdailyreward.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"

namespace norva::dailyreward
{

TDailyRewardGameActionHandler::TDailyRewardGameActionHandler(
    std::shared_ptr<TDailyRewardProtocolMessageHandler> pProtocolHandler,
    std::shared_ptr<norva::game::TPlayerData> pPlayerData, std::shared_ptr<TDailyRewardStorage> pStorage)
    : m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pStorage(std::move(pStorage))
{
}

TDailyRewardGameActionHandler::~TDailyRewardGameActionHandler() = default;

void TDailyRewardGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    namespace GameActionType = norva::input::GameActionType;
    if (!pGameAction)
        return;
    switch (pGameAction->getType())
    {
    case GameActionType::OpenRewardWall:
        handleRequestOpenRewardWallGameAction();
        return;
    case GameActionType::RequestDailyRewardHistory:
        m_pProtocolHandler->requestDailyRewardHistory();
        return;
    case GameActionType::CollectFixedItemsDailyReward:
        handleCollectFixedItemsDailyRewardGameAction();
        return;
    case GameActionType::CollectPickItemsDailyReward:
        if (auto pCollect =
                std::dynamic_pointer_cast<norva::input::TGameActionCollectPickItemsDailyReward>(pGameAction))
            handleCollectPickItemsDailyRewardGameAction(pCollect);
        return;
    default:
        return;
    }
}

void TDailyRewardGameActionHandler::handleRequestOpenRewardWallGameAction()
{
    if (m_pPlayerData->getBasicDataFlag4())
        m_pProtocolHandler->requestOpenRewardWall();
    else
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::RewardWallLocked));
}

void TDailyRewardGameActionHandler::handleRequestDailyRewardHistoryGameAction()
{
    m_pProtocolHandler->requestDailyRewardHistory();
}

void TDailyRewardGameActionHandler::handleCollectFixedItemsDailyRewardGameAction()
{
    m_pProtocolHandler->collectDailyReward(!m_pStorage->isUsingRewardShrine());
}

void TDailyRewardGameActionHandler::handleCollectPickItemsDailyRewardGameAction(
    std::shared_ptr<norva::input::TGameActionCollectPickItemsDailyReward> pGameAction)
{
    if (!pGameAction)
        return;
    m_pProtocolHandler->collectDailyReward(!m_pStorage->isUsingRewardShrine(), pGameAction->getItems());
}

} // namespace norva::dailyreward

#include "moc_dailyrewardgameactionhandler.cpp"
