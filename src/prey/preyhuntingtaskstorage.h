#pragma once

#include "prey/preytypes.h"

#include <QObject>

#include <memory>
#include <vector>

namespace shared
{
class IClockService;
}

namespace norva::prey
{

class TPreyHuntingTaskData;

// The three hunting-task slots of a game session, the hunting-task prices, every race's
// difficulty, the reward table and the player's hunting-task tokens. The slot objects are made
// once and never replaced. A per-slot call with a slot id of 3 or more does nothing.
class TPreyHuntingTaskStorage : public QObject
{
    Q_OBJECT

public:
    // The clock gives the current Unix time for the free reroll times (the system's when null).
    explicit TPreyHuntingTaskStorage(std::shared_ptr<::shared::IClockService> pClock = nullptr,
                                     QObject* pParent = nullptr);
    ~TPreyHuntingTaskStorage() override;

    virtual std::vector<std::shared_ptr<TPreyHuntingTaskData>> getHuntingTaskData() const;
    virtual void setSelection(TPreyHuntingTaskID SlotId, const std::vector<TPreyHuntingTaskRaceInfo>& Races, bool Grid);
    virtual void setRunning(TPreyHuntingTaskID SlotId, const TPreyHuntingTaskRaceInfo& Race, bool BigHuntAmountSelected,
                            quint16 AmountToHunt, quint16 AmountHunted, quint8 RewardRating, bool Finished);
    virtual void setLocked(TPreyHuntingTaskID SlotId, EPreyUnlockOption Option);
    virtual void setExhausted(TPreyHuntingTaskID SlotId);
    virtual void setTimeUntilFreeListReroll(TPreyHuntingTaskID SlotId, qint64 Seconds);
    // Stores the four prices and notifies every time, changed or not.
    virtual void setPrices(int GoldRerollPrice, int RaceSelectionPrice, int CancelPrice, int RewardRerollPrice);
    virtual int getGoldRerollPrice() const;
    virtual int getRaceSelectionPrice() const;
    virtual int getCancelHuntingTaskPrice() const;
    virtual int getRerollRewardPrice() const;
    virtual void setTokensAmount(int Amount);
    virtual int getTokensAmount() const;
    virtual void setRaceDifficulties(TRaceDifficultyMap Difficulties);
    // Unknown (6) for a race the base data did not list.
    virtual norva::cyclopedia::EMonsterDifficulty getRaceDifficulty(norva::cyclopedia::TMonsterRaceID RaceId) const;
    virtual void setRewardTable(std::vector<TPreyHuntingTaskReward> Table);
    // The last row of the table with that difficulty and rating; the default row when none has.
    virtual TPreyHuntingTaskReward getReward(norva::cyclopedia::EMonsterDifficulty Difficulty, quint8 Rating) const;
    // Marks in every slot's races which are active prey monsters.
    virtual void markActivePreyRaces(const TMonsterRaceSet& ActivePreyRaces);
    // The hunted race of every running (not finished) task.
    virtual TMonsterRaceSet getRunningTaskRaces() const;

signals:
    void preyHuntingTaskTokensAmountChanged();
    void pricesChanged();

private:
    TPreyHuntingTaskData* findSlot(TPreyHuntingTaskID SlotId) const;
    // Clears what a state change replaces; the free reroll time stays.
    static void resetSlot(TPreyHuntingTaskData& Data);

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::vector<std::shared_ptr<TPreyHuntingTaskData>> m_HuntingTaskData;
    qint32 m_GoldRerollPrice = 0;
    qint32 m_RaceSelectionPrice = 0;
    qint32 m_CancelHuntingTaskPrice = 0;
    qint32 m_RerollRewardPrice = 0;
    TRaceDifficultyMap m_RaceDifficulties;
    std::vector<TPreyHuntingTaskReward> m_RewardTable;
    qint32 m_TokensAmount = 0;
};

} // namespace norva::prey
