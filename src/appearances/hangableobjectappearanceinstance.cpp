#include "appearances/hangableobjectappearanceinstance.h"

#include <algorithm>

namespace norva::appearances
{

THangableObjectAppearanceInstance::THangableObjectAppearanceInstance(const TAppearanceType& Type,
                                                                     std::int32_t HookDirection,
                                                                     const TAppearanceInstanceCreation& Creation)
    : TObjectAppearanceInstance(Type, Creation)
{
    setHookDirection(HookDirection);
}

void THangableObjectAppearanceInstance::setHookDirection(std::int32_t HookDirection)
{
    m_HookDirection = HookDirection;
    // Computed on bytes: a direction past the pattern width uses the last column.
    const auto Column = std::min(std::uint8_t(HookDirection), std::uint8_t(patternWidth() - 1));
    setPattern({Column, 0, 0});
}

std::int32_t THangableObjectAppearanceInstance::getHookDirection() const
{
    return m_HookDirection;
}

} // namespace norva::appearances
