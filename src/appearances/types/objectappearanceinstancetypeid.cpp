#include "appearances/types/objectappearanceinstancetypeid.h"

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
