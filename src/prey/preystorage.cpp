#include "prey/preystorage.h"

#include "cyclopedia/staticdata.h"
#include "prey/preydata.h"
#include "prey/preyrerolltime.h"

namespace norva::prey
{

TPreyStorage::TPreyStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
    m_PreyData.reserve(PreySlotCount);
    for (TPreyId Id = 0; Id < PreySlotCount; ++Id)
    {
        m_PreyData.push_back(std::make_shared<TPreyData>(Id));
    }
}

TPreyStorage::~TPreyStorage() = default;

TPreyData* TPreyStorage::findSlot(TPreyId PreyId) const
{
    return PreyId < m_PreyData.size() ? m_PreyData[PreyId].get() : nullptr;
}

void TPreyStorage::setTimeUntilFreeListReroll(TPreyId PreyId, qint64 Seconds)
{
    TPreyData* pData = findSlot(PreyId);
    if (!pData)
    {
        return;
    }
    const quint32 PointInTime = freeRerollPointInTime(Seconds, m_pClock.get());
    if (pData->m_FreeListRerollTime != PointInTime)
    {
        pData->m_FreeListRerollTime = PointInTime;
        emit pData->timeUntilFreeListRerollChanged();
    }
}

void TPreyStorage::setTimeLeft(TPreyId PreyId, qint64 Seconds)
{
    if (TPreyData* pData = findSlot(PreyId))
    {
        assignTimeLeft(*pData, Seconds);
    }
}

void TPreyStorage::setAutomaticExtendType(TPreyId PreyId, const EPreyAutomaticExtendType& Type)
{
    TPreyData* pData = findSlot(PreyId);
    if (pData && pData->m_AutomaticExtendType != Type)
    {
        pData->m_AutomaticExtendType = Type;
        emit pData->automaticExtendTypeChanged();
    }
}

void TPreyStorage::setLocked(TPreyId PreyId, EPreyUnlockOption Option)
{
    TPreyData* pData = findSlot(PreyId);
    if (!pData)
    {
        return;
    }
    resetSlot(*pData);
    if (Option != PREY_ONLOCK_OPTION_NONE)
    {
        assignUnlockOption(*pData, Option);
        assignState(*pData, PREY_STATE_LOCKED);
    }
    else
    {
        assignState(*pData, PREY_STATE_INACTIVE);
    }
    markSlotReceived(PreyId);
}

void TPreyStorage::setInactive(TPreyId PreyId)
{
    TPreyData* pData = findSlot(PreyId);
    if (!pData)
    {
        return;
    }
    resetSlot(*pData);
    assignState(*pData, PREY_STATE_INACTIVE);
    markSlotReceived(PreyId);
}

void TPreyStorage::setActive(TPreyId PreyId, EPreyBonusType BonusType, quint16 BonusValue, quint8 BonusGrade,
                             const TPreyMonsterInfo& Monster)
{
    TPreyData* pData = findSlot(PreyId);
    if (!pData)
    {
        return;
    }
    resetSlot(*pData);
    if (BonusType != PREY_BONUS_NONE)
    {
        assignBonus(*pData, BonusType, BonusValue, BonusGrade);
        assignMonsterInformation(*pData, Monster);
        assignState(*pData, PREY_STATE_ACTIVE);
    }
    else
    {
        assignState(*pData, PREY_STATE_INACTIVE);
    }
    markSlotReceived(PreyId);
}

void TPreyStorage::setGridSelection(TPreyId PreyId, const TPreyMonsterList& Monsters)
{
    TPreyData* pData = findSlot(PreyId);
    if (!pData)
    {
        return;
    }
    resetSlot(*pData);
    if (!Monsters.empty())
    {
        assignMonsterList(*pData, Monsters);
        assignState(*pData, PREY_STATE_GRID_SELECTION);
    }
    else
    {
        assignState(*pData, PREY_STATE_INACTIVE);
    }
    markSlotReceived(PreyId);
}

