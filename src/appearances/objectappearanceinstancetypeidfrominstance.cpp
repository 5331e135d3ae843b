// The identity of a live instance needs the instance classes, so it is built here rather than
// with the value type itself.
#include "appearances/types/objectappearanceinstancetypeid.h"

#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"

namespace norva::appearances
{

TObjectAppearanceInstanceTypeID
TObjectAppearanceInstanceTypeID::fromAppearanceInstance(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    TObjectAppearanceInstanceTypeID Id;
    if (!pInstance)
    {
        return Id;
    }
    Id.typeId = std::uint16_t(pInstance->getAppearanceType().getId() & 0xFFFF);
    if (const auto* pLiquid = dynamic_cast<const TLiquidObjectAppearanceInstance*>(pInstance.get()))
    {
        Id.kind = OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID;
        Id.liquidType = pLiquid->getLiquidType();
    }
    else if (const auto* pCumulative = dynamic_cast<const TCumulativeObjectAppearanceInstance*>(pInstance.get()))
    {
        Id.kind = OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE;
        Id.count = pCumulative->getCount();
    }
    else if (const auto* pHangable = dynamic_cast<const THangableObjectAppearanceInstance*>(pInstance.get()))
    {
        Id.kind = OBJECT_APPEARANCE_INSTANCE_KIND_HANGABLE;
        Id.hookDirection = pHangable->getHookDirection();
    }
    else if (const auto* pUpgradeable = dynamic_cast<const TUpgradeableObjectAppearanceInstance*>(pInstance.get()))
    {
        Id.kind = OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
        Id.upgradeTier = pUpgradeable->getTier();
    }
    return Id;
}

} // namespace norva::appearances
