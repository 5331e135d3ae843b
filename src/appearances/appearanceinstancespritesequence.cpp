#include "appearances/appearanceinstancespritesequence.h"

#include "animation/animator.h"
#include "animation/movingoutfitanimator.h"
#include "appearances/appearancetypespritesinfo.h"
#include "appearances/types/spritesheetappearanceinstancespriteinfo.h"

namespace norva::appearances
{

TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence(
    std::shared_ptr<const TAppearanceTypeSpritesInfo> pSpritesInfo, bool WalkingMode)
    : m_pSpritesInfo(std::move(pSpritesInfo))
    , m_WalkingMode(WalkingMode)
{
}

TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence(const TAppearanceInstanceSpriteSequence& Other) =
    default;

TAppearanceInstanceSpriteSequence::~TAppearanceInstanceSpriteSequence() = default;

const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstanceSpriteSequence::emptySpriteInfo()
{
    static const TAppearanceInstanceSpriteInfoPointer Empty;
    return Empty;
}

void TAppearanceInstanceSpriteSequence::initAnimation(std::int64_t StartTime)
{
    if (!m_pSpritesInfo->isAnimated())
    {
        return;
    }
    const TSpriteAnimation& Animation = m_pSpritesInfo->getAnimation();
    const auto PhaseCount = std::uint32_t(Animation.getPhases().size());
    if (!m_WalkingMode)
    {
        m_pAnimator = std::make_shared<animation::TAnimator>(Animation, StartTime);
        return;
    }
    // Copies of a walking sequence keep walking in step with the original.
    if (auto pWalk = std::dynamic_pointer_cast<animation::TMovingOutfitAnimator>(m_pAnimator))
    {
        pWalk->setPhaseCount(PhaseCount);
        return;
    }
    m_pAnimator = std::make_shared<animation::TMovingOutfitAnimator>(
        PhaseCount, Animation.getLoopType() == TSpriteAnimation::LOOP_TYPE_PINGPONG);
}

void TAppearanceInstanceSpriteSequence::setPattern(const TAppearanceInstancePattern& Pattern,
                                                   const TAppearanceInstanceCreation& Creation)
{
    m_SpriteInfos.clear();
    const QRect Box = m_pSpritesInfo->getBoundingBox(Pattern.x);
    for (const TSpriteReference& Reference : m_pSpritesInfo->getFrameSpriteReferences(Pattern.x, Pattern.y, Pattern.z))
    {
        m_SpriteInfos.push_back(std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(Reference, Box));
    }
    initAnimation(Creation.startTime);
}

std::vector<TAppearanceInstanceSpriteInfoPointer> TAppearanceInstanceSpriteSequence::getSpriteInfos() const
{
    return m_SpriteInfos;
}

const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstanceSpriteSequence::getCurrentSpriteInfo() const
{
    if (m_SpriteInfos.empty())
    {
        return emptySpriteInfo();
    }
    if (!m_pAnimator)
    {
        return m_SpriteInfos.front();
    }
    // The animation and the sprite list come from the same data and agree for sound files; a
    // phase past the list wraps instead of reading beyond it.
    const std::int32_t Phase = m_pAnimator->getPhase();
    return m_SpriteInfos[Phase < 0 ? 0 : std::size_t(Phase) % m_SpriteInfos.size()];
}

const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstanceSpriteSequence::getFirstSpriteInfo() const
{
    return m_SpriteInfos.empty() ? emptySpriteInfo() : m_SpriteInfos.front();
}

std::shared_ptr<animation::TAnimator> TAppearanceInstanceSpriteSequence::getAnimator() const
{
    return m_pAnimator;
}

bool TAppearanceInstanceSpriteSequence::updateAnimation(::shared::TMilliseconds Now)
{
    if (!m_pAnimator)
    {
        return false;
    }
    const std::int32_t Before = m_pAnimator->getPhase();
    m_pAnimator->update(Now);
    return m_pAnimator->getPhase() != Before;
}

void TAppearanceInstanceSpriteSequence::setMovementTiming(std::int64_t StepDuration, std::int64_t StepStart)
{
    if (auto pWalk = std::dynamic_pointer_cast<animation::TMovingOutfitAnimator>(m_pAnimator))
    {
        pWalk->setStepTiming(StepDuration, StepStart);
    }
}

} // namespace norva::appearances
