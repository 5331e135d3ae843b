#pragma once

#include "prey/preytypes.h"

#include <QObject>

namespace norva::prey
{

class TPreyHuntingTaskStorage;

// What the server last sent about one hunting-task slot. Only the hunting-task storage writes it;
// its one signal covers every field.
class TPreyHuntingTaskData : public QObject
{
    Q_OBJECT

public:
    explicit TPreyHuntingTaskData(TPreyHuntingTaskID SlotId, QObject* pParent = nullptr);

    TPreyHuntingTaskID getSlotId() const { return m_SlotId; }
    EPreyHuntingTaskState getState() const { return m_State; }
    // The offered races in the selection states, the one hunted race while running or finished.
    std::vector<TPreyHuntingTaskRaceInfo> getRaces() const { return m_Races; }
    EPreyUnlockOption getUnlockOption() const { return m_UnlockOption; }
    bool isBigHuntAmountSelected() const { return m_BigHuntAmountSelected; }
    quint16 getAmountToHunt() const { return m_AmountToHunt; }
    quint16 getAmountHunted() const { return m_AmountHunted; }
    quint8 getRewardRating() const { return m_RewardRating; }
    // Unix seconds of the next free race-list reroll; 0 when it is free now.
    quint32 getFreeListRerollTime() const { return m_FreeListRerollTime; }

signals:
    void preyHuntingTaskChanged();

private:
    friend class TPreyHuntingTaskStorage;

    TPreyHuntingTaskID m_SlotId = 0;
    EPreyHuntingTaskState m_State = PREY_HUNTING_TASK_STATE_EXHAUSTED;
    std::vector<TPreyHuntingTaskRaceInfo> m_Races;
    EPreyUnlockOption m_UnlockOption = PREY_ONLOCK_OPTION_NONE;
    bool m_BigHuntAmountSelected = false;
    quint16 m_AmountToHunt = 0;
    quint16 m_AmountHunted = 0;
    quint8 m_RewardRating = 0;
    quint32 m_FreeListRerollTime = 0;
};

} // namespace norva::prey
