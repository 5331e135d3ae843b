#pragma once

#include "appearances/objectappearanceinstance.h"

namespace norva::appearances
{

// A liquid container or pool: the liquid type picks the colour variant.
class TLiquidObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TLiquidObjectAppearanceInstance(const TAppearanceType& Type, std::uint8_t LiquidType,
                                    const TAppearanceInstanceCreation& Creation);

    std::uint8_t getLiquidType() const { return m_LiquidType; }

    // The pattern (x, y) that draws a liquid, before it is wrapped into the type's pattern size;
    // unknown liquids draw as water.
    static TAppearanceInstancePattern patternOfLiquid(std::uint8_t LiquidType);

private:
    std::uint8_t m_LiquidType;
};

} // namespace norva::appearances
