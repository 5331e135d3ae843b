#include "appearances/upgradeableobjectappearanceinstance.h"

namespace norva::appearances
{

TUpgradeableObjectAppearanceInstance::TUpgradeableObjectAppearanceInstance(const TAppearanceType& Type,
                                                                           std::uint8_t Tier,
                                                                           const TAppearanceInstanceCreation& Creation)
    : TObjectAppearanceInstance(Type, Creation)
    , m_Tier(Tier)
{
}

} // namespace norva::appearances
