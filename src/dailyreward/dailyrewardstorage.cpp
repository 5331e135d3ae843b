#include "dailyreward/dailyrewardstorage.h"

#include "dailyreward/dailyrewardfixeditems.h"
#include "dailyreward/dailyrewardpickitems.h"

#include <algorithm>
#include <stdexcept>

namespace norva::dailyreward
{

TDailyRewardStorage::TDailyRewardStorage() = default;

TDailyRewardStorage::~TDailyRewardStorage() = default;

void TDailyRewardStorage::setInstantRewardAccessAmount(std::uint32_t Amount)
{
    if (Amount == m_InstantRewardAccessAmount)
        return;
    m_InstantRewardAccessAmount = Amount;
    emit instantRewardAccessAmountChanged();
}

std::uint32_t TDailyRewardStorage::getInstantRewardAccessAmount() const
{
    return m_InstantRewardAccessAmount;
}

void TDailyRewardStorage::setDailyRewardJokerAmount(std::uint16_t Amount)
{
    if (Amount == m_DailyRewardJokerAmount)
        return;
    m_DailyRewardJokerAmount = Amount;
    emit dailyRewardJokerAmountChanged();
}

std::uint16_t TDailyRewardStorage::getDailyRewardJokerAmount() const
{
    return m_DailyRewardJokerAmount;
}

void TDailyRewardStorage::clearRestingAreaBonuses()
{
    m_RestingAreaBonuses.clear();
}

std::vector<TRestingAreaBonus> TDailyRewardStorage::getRestingAreaBonuses() const
{
    return m_RestingAreaBonuses;
}

void TDailyRewardStorage::addRestingAreaBonus(std::uint16_t Level, const QString& Text)
{
    m_RestingAreaBonuses.push_back(TRestingAreaBonus{Level, Text});
    std::sort(m_RestingAreaBonuses.begin(), m_RestingAreaBonuses.end(),
              [](const TRestingAreaBonus& Left, const TRestingAreaBonus& Right) { return Left.level < Right.level; });
}

void TDailyRewardStorage::setMaxFreeRewardStreakLength(std::uint16_t Length)
{
    m_MaxFreeRewardStreakLength = Length;
}

std::uint16_t TDailyRewardStorage::getMaxFreeRewardStreakLength() const
{
    return m_MaxFreeRewardStreakLength;
}

void TDailyRewardStorage::setRewardStreakLength(std::uint16_t Length)
{
    m_RewardStreakLength = Length;
}

std::uint16_t TDailyRewardStorage::getRewardStreakLength() const
{
    return m_RewardStreakLength;
}

void TDailyRewardStorage::setRewardStreakEndTime(std::uint32_t Seconds)
{
    m_RewardStreakEndTime = Seconds;
}

std::uint32_t TDailyRewardStorage::getRewardStreakEndTime() const
{
    return m_RewardStreakEndTime;
}

void TDailyRewardStorage::clearDailyRewards()
{
    m_Days.clear();
}

std::vector<TDailyRewardSet> TDailyRewardStorage::getDailyRewards() const
{
    return m_Days;
}

void TDailyRewardStorage::resetPendingReward()
{
    m_pPendingFreeReward.reset();
    m_pPendingPremiumReward.reset();
}

void TDailyRewardStorage::finishAddReward()
{
    if (!m_pPendingFreeReward || !m_pPendingPremiumReward)
        throw std::runtime_error("Both free and premium reward must be set before finishAddReward");
    m_Days.push_back(TDailyRewardSet{m_pPendingFreeReward, m_pPendingPremiumReward});
    resetPendingReward();
}

void TDailyRewardStorage::setPickItemsReward(bool IsPremium, std::uint8_t PickCount, const TItemList& Items)
{
    setPendingReward(IsPremium, std::make_shared<TDailyRewardPickItems>(PickCount, Items));
}

void TDailyRewardStorage::setFixedItemsReward(bool IsPremium, std::uint32_t PreyWildcards, std::uint32_t XpBoost,
                                              const TItemList& ItemList, const std::vector<std::uint8_t>& ItemCounts)
{
    if (ItemList.size() != ItemCounts.size())
        throw std::invalid_argument("Number of elements in ItemList do not match number of elements in ItemCounts.");
    TDailyRewardItemWithCountList Items;
    Items.reserve(ItemList.size());
    for (std::size_t Index = 0; Index < ItemList.size(); ++Index)
        Items.push_back(TDailyRewardItemWithCount{ItemList[Index], ItemCounts[Index]});
    setPendingReward(IsPremium, std::make_shared<TDailyRewardFixedItems>(PreyWildcards, XpBoost, Items));
}

void TDailyRewardStorage::setPendingReward(bool IsPremium, std::shared_ptr<TDailyRewardBasic> pReward)
{
    (IsPremium ? m_pPendingPremiumReward : m_pPendingFreeReward) = std::move(pReward);
}

void TDailyRewardStorage::setDailyRewardHistory(const std::vector<TDailyRewardHistoryEntry>& History)
{
    if (History == m_History)
        return;
    m_History = History;
    emit dailyRewardHistoryChanged();
}

std::vector<TDailyRewardHistoryEntry> TDailyRewardStorage::getDailyRewardHistory() const
{
    return m_History;
}

void TDailyRewardStorage::setNextDailyRewardPosition(std::uint8_t Position)
{
    m_NextDailyRewardPosition = Position;
}

std::uint8_t TDailyRewardStorage::getNextDailyRewardPosition() const
{
    return m_NextDailyRewardPosition;
}

void TDailyRewardStorage::setDailyRewardUnlockTime(std::uint32_t Seconds)
{
    m_DailyRewardUnlockTime = Seconds;
}

std::uint32_t TDailyRewardStorage::getDailyRewardUnlockTime() const
{
    return m_DailyRewardUnlockTime;
}

void TDailyRewardStorage::setIsUsingRewardShrine(bool UsingShrine)
{
    m_UsingRewardShrine = UsingShrine;
}

bool TDailyRewardStorage::isUsingRewardShrine() const
{
    return m_UsingRewardShrine;
}

void TDailyRewardStorage::setCollectNotice(std::uint8_t Kind, const QString& Text)
{
    m_CollectNoticeKind = Kind;
    m_CollectNoticeText = Text;
}

std::uint8_t TDailyRewardStorage::getCollectNoticeKind() const
{
    return m_CollectNoticeKind;
}

QString TDailyRewardStorage::getCollectNoticeText() const
{
    return m_CollectNoticeText;
}

void TDailyRewardStorage::setJokersNeededForCollecting(std::uint16_t Jokers)
{
    if (Jokers == m_JokersNeededForCollecting)
        return;
    m_JokersNeededForCollecting = Jokers;
    emit jokersNeededForCollectingChanged();
}

std::uint16_t TDailyRewardStorage::getJokersNeededForCollecting() const
{
    return m_JokersNeededForCollecting;
}

void TDailyRewardStorage::setDailyRewardStreakState(EDailyRewardStreakState State)
{
    if (State == m_StreakState)
        return;
    m_StreakState = State;
    emit dailyRewardStreakStateChanged();
}

TDailyRewardStorage::EDailyRewardStreakState TDailyRewardStorage::getDailyRewardStreakState() const
{
    return m_StreakState;
}

void TDailyRewardStorage::setDailyRewardReadyToPickUp(bool Ready)
{
    if (Ready == m_ReadyToPickUp)
        return;
    m_ReadyToPickUp = Ready;
    emit dailyRewardReadyToPickUpChanged();
}

bool TDailyRewardStorage::isDailyRewardReadyToPickUp() const
{
    return m_ReadyToPickUp;
}

} // namespace norva::dailyreward

#include "moc_dailyrewardstorage.cpp"
