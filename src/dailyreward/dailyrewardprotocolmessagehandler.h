#pragma once

#include "dailyreward/types/dailyrewarditemwithcount.h"

#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_dailyreward.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::appearances
{
class TAppearanceInstanceFactory;
}

namespace norva::container
{
class TObjectAppearanceInstanceInfoStorage;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::dailyreward
{

class TDailyRewardStorage;

// Turns the server's daily reward messages into the storage's state, the reward wall's game
// actions and the resting-area signal of the inventory panel, and builds the three client
// messages of the reward wall. Values wider than their field are truncated, never rejected.
// GUI thread only.
class TDailyRewardProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TDailyRewardProtocolMessageHandler(
        std::shared_ptr<TDailyRewardStorage> pStorage,
        std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
        std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage);
    ~TDailyRewardProtocolMessageHandler() override;

    virtual void requestOpenRewardWall();
    virtual void requestDailyRewardHistory();
    virtual void collectDailyReward(bool UseInstantRewardAccess);
    // The flag is always on the wire, also when false.
    virtual void collectDailyReward(bool UseInstantRewardAccess, const TDailyRewardItemWithCountList& Items);

signals:
    void restingAreaStateChanged(bool InRestingArea, bool HasBonus, QString BonusText);
    void sendOpenRewardWall(const norva::protobuf::protocol::GameclientMessageOpenRewardWall& Message);
    void sendDailyRewardHistory(const norva::protobuf::protocol::GameclientMessageDailyRewardHistory& Message);
    void sendCollectDailyReward(const norva::protobuf::protocol::GameclientMessageCollectDailyReward& Message);
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleRestingAreaStateMessage(const norva::protobuf::protocol::GameserverMessageRestingAreaState& Message);
    // A collect-notice kind outside 0 to 2 throws std::invalid_argument "invalid enum value".
    void handleOpenRewardWallMessage(const norva::protobuf::protocol::GameserverMessageOpenRewardWall& Message);
    void handleCloseRewardWallMessage(const norva::protobuf::protocol::GameserverMessageCloseRewardWall& Message);
    void handleResourceBalanceMessage(const norva::protobuf::protocol::GameserverMessageResourceBalance& Message);
    void handleDailyRewardBasicMessage(const norva::protobuf::protocol::GameserverMessageDailyRewardBasic& Message);
    // A kind outside 0 to 2 throws std::invalid_argument "invalid enum value" and stores nothing.
    void handleDailyRewardHistoryMessage(const norva::protobuf::protocol::GameserverMessageDailyRewardHistory& Message);
    void handleDailyRewardCollectionStateMessage(
        const norva::protobuf::protocol::GameserverMessageDailyRewardCollectionState& Message);
    void handleShowMessageDialogMessage(const norva::protobuf::protocol::GameserverMessageShowMessageDialog& Message);

private:
    void addRewardFromMessage(const norva::protobuf::protocol::DailyReward& Reward, bool IsPremium);
    void publishSimple(int Type);

    std::shared_ptr<TDailyRewardStorage> m_pStorage;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
};

} // namespace norva::dailyreward
