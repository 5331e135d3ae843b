#include "appearances/fieldeffectinstance.h"

#include "animation/animator.h"
#include "appearances/appearanceinstancespritesequence.h"

namespace norva::appearances
{

TFieldEffectInstance::TFieldEffectInstance(const TAppearanceType& Type, const worldmap::TWorldMapCoordinate& Field,
                                           std::uint8_t Elevation, const TAppearanceInstanceCreation& Creation)
    : TEffectInstance(Type, Field, Creation)
    , m_PixelPosition(Field.getX() * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField - Elevation,
                      Field.getY() * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField - Elevation, Field.getZ())
{
}

worldmap::TWorldMapSubfieldCoordinate TFieldEffectInstance::getPixelPosition() const
{
    return m_PixelPosition;
}

bool TFieldEffectInstance::isFinished() const
{
    const auto pAnimator = getSpriteSequence()->getAnimator();
    return !pAnimator || pAnimator->hasEnded();
}

} // namespace norva::appearances
