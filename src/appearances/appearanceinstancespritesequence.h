#pragma once

#include "appearances/appearanceinstancecreation.h"
#include "appearances/appearanceinstancepattern.h"
#include "appearances/types/appearanceinstancespriteinfo.h"
#include "shared/clockservice.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::animation
{
class TAnimator;
}

namespace norva::appearances
{

class TAppearanceTypeSpritesInfo;

// Turns one frame group, one pattern and the passing time into the sprite info shown now:
// one sprite info per animation phase and an animator that picks the current one. Copies share
// the frame group and the animator until their next initAnimation.
class TAppearanceInstanceSpriteSequence
{
public:
    // In walking mode an animated frame group follows the walk (a moving-outfit animator)
    // instead of the clock.
    TAppearanceInstanceSpriteSequence(std::shared_ptr<const TAppearanceTypeSpritesInfo> pSpritesInfo,
                                      bool WalkingMode = false);
    TAppearanceInstanceSpriteSequence(const TAppearanceInstanceSpriteSequence& Other);
    TAppearanceInstanceSpriteSequence& operator=(const TAppearanceInstanceSpriteSequence&) = delete;

    virtual void initAnimation(std::int64_t StartTime);
    virtual ~TAppearanceInstanceSpriteSequence();
    // Rebuilds the per-phase sprite infos and restarts the animation at the creation's start.
    virtual void setPattern(const TAppearanceInstancePattern& Pattern, const TAppearanceInstanceCreation& Creation);
    virtual std::vector<TAppearanceInstanceSpriteInfoPointer> getSpriteInfos() const;
    virtual const TAppearanceInstanceSpriteInfoPointer& getCurrentSpriteInfo() const;
    virtual const TAppearanceInstanceSpriteInfoPointer& getFirstSpriteInfo() const;
    virtual std::shared_ptr<animation::TAnimator> getAnimator() const;
    // True when the phase shown changed.
    virtual bool updateAnimation(::shared::TMilliseconds Now);
    // The step timing of a walk; only a moving-outfit animator takes it.
    virtual void setMovementTiming(std::int64_t StepDuration, std::int64_t StepStart);

    const std::shared_ptr<const TAppearanceTypeSpritesInfo>& getSpritesInfo() const { return m_pSpritesInfo; }
    bool isWalkingMode() const { return m_WalkingMode; }

protected:
    static const TAppearanceInstanceSpriteInfoPointer& emptySpriteInfo();

    std::shared_ptr<const TAppearanceTypeSpritesInfo> m_pSpritesInfo;
    std::shared_ptr<animation::TAnimator> m_pAnimator;
    std::vector<TAppearanceInstanceSpriteInfoPointer> m_SpriteInfos;
    bool m_WalkingMode = false;
};

} // namespace norva::appearances
