#pragma once

#include <QObject>

#include <memory>

namespace norva::game
{
class TPlayerData;
}

namespace norva::input
{
class IGameAction;
class TGameActionCollectPickItemsDailyReward;
} // namespace norva::input

namespace norva::dailyreward
{

class TDailyRewardProtocolMessageHandler;
class TDailyRewardStorage;

// The reward wall's requests: opening it (only once the character has reached the main land),
// the history and collecting a reward. A collection uses instant reward access exactly when the
// wall was not opened at a reward shrine. GUI thread only.
class TDailyRewardGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TDailyRewardGameActionHandler(std::shared_ptr<TDailyRewardProtocolMessageHandler> pProtocolHandler,
                                  std::shared_ptr<norva::game::TPlayerData> pPlayerData,
                                  std::shared_ptr<TDailyRewardStorage> pStorage);
    ~TDailyRewardGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Dispatches 234, 239, 240 and 241 by type; every other action, and none, is ignored.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void handleRequestOpenRewardWallGameAction();
    void handleRequestDailyRewardHistoryGameAction();
    void handleCollectFixedItemsDailyRewardGameAction();
    void handleCollectPickItemsDailyRewardGameAction(
        std::shared_ptr<norva::input::TGameActionCollectPickItemsDailyReward> pGameAction);

private:
    std::shared_ptr<TDailyRewardProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<TDailyRewardStorage> m_pStorage;
};

} // namespace norva::dailyreward
