#pragma once

#include "appearances/appearancetype.h"
#include "appearances/effectinstance.h"

#include <memory>

namespace norva::appearances
{

// An effect shown only after a delay: until then it draws nothing; afterwards it is its inner
// effect, whose animation starts at its first phase when the delay has passed.
class TDelayedEffectInstance : public TEffectInstance
{
public:
    TDelayedEffectInstance(std::shared_ptr<TEffectInstance> pInnerEffect, std::int64_t CreationTime,
                           std::int64_t Delay);
    ~TDelayedEffectInstance() override;

    const TAppearanceType& getAppearanceType() const override;
    const TAppearanceInstanceSpriteInfoPointer& getCurrentSpriteInfo() const override;
    bool updateAnimation(::shared::TMilliseconds Now) override;
    void appendSpriteDrawInfos(const worldmap::TWorldMapCoordinate& Field,
                               std::vector<TAppearanceInstanceSpriteDrawInfo>& DrawInfos) const override;
    worldmap::TWorldMapSubfieldCoordinate getPixelPosition() const override;
    bool isFinished() const override;

    // Whether the delay has passed at the time of the last update (strictly later).
    bool isActive() const;
    const std::shared_ptr<TEffectInstance>& getInnerEffect() const { return m_pInnerEffect; }

private:
    std::shared_ptr<TEffectInstance> m_pInnerEffect;
    TAppearanceType m_PlaceholderType;
    std::shared_ptr<TAppearanceInstance> m_pPlaceholderInstance;
    std::int64_t m_Delay;
    std::int64_t m_CreationTime;
    std::int64_t m_CurrentTime;
    TAppearanceInstanceSpriteInfoPointer m_pEmptySpriteInfo;
};

} // namespace norva::appearances
