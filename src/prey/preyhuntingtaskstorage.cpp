#include "prey/preyhuntingtaskstorage.h"

#include "prey/preyhuntingtaskdata.h"
#include "prey/preyrerolltime.h"

namespace norva::prey
{

TPreyHuntingTaskStorage::TPreyHuntingTaskStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
    m_HuntingTaskData.reserve(PreySlotCount);
    for (TPreyHuntingTaskID Id = 0; Id < PreySlotCount; ++Id)
    {
        m_HuntingTaskData.push_back(std::make_shared<TPreyHuntingTaskData>(Id));
    }
}

TPreyHuntingTaskStorage::~TPreyHuntingTaskStorage() = default;

TPreyHuntingTaskData* TPreyHuntingTaskStorage::findSlot(TPreyHuntingTaskID SlotId) const
{
    return SlotId < m_HuntingTaskData.size() ? m_HuntingTaskData[SlotId].get() : nullptr;
}

void TPreyHuntingTaskStorage::resetSlot(TPreyHuntingTaskData& Data)
{
    Data.m_Races.clear();
    Data.m_UnlockOption = PREY_ONLOCK_OPTION_NONE;
    Data.m_BigHuntAmountSelected = false;
    Data.m_AmountToHunt = 0;
    Data.m_AmountHunted = 0;
    Data.m_RewardRating = 0;
}

std::vector<std::shared_ptr<TPreyHuntingTaskData>> TPreyHuntingTaskStorage::getHuntingTaskData() const
{
    return m_HuntingTaskData;
}

void TPreyHuntingTaskStorage::setSelection(TPreyHuntingTaskID SlotId,
                                           const std::vector<TPreyHuntingTaskRaceInfo>& Races, bool Grid)
{
    TPreyHuntingTaskData* pData = findSlot(SlotId);
    if (!pData)
    {
        return;
    }
    resetSlot(*pData);
    pData->m_Races = Races;
    pData->m_State = Grid ? PREY_HUNTING_TASK_STATE_SELECTION_GRID : PREY_HUNTING_TASK_STATE_SELECTION_ALL;
    emit pData->preyHuntingTaskChanged();
}

void TPreyHuntingTaskStorage::setRunning(TPreyHuntingTaskID SlotId, const TPreyHuntingTaskRaceInfo& Race,
                                         bool BigHuntAmountSelected, quint16 AmountToHunt, quint16 AmountHunted,
                                         quint8 RewardRating, bool Finished)
{
    TPreyHuntingTaskData* pData = findSlot(SlotId);
    if (!pData)
    {
        return;
    }
    resetSlot(*pData);
    pData->m_Races = {Race};
    pData->m_BigHuntAmountSelected = BigHuntAmountSelected;
    pData->m_AmountToHunt = AmountToHunt;
    pData->m_AmountHunted = AmountHunted;
    pData->m_RewardRating = RewardRating;
    pData->m_State = Finished ? PREY_HUNTING_TASK_STATE_FINISHED : PREY_HUNTING_TASK_STATE_RUNNING;
    emit pData->preyHuntingTaskChanged();
}

void TPreyHuntingTaskStorage::setLocked(TPreyHuntingTaskID SlotId, EPreyUnlockOption Option)
{
    TPreyHuntingTaskData* pData = findSlot(SlotId);
    if (!pData)
    {
        return;
    }
    resetSlot(*pData);
    pData->m_UnlockOption = Option;
    pData->m_State = PREY_HUNTING_TASK_STATE_LOCKED;
    emit pData->preyHuntingTaskChanged();
}

void TPreyHuntingTaskStorage::setExhausted(TPreyHuntingTaskID SlotId)
{
    TPreyHuntingTaskData* pData = findSlot(SlotId);
    if (!pData)
    {
        return;
    }
    resetSlot(*pData);
    pData->m_State = PREY_HUNTING_TASK_STATE_EXHAUSTED;
    emit pData->preyHuntingTaskChanged();
}

