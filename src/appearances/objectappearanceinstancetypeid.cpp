#include "appearances/objectappearanceinstancetypeid.h"

#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"

#include <boost/container_hash/hash.hpp>

#include <tuple>

namespace norva::appearances
{

namespace
{

auto allFields(const TObjectAppearanceInstanceTypeID& Id)
{
    return std::tie(Id.typeId, Id.kind, Id.liquidType, Id.count, Id.hookDirection, Id.upgradeTier);
}

auto fieldsWithoutCount(const TObjectAppearanceInstanceTypeID& Id)
{
    return std::tie(Id.typeId, Id.kind, Id.liquidType, Id.hookDirection, Id.upgradeTier);
}

} // namespace

bool TObjectAppearanceInstanceTypeID::TCompareWithoutCount::operator()(
    const TObjectAppearanceInstanceTypeID& Left, const TObjectAppearanceInstanceTypeID& Right) const
{
    return fieldsWithoutCount(Left) < fieldsWithoutCount(Right);
}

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

bool TObjectAppearanceInstanceTypeID::operator==(const TObjectAppearanceInstanceTypeID& Other) const
{
    return allFields(*this) == allFields(Other);
}

bool TObjectAppearanceInstanceTypeID::operator<(const TObjectAppearanceInstanceTypeID& Other) const
{
    return allFields(*this) < allFields(Other);
}

} // namespace norva::appearances

std::size_t std::hash<norva::appearances::TObjectAppearanceInstanceTypeID>::operator()(
    const norva::appearances::TObjectAppearanceInstanceTypeID& Id) const noexcept
{
    std::size_t Seed = 0;
    boost::hash_combine(Seed, Id.typeId);
    boost::hash_combine(Seed, Id.kind);
    boost::hash_combine(Seed, Id.liquidType);
    boost::hash_combine(Seed, Id.count);
    boost::hash_combine(Seed, Id.hookDirection);
    boost::hash_combine(Seed, Id.upgradeTier);
    return Seed;
}
