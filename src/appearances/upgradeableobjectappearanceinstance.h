#pragma once

#include "appearances/objectappearanceinstance.h"

namespace norva::appearances
{

// An object with an upgrade tier; drawn with pattern (0, 0, 0).
class TUpgradeableObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TUpgradeableObjectAppearanceInstance(const TAppearanceType& Type, std::uint8_t Tier,
                                         const TAppearanceInstanceCreation& Creation);

    std::uint8_t getTier() const { return m_Tier; }

private:
    std::uint8_t m_Tier;
};

} // namespace norva::appearances
