#include "trade/npctrade/npctradablegood.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "appearances/types/objectappearanceinstancetypeid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace norva::trade
{

namespace
{

constexpr double ShoppingBagPrice = 20.0;
constexpr double ShoppingBagWeight = 1800.0;
constexpr std::uint32_t Unlimited = std::numeric_limits<std::uint32_t>::max();

// floor(Value) as an unsigned 32-bit number; values beyond the range saturate.
std::uint32_t floorToUInt32(double Value)
{
    if (!(Value > 0.0))
    {
        return 0;
    }
    const double Floored = std::floor(Value);
    if (Floored >= double(Unlimited))
    {
        return Unlimited;
    }
    return std::uint32_t(Floored);
}

std::uint32_t saturatingAdd(std::uint32_t First, std::uint32_t Second)
{
    return First > Unlimited - Second ? Unlimited : First + Second;
}

std::uint32_t saturatingMultiply(std::uint32_t First, std::uint32_t Second)
{
    if (First != 0 && Second > Unlimited / First)
    {
        return Unlimited;
    }
    return First * Second;
}

} // namespace

std::uint16_t TNPCTradableGood::getTypeId() const
{
    return appearanceInstance ? std::uint16_t(appearanceInstance->getAppearanceType().getId()) : 0;
}

bool TNPCTradableGood::isCumulative() const
{
    return appearanceInstance && appearanceInstance->getAppearanceType().isCumulative();
}

std::uint8_t TNPCTradableGood::maximumBuyAmount(std::uint64_t Balance, std::uint32_t FreeCapacity, bool IgnoreCapacity,
                                                bool BuyWithBackpacks) const
{
    const double Money = double(Balance);
    const double Capacity = double(FreeCapacity);
    const double Price = double(buyPrice);
    const double Weight = double(weight);
    std::uint32_t ByMoney = Unlimited;
    std::uint32_t ByCapacity = Unlimited;
    if (BuyWithBackpacks)
    {
        const std::uint32_t PerBag = isCumulative() ? 2000 : 20;
        const double BagPrice = Price * PerBag + ShoppingBagPrice;
        const double BagWeight = Weight * PerBag + ShoppingBagWeight;
        const std::uint32_t FullBags = floorToUInt32(Money / BagPrice);
        ByMoney = saturatingMultiply(FullBags, PerBag);
        const double MoneyLeft = Money - (double(FullBags) * BagPrice + ShoppingBagPrice);
        if (MoneyLeft > 0.0)
        {
            // A free good fits any amount into the money left.
            ByMoney = Price > 0.0 ? saturatingAdd(ByMoney, floorToUInt32(MoneyLeft / Price)) : Unlimited;
        }
        if (!IgnoreCapacity)
        {
            const std::uint32_t FullBagsCarried = floorToUInt32(Capacity / BagWeight);
            ByCapacity = saturatingMultiply(FullBagsCarried, PerBag);
            const double CapacityLeft = Capacity - (double(FullBagsCarried) * BagWeight + ShoppingBagWeight);
            if (CapacityLeft > 0.0 && weight != 0)
            {
                ByCapacity = saturatingAdd(ByCapacity, floorToUInt32(CapacityLeft / Weight));
            }
        }
    }
    else
    {
        ByMoney = Price > 0.0 ? floorToUInt32(Money / Price) : Unlimited;
        if (!IgnoreCapacity && weight != 0)
        {
            ByCapacity = floorToUInt32(Capacity / Weight);
        }
    }
    return std::uint8_t(std::min({ByMoney, ByCapacity, MaximumTradeAmount}));
}

bool TNPCTradableGood::operator==(const TNPCTradableGood& Other) const
{
    if (!appearanceInstance || !Other.appearanceInstance)
    {
        return false;
    }
    using norva::appearances::TObjectAppearanceInstanceTypeID;
    // The instance key holds the type id and the instance's own data (liquid, count, hook, tier).
    return TObjectAppearanceInstanceTypeID::fromAppearanceInstance(appearanceInstance) ==
               TObjectAppearanceInstanceTypeID::fromAppearanceInstance(Other.appearanceInstance) &&
           name == Other.name && sellPrice == Other.sellPrice && buyPrice == Other.buyPrice && weight == Other.weight;
}

} // namespace norva::trade
