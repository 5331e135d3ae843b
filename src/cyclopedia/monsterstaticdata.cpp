#include "cyclopedia/monsterstaticdata.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancespritesequence.h"
#include "appearances/outfitappearanceinstance.h"
#include "shared/textformatting.h"

namespace norva::cyclopedia
{

const TStaticMonster* findMonsterStaticData(TMonsterRaceID RaceId, const std::vector<TStaticMonster>& Table)
{
    // The first entry whose id is not less than the wanted one.
    auto First = Table.begin();
    auto Count = Table.size();
    while (Count > 0)
    {
        const auto Half = Count / 2;
        const auto Middle = First + static_cast<std::ptrdiff_t>(Half);
        if (Middle->RaceId < RaceId)
        {
            First = Middle + 1;
            Count -= Half + 1;
        }
        else
        {
            Count = Half;
        }
    }
    return First != Table.end() && First->RaceId == RaceId ? &*First : nullptr;
}

TStaticMonster getMonsterStaticData(TMonsterRaceID RaceId)
{
    const TStaticMonster* pEntry = findMonsterStaticData(RaceId, getStaticMonsters());
    return pEntry != nullptr ? *pEntry : TStaticMonster{};
}

std::vector<TMonsterRaceID> getBossRaceIds()
{
    std::vector<TMonsterRaceID> RaceIds;
    RaceIds.reserve(getStaticBosses().size());
    for (const TStaticMonster& Boss : getStaticBosses())
    {
        RaceIds.push_back(Boss.RaceId);
    }
    return RaceIds;
}

std::shared_ptr<norva::appearances::TAppearanceInstance>
createMonsterAppearanceInstance(TMonsterRaceID RaceId, norva::appearances::TAppearanceInstanceFactory& Factory)
{
    const TStaticMonster* pEntry = findMonsterStaticData(RaceId, getStaticMonsters());
    if (pEntry == nullptr)
    {
        return nullptr;
    }
    std::shared_ptr<norva::appearances::TOutfitAppearanceInstance> pInstance;
    if (pEntry->OutfitValue == 0)
    {
        norva::appearances::TOutfitConfiguration Configuration;
        Configuration.headColor = pEntry->Colors[0];
        Configuration.torsoColor = pEntry->Colors[1];
        Configuration.legsColor = pEntry->Colors[2];
        Configuration.detailColor = pEntry->Colors[3];
        Configuration.firstAddon = pEntry->FirstAddon;
        Configuration.secondAddon = pEntry->SecondAddon;
        // Races face south.
        pInstance = Factory.createOutfit(pEntry->LookType, 2, Configuration, {});
    }
    else
    {
        pInstance = Factory.createObjectOutfit(pEntry->OutfitValue, {});
    }
    if (pInstance && pInstance->getMovingSequence())
    {
        pInstance->getMovingSequence()->setMovementTiming(1000, 0);
    }
    return pInstance;
}

QString monsterRaceDisplayName(TMonsterRaceID RaceId, EMonsterUnlockState UnlockState)
{
    if (UnlockState != MonsterUnlockStateUnknown)
    {
        if (const TStaticMonster* pEntry = findMonsterStaticData(RaceId, getStaticMonsters()))
        {
            return ::shared::capitalizeWords(pEntry->Name);
        }
    }
    return qtTrId("monsters_unknown_name");
}

} // namespace norva::cyclopedia
