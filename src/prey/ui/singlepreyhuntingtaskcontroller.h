#pragma once

#include "cyclopedia/monsterrace.h"
#include "prey/preyhuntingtaskdata.h"
#include "prey/ui/preyrenderinfo.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::prey
{

class TPreyHuntingTaskRaceInfoSortProxyModel;

// The QML face of one hunting-task slot: its state, its races as a sorted and filterable model,
// the amounts, the reward and the free race-list reroll countdown. The player's actions on the
// slot become request signals carrying the slot id, for the owner to confirm and send.
class TSinglePreyHuntingTaskController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int slotState READ getSlotState NOTIFY slotChanged)
    Q_PROPERTY(QObject* races READ getRaces NOTIFY slotChanged)
    Q_PROPERTY(int amountToHunt READ getAmountToHunt NOTIFY slotChanged)
    Q_PROPERTY(int amountHunted READ getAmountHunted NOTIFY slotChanged)
    Q_PROPERTY(int rewardTokens READ getRewardTokens NOTIFY slotChanged)
    Q_PROPERTY(int rewardRating READ getRewardRating NOTIFY slotChanged)
    Q_PROPERTY(bool bigHuntAmountSelected READ getBigHuntAmountSelected NOTIFY slotChanged)
    Q_PROPERTY(
        norva::prey::TPreyRenderInfo::EQmlPreyUnlockOption unlockOption READ getUnlockOption NOTIFY slotChanged)
    Q_PROPERTY(
        double timeToFreeListRerollProgress READ getTimeToFreeListRerollProgress NOTIFY freeListRerollChangedChanged)
    Q_PROPERTY(QString timeToFreeListReroll READ getTimeToFreeListReroll NOTIFY freeListRerollChangedChanged)
    Q_PROPERTY(bool freeListRerollAvailable READ isFreeListRerollAvailable NOTIFY freeListRerollChangedChanged)

public:
    // The slot states as QML compares them: 0 Locked, 1 Exhausted, 2 SelectionGrid,
    // 3 SelectionAll, 4 Running, 5 Finished. A state past them reads Exhausted.
    static constexpr int ExhaustedSlotState = 1;

    // The slot data must not be empty.
    explicit TSinglePreyHuntingTaskController(std::shared_ptr<norva::prey::TPreyHuntingTaskData> pData,
                                              QObject* pParent = nullptr);
    ~TSinglePreyHuntingTaskController() override;

    int getSlotState() const;
    QObject* getRaces() const;
    TPreyHuntingTaskRaceInfoSortProxyModel& getRaceProxy() const { return *m_pRaces; }
    int getAmountToHunt() const;
    int getAmountHunted() const;
    int getRewardTokens() const;
    int getRewardRating() const;
    bool getBigHuntAmountSelected() const;
    TPreyRenderInfo::EQmlPreyUnlockOption getUnlockOption() const;
    double getTimeToFreeListRerollProgress() const;
    QString getTimeToFreeListReroll() const;
    bool isFreeListRerollAvailable() const;
    const std::shared_ptr<norva::prey::TPreyHuntingTaskData>& getHuntingTaskData() const { return m_pData; }

    Q_INVOKABLE void rerollRaces();
    Q_INVOKABLE void selectAllRaces();
    Q_INVOKABLE void startPreyHuntTask(int RaceID, bool BigHuntAmountSelected);
    Q_INVOKABLE void cancelHuntingTask();
    Q_INVOKABLE void rerollReward();
    Q_INVOKABLE void claimReward();
    Q_INVOKABLE void setRacesFilter(QString Filter);
    Q_INVOKABLE void unlockSlotPermanently();
    Q_INVOKABLE void unlockSlotWithPremium();

signals:
    void slotStateChanged();
    void slotChanged();
    void freeListRerollChangedChanged();
    void requestRerollRaces(norva::prey::TPreyHuntingTaskID SlotID);
    void requestRaceSelection(norva::prey::TPreyHuntingTaskID SlotID);
    void requestStartHunt(norva::prey::TPreyHuntingTaskID SlotID, norva::cyclopedia::TMonsterRaceID RaceID,
                          bool BigAmountSelected);
    void requestCancelHunt(norva::prey::TPreyHuntingTaskID SlotID);
    void requestRerollReward(norva::prey::TPreyHuntingTaskID SlotID);
    void requestClaimReward(norva::prey::TPreyHuntingTaskID SlotID);
    void requestUnlockPermanently(norva::prey::TPreyHuntingTaskID SlotID);
    void requestUnlockWithPremium(norva::prey::TPreyHuntingTaskID SlotID);

private slots:
    void onHuntingTaskDataChanged();

private:
    // Seconds until the next free race-list reroll; 0 when it is free now.
    quint32 remainingListRerollSeconds() const;
    // The slot's races into the model, sorted and filtered again.
    void takeRaces();
    norva::prey::TPreyHuntingTaskID slotId() const;

    std::shared_ptr<norva::prey::TPreyHuntingTaskData> m_pData;
    TPreyHuntingTaskRaceInfoSortProxyModel* m_pRaces = nullptr;
};

} // namespace norva::prey
