#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::trade
{

// One good of a trader's offer. Prices and weight are per object; a price of 0 means the good is
// not traded in that direction. The weight is in hundredths of an ounce.
struct TNPCTradableGood
{
    // The most objects one request may trade.
    static constexpr std::uint32_t MaximumTradeAmount = 100;

    std::shared_ptr<norva::appearances::TAppearanceInstance> appearanceInstance;
    QString name;
    std::uint32_t sellPrice = 0;
    std::uint32_t buyPrice = 0;
    std::uint32_t weight = 0;

    // The appearance type id of the good; 0 without an instance.
    std::uint16_t getTypeId() const;
    bool isCumulative() const;

    // The most objects the player can buy with Balance and FreeCapacity (hundredths of an ounce),
    // at most 100. With backpacks the objects come packed in shopping bags, each holding 20
    // objects (2000 of a cumulative good), costing 20 and weighing 18.00 oz.
    std::uint8_t maximumBuyAmount(std::uint64_t Balance, std::uint32_t FreeCapacity, bool IgnoreCapacity,
                                  bool BuyWithBackpacks) const;

    // Both have an instance of the same type and instance data, and name, prices and weight agree.
    bool operator==(const TNPCTradableGood& Other) const;
    bool operator!=(const TNPCTradableGood& Other) const { return !(*this == Other); }
};

} // namespace norva::trade
