#include "appearances/tutorialfieldeffectinstance.h"

#include "animation/animator.h"
#include "appearances/appearanceinstancespritesequence.h"

namespace norva::appearances
{

TTutorialFieldEffectInstance::TTutorialFieldEffectInstance(const TAppearanceType& Type,
                                                           const worldmap::TWorldMapCoordinate& Field,
                                                           std::uint8_t Elevation,
                                                           const TAppearanceInstanceCreation& Creation)
    : TFieldEffectInstance(Type, Field, Elevation, Creation)
{
    if (const auto pAnimator = getSpriteSequence()->getAnimator())
    {
        pAnimator->setWrapAtEnd(true);
    }
}

bool TTutorialFieldEffectInstance::isFinished() const
{
    return m_Finished || TFieldEffectInstance::isFinished();
}

} // namespace norva::appearances
