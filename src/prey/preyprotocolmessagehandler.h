#pragma once

#include "prey/preytypes.h"

#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::appearances
{
class TAppearanceInstanceFactory;
}

namespace norva::prey
{

class TPreyStorage;
class TPreyHuntingTaskStorage;

// Turns the server's prey and hunting-task messages into calls on the two prey storages and
// builds the client messages of every prey and hunting-task request. After every prey-data and
// hunting-task-data message each prey slot learns the races hunted in running tasks, and each
// task's races learn which are active prey. An enumeration value outside its range throws before
// anything is stored ("Invalid enum value", or "unhandled enum value" for a difficulty). GUI
// thread only.
class TPreyProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // Without a factory the monsters have no outfit.
    TPreyProtocolMessageHandler(std::shared_ptr<TPreyStorage> pPreyStorage,
                                std::shared_ptr<TPreyHuntingTaskStorage> pHuntingTaskStorage,
                                std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory);
    ~TPreyProtocolMessageHandler() override;

    virtual void sendBonusReroll(TPreyId PreyId);
    virtual void sendListReroll(TPreyId PreyId);
    virtual void sendSelectMonsterFromList(TPreyId PreyId, quint8 Index);
    virtual void sendFreezeAndShowBestiaryMonsters(TPreyId PreyId);
    virtual void sendSelectBestiaryMonster(TPreyId PreyId, norva::cyclopedia::TMonsterRaceID RaceId);
    // A type outside 0 to 2 throws std::invalid_argument "Invalid enum value" and sends nothing.
    virtual void sendSetAutoPreyExtendType(TPreyId PreyId, const EPreyAutomaticExtendType& Type);
    virtual void sendHuntingTaskListReroll(TPreyHuntingTaskID SlotId);
    virtual void sendHuntingTaskEnableRaceSelection(TPreyHuntingTaskID SlotId);
    virtual void sendHuntingTaskStart(TPreyHuntingTaskID SlotId, norva::cyclopedia::TMonsterRaceID RaceId,
                                      bool BigHuntAmount);
    virtual void sendHuntingTaskCancel(TPreyHuntingTaskID SlotId);
    virtual void sendHuntingTaskRewardReroll(TPreyHuntingTaskID SlotId);
    virtual void sendHuntingTaskClaimReward(TPreyHuntingTaskID SlotId);
    // The monster's name with every word capitalised and its outfit facing south.
    virtual TPreyMonsterInfo toMonsterInfo(const norva::protobuf::protocol::NameAndOutfit& Monster);

signals:
    void sendPreyAction(const norva::protobuf::protocol::GameclientMessagePreyAction& PreyActionMessage);
    void sendPreyHuntingTaskAction(
        const norva::protobuf::protocol::GameclientMessagePreyHuntingTaskAction& PreyHuntingTaskActionMessage);
    // A text of the server for the prey system, to show in a message box (as plain text).
    void requestShowMessageDialog(QString Message);

public slots:
    void handlePreyTimeLeftMessage(const norva::protobuf::protocol::GameserverMessagePreyTimeLeft& Message);
    void handlePreyDataMessage(const norva::protobuf::protocol::GameserverMessagePreyData& Message);
    void handlePreyPricesMessage(const norva::protobuf::protocol::GameserverMessagePreyPrices& Message);
    void handleResourceBalanceMessage(const norva::protobuf::protocol::GameserverMessageResourceBalance& Message);
    void handleShowMessageDialogMessage(const norva::protobuf::protocol::GameserverMessageShowMessageDialog& Message);
    void
    handlePreyHuntingTaskDataMessage(const norva::protobuf::protocol::GameserverMessagePreyHuntingTaskData& Message);
    void handlePreyHuntingTaskBaseDataMessage(
        const norva::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData& Message);

private:
    void sendPreyActionOf(TPreyId PreyId, norva::protobuf::protocol::PREY_ACTION Action);
    void sendHuntingTaskActionOf(TPreyHuntingTaskID SlotId, norva::protobuf::protocol::PREY_HUNTING_TASK Action);
    std::vector<TPreyHuntingTaskRaceInfo>
    toRaceInfos(const norva::protobuf::protocol::GameserverMessagePreyHuntingTaskData& Message) const;
    void crossUpdate();

    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pHuntingTaskStorage;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pFactory;
};

} // namespace norva::prey
