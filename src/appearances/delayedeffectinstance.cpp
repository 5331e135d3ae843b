#include "appearances/delayedeffectinstance.h"

#include "appearances/framegroup.h"
#include "appearances/types/dummyappearanceinstancespriteinfo.h"

namespace norva::appearances
{

namespace
{

// The field under a pixel position, rounded toward zero.
worldmap::TWorldMapCoordinate fieldOfPixelPosition(const worldmap::TWorldMapSubfieldCoordinate& Position)
{
    return {Position.getX() / worldmap::TWorldMapSubfieldCoordinate::PixelsPerField,
            Position.getY() / worldmap::TWorldMapSubfieldCoordinate::PixelsPerField, Position.getZ()};
}

// A type that draws nothing: one frame group without sprites.
TAppearanceType makePlaceholderType()
{
    TAppearanceType Type;
    Type.setSpritesInfo(FRAME_GROUP_OBJECT_INITIAL, TAppearanceTypeSpritesInfo());
    return Type.takeNormalized();
}

} // namespace

TDelayedEffectInstance::TDelayedEffectInstance(std::shared_ptr<TEffectInstance> pInnerEffect, std::int64_t CreationTime,
                                               std::int64_t Delay)
    : TEffectInstance(pInnerEffect->getAppearanceType(), fieldOfPixelPosition(pInnerEffect->getPixelPosition()),
                      {CreationTime, 0})
    , m_pInnerEffect(std::move(pInnerEffect))
    , m_PlaceholderType(makePlaceholderType())
    , m_pPlaceholderInstance(
          std::make_shared<TAppearanceInstance>(m_PlaceholderType, TAppearanceInstanceCreation{0, 0}))
    , m_Delay(Delay)
    , m_CreationTime(CreationTime)
    , m_CurrentTime(CreationTime)
    , m_pEmptySpriteInfo(std::make_shared<TDummyAppearanceInstanceSpriteInfo>())
{
}

TDelayedEffectInstance::~TDelayedEffectInstance() = default;

bool TDelayedEffectInstance::isActive() const
{
    return m_CurrentTime > m_CreationTime + m_Delay;
}

const TAppearanceType& TDelayedEffectInstance::getAppearanceType() const
{
    return isActive() ? m_pInnerEffect->getAppearanceType() : m_pPlaceholderInstance->getAppearanceType();
}

const TAppearanceInstanceSpriteInfoPointer& TDelayedEffectInstance::getCurrentSpriteInfo() const
{
    return isActive() ? m_pInnerEffect->getCurrentSpriteInfo() : m_pEmptySpriteInfo;
}

bool TDelayedEffectInstance::updateAnimation(::shared::TMilliseconds Now)
{
    m_CurrentTime = Now;
    if (!isActive())
    {
        return false;
    }
    // The inner effect was made with the creation time as its start: shifted by the delay it
    // begins at its first phase.
    return m_pInnerEffect->updateAnimation(Now - m_Delay);
}

void TDelayedEffectInstance::appendSpriteDrawInfos(const worldmap::TWorldMapCoordinate& Field,
                                                   std::vector<TAppearanceInstanceSpriteDrawInfo>& DrawInfos) const
{
    if (isActive())
    {
        m_pInnerEffect->appendSpriteDrawInfos(Field, DrawInfos);
    }
}

worldmap::TWorldMapSubfieldCoordinate TDelayedEffectInstance::getPixelPosition() const
{
    return m_pInnerEffect->getPixelPosition();
}

bool TDelayedEffectInstance::isFinished() const
{
    return m_pInnerEffect->isFinished();
}

} // namespace norva::appearances