void TPreyStorage::setGridSelectionChangeMonster(TPreyId PreyId, EPreyBonusType BonusType, quint16 BonusValue,
                                                 quint8 BonusGrade, const TPreyMonsterList& Monsters)
{
    TPreyData* pData = findSlot(PreyId);
    if (!pData)
    {
        return;
    }
    resetSlot(*pData);
    if (!Monsters.empty() && BonusType != PREY_BONUS_NONE)
    {
        assignBonus(*pData, BonusType, BonusValue, BonusGrade);
        assignMonsterList(*pData, Monsters);
        assignState(*pData, PREY_STATE_GRID_SELECTION_CHANGE_MONSTER);
    }
    else
    {
        assignState(*pData, PREY_STATE_INACTIVE);
    }
    markSlotReceived(PreyId);
}

void TPreyStorage::setBestiarySelection(TPreyId PreyId, const TMonsterRaceList& Races)
{
    TPreyData* pData = findSlot(PreyId);
    if (!pData)
    {
        return;
    }
    resetSlot(*pData);
    if (!Races.empty())
    {
        assignMonsterRaceList(*pData, Races);
        assignState(*pData, PREY_STATE_BESTIARY_SELECTION);
    }
    else
    {
        assignState(*pData, PREY_STATE_INACTIVE);
    }
    markSlotReceived(PreyId);
}

void TPreyStorage::setBestiarySelectionChangeMonster(TPreyId PreyId, EPreyBonusType BonusType, quint16 BonusValue,
                                                     quint8 BonusGrade, const TMonsterRaceList& Races)
{
    TPreyData* pData = findSlot(PreyId);
    if (!pData)
    {
        return;
    }
    resetSlot(*pData);
    if (!Races.empty() && BonusType != PREY_BONUS_NONE)
    {
        assignBonus(*pData, BonusType, BonusValue, BonusGrade);
        assignMonsterRaceList(*pData, Races);
        assignState(*pData, PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER);
    }
    else
    {
        assignState(*pData, PREY_STATE_INACTIVE);
    }
    markSlotReceived(PreyId);
}

void TPreyStorage::markSlotReceived(TPreyId PreyId)
{
    if (PreyId < PreySlotCount)
    {
        m_PendingSlots.erase(PreyId);
    }
}

bool TPreyStorage::allSlotsReceived() const
{
    return m_PendingSlots.empty();
}

std::vector<std::shared_ptr<TPreyData>> TPreyStorage::getPreyData() const
{
    return m_PreyData;
}

void TPreyStorage::setListRerollPrice(int Price)
{
    if (m_ListRerollPrice != Price)
    {
        m_ListRerollPrice = Price;
        emit listRerollPriceChanged();
    }
}

int TPreyStorage::getListRerollPrice() const
{
    return m_ListRerollPrice;
}

void TPreyStorage::setBonusRerollPrice(int Price)
{
    if (m_BonusRerollPrice != Price)
    {
        m_BonusRerollPrice = Price;
        emit bonusRerollPriceChanged();
        emit bonusRerollPossibleChanged();
    }
}

int TPreyStorage::getBonusRerollPrice() const
{
    return m_BonusRerollPrice;
}

bool TPreyStorage::isBonusRerollPossible() const
{
    return static_cast<quint32>(m_PreyWildcardAmount) >= static_cast<quint32>(m_BonusRerollPrice);
}

void TPreyStorage::setChoosePreyPrice(int Price)
{
    if (m_ChoosePreyPrice != Price)
    {
        m_ChoosePreyPrice = Price;
        emit choosePreyPriceChanged();
        emit choosePreyPossibleChanged();
    }
}

int TPreyStorage::getChoosePreyPrice() const
{
    return m_ChoosePreyPrice;
}

bool TPreyStorage::isChoosePreyPossible() const
{
    return static_cast<quint32>(m_PreyWildcardAmount) >= static_cast<quint32>(m_ChoosePreyPrice);
}