void TPreyHuntingTaskStorage::setTimeUntilFreeListReroll(TPreyHuntingTaskID SlotId, qint64 Seconds)
{
    TPreyHuntingTaskData* pData = findSlot(SlotId);
    if (!pData)
    {
        return;
    }
    const quint32 PointInTime = freeRerollPointInTime(Seconds, m_pClock.get());
    if (pData->m_FreeListRerollTime != PointInTime)
    {
        pData->m_FreeListRerollTime = PointInTime;
        emit pData->preyHuntingTaskChanged();
    }
}

void TPreyHuntingTaskStorage::setPrices(int GoldRerollPrice, int RaceSelectionPrice, int CancelPrice,
                                        int RewardRerollPrice)
{
    m_GoldRerollPrice = GoldRerollPrice;
    m_RaceSelectionPrice = RaceSelectionPrice;
    m_CancelHuntingTaskPrice = CancelPrice;
    m_RerollRewardPrice = RewardRerollPrice;
    emit pricesChanged();
}

int TPreyHuntingTaskStorage::getGoldRerollPrice() const
{
    return m_GoldRerollPrice;
}

int TPreyHuntingTaskStorage::getRaceSelectionPrice() const
{
    return m_RaceSelectionPrice;
}

int TPreyHuntingTaskStorage::getCancelHuntingTaskPrice() const
{
    return m_CancelHuntingTaskPrice;
}

int TPreyHuntingTaskStorage::getRerollRewardPrice() const
{
    return m_RerollRewardPrice;
}

void TPreyHuntingTaskStorage::setTokensAmount(int Amount)
{
    if (m_TokensAmount != Amount)
    {
        m_TokensAmount = Amount;
        emit preyHuntingTaskTokensAmountChanged();
    }
}

int TPreyHuntingTaskStorage::getTokensAmount() const
{
    return m_TokensAmount;
}

void TPreyHuntingTaskStorage::setRaceDifficulties(TRaceDifficultyMap Difficulties)
{
    m_RaceDifficulties = std::move(Difficulties);
}

norva::cyclopedia::EMonsterDifficulty
TPreyHuntingTaskStorage::getRaceDifficulty(norva::cyclopedia::TMonsterRaceID RaceId) const
{
    const auto Found = m_RaceDifficulties.find(RaceId);
    return Found != m_RaceDifficulties.end() ? Found->second : norva::cyclopedia::MonsterDifficultyUnknown;
}

void TPreyHuntingTaskStorage::setRewardTable(std::vector<TPreyHuntingTaskReward> Table)
{
    m_RewardTable = std::move(Table);
}

TPreyHuntingTaskReward TPreyHuntingTaskStorage::getReward(norva::cyclopedia::EMonsterDifficulty Difficulty,
                                                          quint8 Rating) const
{
    for (auto Row = m_RewardTable.rbegin(); Row != m_RewardTable.rend(); ++Row)
    {
        if (Row->difficulty == Difficulty && Row->rating == Rating)
        {
            return *Row;
        }
    }
    return TPreyHuntingTaskReward();
}

void TPreyHuntingTaskStorage::markActivePreyRaces(const TMonsterRaceSet& ActivePreyRaces)
{
    for (const std::shared_ptr<TPreyHuntingTaskData>& pData : m_HuntingTaskData)
    {
        for (TPreyHuntingTaskRaceInfo& Race : pData->m_Races)
        {
            Race.isPreySelected = ActivePreyRaces.count(Race.raceId) > 0;
        }
    }
    for (const std::shared_ptr<TPreyHuntingTaskData>& pData : m_HuntingTaskData)
    {
        emit pData->preyHuntingTaskChanged();
    }
}

TMonsterRaceSet TPreyHuntingTaskStorage::getRunningTaskRaces() const
{
    TMonsterRaceSet Races;
    for (const std::shared_ptr<TPreyHuntingTaskData>& pData : m_HuntingTaskData)
    {
        if (pData->m_State == PREY_HUNTING_TASK_STATE_RUNNING && !pData->m_Races.empty())
        {
            Races.insert(pData->m_Races.front().raceId);
        }
    }
    return Races;
}

} // namespace norva::prey

#include "moc_preyhuntingtaskstorage.cpp"
