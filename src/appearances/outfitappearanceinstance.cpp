#include "appearances/outfitappearanceinstance.h"

#include "appearances/appearanceinstancespritesequence.h"
#include "appearances/appearancetype.h"
#include "appearances/framegroup.h"

namespace norva::appearances
{

TOutfitAppearanceInstance::TOutfitAppearanceInstance(const TAppearanceType& Type,
                                                     const TAppearanceInstanceCreation& Creation)
    : TAppearanceInstance(Type, Creation)
{
}

TOutfitAppearanceInstance::TOutfitAppearanceInstance(const TAppearanceType& Type, std::uint8_t Direction,
                                                     const TAppearanceInstanceCreation& Creation)
    : TAppearanceInstance(Type, Creation)
{
    auto pMovingInfo = spritesInfoOfGroup(FRAME_GROUP_OUTFIT_MOVING);
    const bool Walking = walksBySteps(*pMovingInfo);
    setSequences(std::make_shared<TAppearanceInstanceSpriteSequence>(spritesInfoOfGroup(FRAME_GROUP_OUTFIT_IDLE)),
                 std::make_shared<TAppearanceInstanceSpriteSequence>(std::move(pMovingInfo), Walking));
    TAppearanceInstanceSpriteSequence Preview(*m_pIdleSequence);
    Preview.setPattern({PreviewDirection, 0, 0}, {0, 0});
    m_pPreviewSpriteInfo = Preview.getFirstSpriteInfo();
    setDirections(Direction, Direction, 0, true);
}

std::shared_ptr<const TAppearanceTypeSpritesInfo> TOutfitAppearanceInstance::spritesInfoOfGroup(int FrameGroup) const
{
    return std::make_shared<const TAppearanceTypeSpritesInfo>(getAppearanceType().getSpritesInfo(FrameGroup));
}

bool TOutfitAppearanceInstance::walksBySteps(const TAppearanceTypeSpritesInfo& Moving)
{
    return !Moving.getAnimation().isSynchronized();
}

void TOutfitAppearanceInstance::setSequences(std::shared_ptr<TAppearanceInstanceSpriteSequence> pIdle,
                                             std::shared_ptr<TAppearanceInstanceSpriteSequence> pMoving)
{
    m_pIdleSequence = std::move(pIdle);
    m_pMovingSequence = std::move(pMoving);
    setSpriteSequence(m_pIdleSequence);
}

bool TOutfitAppearanceInstance::updateAnimation(::shared::TMilliseconds Now)
{
    return updateAnimations(Now, true, true);
}

bool TOutfitAppearanceInstance::isOutfit() const
{
    return true;
}

bool TOutfitAppearanceInstance::takeDirections(std::uint8_t IdleDirection, std::uint8_t MovingDirection,
                                               std::uint8_t MountPattern, bool Force)
{
    if (!Force && IdleDirection == m_IdleDirection && MovingDirection == m_MovingDirection &&
        MountPattern == m_MountPattern)
    {
        return false;
    }
    m_IdleDirection = IdleDirection;
    m_MovingDirection = MovingDirection;
    m_MountPattern = MountPattern;
    return true;
}

void TOutfitAppearanceInstance::applyDirections()
{
    m_pIdleSequence->setPattern({m_IdleDirection, 0, m_MountPattern}, {0, 0});
    m_pMovingSequence->setPattern({m_MovingDirection, 0, m_MountPattern}, {0, 0});
}

void TOutfitAppearanceInstance::setDirections(std::uint8_t IdleDirection, std::uint8_t MovingDirection,
                                              std::uint8_t MountPattern, bool Force)
{
    if (takeDirections(IdleDirection, MovingDirection, MountPattern, Force))
    {
        applyDirections();
    }
}

TAppearanceInstanceSpriteInfoPointer TOutfitAppearanceInstance::getIdleSpriteInfo() const
{
    return m_pIdleSequence->getCurrentSpriteInfo();
}

TAppearanceInstanceSpriteInfoPointer TOutfitAppearanceInstance::getMovingSpriteInfo() const
{
    return m_pMovingSequence->getCurrentSpriteInfo();
}

const TAppearanceInstanceSpriteInfoPointer& TOutfitAppearanceInstance::getPreviewSpriteInfo() const
{
    return m_pPreviewSpriteInfo;
}

bool TOutfitAppearanceInstance::updateAnimations(::shared::TMilliseconds Now, bool UpdateIdle, bool UpdateMoving)
{
    bool Changed = false;
    if (UpdateIdle)
    {
        Changed = m_pIdleSequence->updateAnimation(Now) || Changed;
    }
    if (UpdateMoving)
    {
        Changed = m_pMovingSequence->updateAnimation(Now) || Changed;
    }
    return Changed;
}

void TOutfitAppearanceInstance::setMovementTiming(std::int64_t StepDuration, std::int64_t StepStart)
{
    m_pMovingSequence->setMovementTiming(StepDuration, StepStart);
}

void TOutfitAppearanceInstance::updatePreviewSpriteInfo()
{
    TAppearanceInstanceSpriteSequence Preview(*getSpriteSequence());
    Preview.setPattern({PreviewDirection, 0, 0}, {0, 0});
    m_pPreviewSpriteInfo = Preview.getFirstSpriteInfo();
}

} // namespace norva::appearances
