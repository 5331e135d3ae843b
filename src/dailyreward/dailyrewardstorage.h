#pragma once

#include "appearances/types/objectappearanceinstancetypeid.h"
#include "dailyreward/dailyrewardbasic.h"
#include "dailyreward/dailyrewardrecords.h"
#include "qmlcomponents/norvaenumsqmltype.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::dailyreward
{

// The reward wall of one game session as the server last described it: the days with their free
// and premium rewards, the resting-area bonuses, the streak and the collection state. The protocol
// handler is its only writer. Only the six values with a signal announce their changes; the rest
// change silently and readers rebuild when the server opens the wall. Getters hand out copies.
// GUI thread only.
class TDailyRewardStorage : public QObject
{
    Q_OBJECT

public:
    using EDailyRewardStreakState = norva::qmlcomponents::TNorvaEnumsQmlType::EDailyRewardStreakState;
    using TItemList = std::vector<norva::appearances::TObjectAppearanceInstanceTypeID>;

    TDailyRewardStorage();
    ~TDailyRewardStorage() override;

    virtual void setInstantRewardAccessAmount(std::uint32_t Amount);
    virtual std::uint32_t getInstantRewardAccessAmount() const;
    virtual void setDailyRewardJokerAmount(std::uint16_t Amount);
    virtual std::uint16_t getDailyRewardJokerAmount() const;
    virtual void clearRestingAreaBonuses();
    virtual std::vector<TRestingAreaBonus> getRestingAreaBonuses() const;
    // Keeps the list ascending by level.
    virtual void addRestingAreaBonus(std::uint16_t Level, const QString& Text);
    virtual void setMaxFreeRewardStreakLength(std::uint16_t Length);
    virtual std::uint16_t getMaxFreeRewardStreakLength() const;
    virtual void setRewardStreakLength(std::uint16_t Length);
    virtual std::uint16_t getRewardStreakLength() const;
    virtual void setRewardStreakEndTime(std::uint32_t Seconds);
    virtual std::uint32_t getRewardStreakEndTime() const;
    virtual void clearDailyRewards();
    virtual std::vector<TDailyRewardSet> getDailyRewards() const;
    // A day is built by resetPendingReward, one set call for the free and one for the premium
    // reward, then finishAddReward.
    virtual void resetPendingReward();
    // Throws std::runtime_error when either pending reward is missing; appends nothing then.
    virtual void finishAddReward();
    virtual void setPickItemsReward(bool IsPremium, std::uint8_t PickCount, const TItemList& Items);
    // Throws std::invalid_argument when the two lists differ in length; keeps the pending reward.
    virtual void setFixedItemsReward(bool IsPremium, std::uint32_t PreyWildcards, std::uint32_t XpBoost,
                                     const TItemList& ItemList, const std::vector<std::uint8_t>& ItemCounts);
    virtual void setDailyRewardHistory(const std::vector<TDailyRewardHistoryEntry>& History);
    virtual std::vector<TDailyRewardHistoryEntry> getDailyRewardHistory() const;
    virtual void setNextDailyRewardPosition(std::uint8_t Position);
    virtual std::uint8_t getNextDailyRewardPosition() const;
    virtual void setDailyRewardUnlockTime(std::uint32_t Seconds);
    virtual std::uint32_t getDailyRewardUnlockTime() const;
    virtual void setIsUsingRewardShrine(bool UsingShrine);
    virtual bool isUsingRewardShrine() const;
    // Kind 0 none, 1 warning, 2 not collectable.
    virtual void setCollectNotice(std::uint8_t Kind, const QString& Text);
    virtual std::uint8_t getCollectNoticeKind() const;
    virtual QString getCollectNoticeText() const;
    virtual void setJokersNeededForCollecting(std::uint16_t Jokers);
    virtual std::uint16_t getJokersNeededForCollecting() const;
    virtual void setDailyRewardStreakState(EDailyRewardStreakState State);
    virtual EDailyRewardStreakState getDailyRewardStreakState() const;
    virtual void setDailyRewardReadyToPickUp(bool Ready);
    virtual bool isDailyRewardReadyToPickUp() const;

signals:
    void instantRewardAccessAmountChanged();
    void dailyRewardJokerAmountChanged();
    void dailyRewardHistoryChanged();
    void jokersNeededForCollectingChanged();
    void dailyRewardStreakStateChanged();
    void dailyRewardReadyToPickUpChanged();

private:
    void setPendingReward(bool IsPremium, std::shared_ptr<TDailyRewardBasic> pReward);

    std::uint32_t m_InstantRewardAccessAmount = 0;
    std::uint16_t m_DailyRewardJokerAmount = 0;
    std::vector<TRestingAreaBonus> m_RestingAreaBonuses;
    std::uint16_t m_MaxFreeRewardStreakLength = 0;
    std::vector<TDailyRewardSet> m_Days;
    std::shared_ptr<TDailyRewardBasic> m_pPendingFreeReward;
    std::shared_ptr<TDailyRewardBasic> m_pPendingPremiumReward;
    std::uint16_t m_RewardStreakLength = 0;
    std::uint32_t m_RewardStreakEndTime = 0;
    std::vector<TDailyRewardHistoryEntry> m_History;
    std::uint8_t m_NextDailyRewardPosition = 0;
    std::uint32_t m_DailyRewardUnlockTime = 0;
    bool m_UsingRewardShrine = false;
    std::uint8_t m_CollectNoticeKind = 0;
    QString m_CollectNoticeText;
    std::uint16_t m_JokersNeededForCollecting = 0;
    EDailyRewardStreakState m_StreakState = norva::qmlcomponents::TNorvaEnumsQmlType::Frozen;
    bool m_ReadyToPickUp = false;
};

} // namespace norva::dailyreward
