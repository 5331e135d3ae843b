#pragma once

#include "prey/preytypes.h"

#include <QObject>

namespace norva::prey
{

class TPreyStorage;

// What the server last sent about one prey slot. Only the prey storage writes it; it emits each
// signal right after the field changes, and only when the value differs.
class TPreyData : public QObject
{
    Q_OBJECT

public:
    explicit TPreyData(TPreyId PreyId, QObject* pParent = nullptr);

    TPreyId getPreyId() const { return m_PreyId; }
    EPreyState getState() const { return m_State; }
    EPreyUnlockOption getUnlockOption() const { return m_UnlockOption; }
    // The remaining duration of the active prey in seconds, as last received.
    qint64 getTimeLeft() const { return m_TimeLeft; }
    EPreyBonusType getBonusType() const { return m_BonusType; }
    quint16 getBonusValue() const { return m_BonusValue; }
    quint8 getBonusGrade() const { return m_BonusGrade; }
    const TPreyMonsterInfo& getMonsterInformation() const { return m_MonsterInformation; }
    // Unix seconds of the next free list reroll; 0 when it is free now.
    quint32 getFreeListRerollTime() const { return m_FreeListRerollTime; }
    const TPreyMonsterList& getMonsterList() const { return m_MonsterList; }
    const TMonsterRaceList& getMonsterRaceList() const { return m_MonsterRaceList; }
    EPreyAutomaticExtendType getAutomaticExtendType() const { return m_AutomaticExtendType; }
    // The races of the running hunting tasks, the same in all three slots.
    const TMonsterRaceSet& getHuntingTaskRaces() const { return m_HuntingTaskRaces; }

signals:
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    void timeUntilFreeListRerollChanged();
    void automaticExtendTypeChanged();
    void bonusChanged();
    void monsterInformationChanged();
    void monsterListChanged();
    void monsterRaceListChanged();
    void huntingTaskRacesChanged();

private:
    friend class TPreyStorage;

    TPreyId m_PreyId = 0;
    EPreyState m_State = PREY_STATE_INACTIVE;
    EPreyUnlockOption m_UnlockOption = PREY_ONLOCK_OPTION_NONE;
    qint64 m_TimeLeft = 0;
    EPreyBonusType m_BonusType = PREY_BONUS_NONE;
    quint16 m_BonusValue = 0;
    quint8 m_BonusGrade = 0;
    TPreyMonsterInfo m_MonsterInformation;
    quint32 m_FreeListRerollTime = 0;
    TPreyMonsterList m_MonsterList;
    TMonsterRaceList m_MonsterRaceList;
    EPreyAutomaticExtendType m_AutomaticExtendType = PREY_NOT_EXTENDING;
    TMonsterRaceSet m_HuntingTaskRaces;
};

} // namespace norva::prey
