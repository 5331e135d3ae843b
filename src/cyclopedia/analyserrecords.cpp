#include "cyclopedia/analyserrecords.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancemarketproperties.h"
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/specialmeaningappearanceids.h"

#include <utility>

namespace norva::cyclopedia
{

std::uint32_t countOfObject(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pInstance)
{
    if (!pInstance || !pInstance->getAppearanceType().isCumulative())
    {
        return 1;
    }
    const auto* pPile = dynamic_cast<const norva::appearances::TCumulativeObjectAppearanceInstance*>(pInstance.get());
    return pPile ? pPile->getCount() : 1;
}

QString trackedItemDisplayName(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pInstance)
{
    using Ids = norva::appearances::TSpecialMeaningAppearanceIds;
    if (!pInstance)
    {
        return qtTrId("dummy_unknown");
    }
    const auto& Type = pInstance->getAppearanceType();
    if (const auto pMarket = Type.getMarketProperties())
    {
        if (QString Name = pMarket->name(); !Name.isEmpty())
        {
            return Name;
        }
    }
    const std::uint16_t Id = Type.getId();
    // A coin id of 0 means the appearances named no such coin.
    if (Id != 0 && Id == Ids::GoldCoinId)
    {
        return qtTrId("gold_coin");
    }
    if (Id != 0 && Id == Ids::PlatinumCoinId)
    {
        return qtTrId("platinum_coin");
    }
    if (Id != 0 && Id == Ids::CrystalCoinId)
    {
        return qtTrId("crystal_coin");
    }
    if (!Type.getName().isEmpty())
    {
        return Type.getName();
    }
    return qtTrId("dummy_unknown");
}

TTrackedItemRecord::TTrackedItemRecord(std::shared_ptr<norva::appearances::TAppearanceInstance> pObject,
                                       std::int32_t StartTime, bool Automatic)
    : pInstance(std::move(pObject))
    , objectType(pInstance ? pInstance->getAppearanceType().getId() : 0)
    , recordStartTime(StartTime)
    , automaticallyTracked(Automatic)
{
}

TLootedItemRecord::TLootedItemRecord(std::int32_t KillTime, const QString& CreatureName, const QUuid& KillId,
                                     const std::shared_ptr<norva::appearances::TAppearanceInstance>& pObject,
                                     ::shared::TMilliseconds Timestamp,
                                     std::shared_ptr<norva::appearances::TAppearanceInstance> pCreatureOutfit)
    : killId(KillId)
    , objectType(pObject ? pObject->getAppearanceType().getId() : 0)
    , count(countOfObject(pObject))
    , monsterName(CreatureName)
    , pMonsterOutfit(std::move(pCreatureOutfit))
    , expiryTime(Timestamp + Lifetime)
    , dropTime(KillTime)
{
}

TGainWasteItemRecord::TGainWasteItemRecord(const QString& ObjectName,
                                           std::shared_ptr<norva::appearances::TAppearanceInstance> pObject)
    : pInstance(std::move(pObject))
    , totalCount(countOfObject(pInstance))
    , objectType(pInstance ? pInstance->getAppearanceType().getId() : 0)
    , name(ObjectName)
{
    history.assign(SeededMinutes, 0);
    history.push_back(totalCount);
}

void TGainWasteItemRecord::pushCount(std::uint32_t Count)
{
    if (history.size() >= HistoryCapacity)
    {
        history.pop_front();
    }
    history.push_back(Count);
}

void TGainWasteItemRecord::addCount(std::uint32_t Count)
{
    if (history.empty())
    {
        history.push_back(0);
    }
    history.back() += Count;
    totalCount += Count;
}

std::uint64_t recentCountSum(const TGainWasteItemRecord& Record)
{
    std::uint64_t Sum = 0;
    for (std::size_t Index = TGainWasteItemRecord::SeededMinutes; Index < Record.history.size(); ++Index)
    {
        Sum += Record.history[Index];
    }
    return Sum;
}

} // namespace norva::cyclopedia