void TPreyStorage::setPreyWildcardAmount(int Amount)
{
    if (m_PreyWildcardAmount != Amount)
    {
        m_PreyWildcardAmount = Amount;
        emit preyWildcardAmountChanged();
        emit bonusRerollPossibleChanged();
        emit choosePreyPossibleChanged();
    }
}

int TPreyStorage::getPreyWildcardAmount() const
{
    return m_PreyWildcardAmount;
}

TMonsterRaceSet TPreyStorage::getActivePreyRaces() const
{
    TMonsterRaceSet Races;
    const std::vector<norva::cyclopedia::TStaticMonster>& Monsters = norva::cyclopedia::getStaticMonsters();
    for (const std::shared_ptr<TPreyData>& pData : m_PreyData)
    {
        if (pData->m_State != PREY_STATE_ACTIVE)
        {
            continue;
        }
        norva::cyclopedia::TMonsterRaceID RaceId = 0;
        for (const norva::cyclopedia::TStaticMonster& Monster : Monsters)
        {
            if (Monster.Name.compare(pData->m_MonsterInformation.name, Qt::CaseInsensitive) == 0)
            {
                RaceId = Monster.RaceId;
                break;
            }
        }
        Races.insert(RaceId);
    }
    return Races;
}

void TPreyStorage::setHuntingTaskRaces(const TMonsterRaceSet& Races)
{
    for (const std::shared_ptr<TPreyData>& pData : m_PreyData)
    {
        if (pData->m_HuntingTaskRaces != Races)
        {
            pData->m_HuntingTaskRaces = Races;
            emit pData->huntingTaskRacesChanged();
        }
    }
}

void TPreyStorage::resetSlot(TPreyData& Data)
{
    assignUnlockOption(Data, PREY_ONLOCK_OPTION_NONE);
    assignBonus(Data, PREY_BONUS_NONE, 0, 0);
    assignMonsterInformation(Data, TPreyMonsterInfo());
    assignMonsterList(Data, TPreyMonsterList());
    assignMonsterRaceList(Data, TMonsterRaceList());
    assignTimeLeft(Data, 0);
}

void TPreyStorage::assignState(TPreyData& Data, EPreyState State)
{
    if (Data.m_State != State)
    {
        Data.m_State = State;
        emit Data.stateChanged();
    }
}

void TPreyStorage::assignUnlockOption(TPreyData& Data, EPreyUnlockOption Option)
{
    if (Data.m_UnlockOption != Option)
    {
        Data.m_UnlockOption = Option;
        emit Data.unlockOptionChanged();
    }
}

void TPreyStorage::assignBonus(TPreyData& Data, EPreyBonusType Type, quint16 Value, quint8 Grade)
{
    if (Data.m_BonusType != Type || Data.m_BonusValue != Value || Data.m_BonusGrade != Grade)
    {
        Data.m_BonusType = Type;
        Data.m_BonusValue = Value;
        Data.m_BonusGrade = Grade;
        emit Data.bonusChanged();
    }
}

void TPreyStorage::assignMonsterInformation(TPreyData& Data, const TPreyMonsterInfo& Monster)
{
    if (Data.m_MonsterInformation != Monster)
    {
        Data.m_MonsterInformation = Monster;
        emit Data.monsterInformationChanged();
    }
}

void TPreyStorage::assignMonsterList(TPreyData& Data, const TPreyMonsterList& Monsters)
{
    if (Data.m_MonsterList != Monsters)
    {
        Data.m_MonsterList = Monsters;
        emit Data.monsterListChanged();
    }
}

void TPreyStorage::assignMonsterRaceList(TPreyData& Data, const TMonsterRaceList& Races)
{
    if (Data.m_MonsterRaceList != Races)
    {
        Data.m_MonsterRaceList = Races;
        emit Data.monsterRaceListChanged();
    }
}

void TPreyStorage::assignTimeLeft(TPreyData& Data, qint64 Seconds)
{
    if (Data.m_TimeLeft != Seconds)
    {
        Data.m_TimeLeft = Seconds;
        emit Data.timeLeftChanged();
    }
}

} // namespace norva::prey

#include "moc_preystorage.cpp"
