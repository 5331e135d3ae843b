#pragma once

#include "appearances/effectinstance.h"

#include <memory>

namespace norva::animation
{
class TWorldMapLinearMovementTween;
}

namespace norva::appearances
{

// A projectile flying in a straight line from one field to another, its pattern pointing in
// the direction of flight; finished when it arrives.
class TMissileEffectInstance : public TEffectInstance
{
public:
    // The flight takes trunc(sqrt(distance in fields)) x the fly delay.
    TMissileEffectInstance(const TAppearanceType& Type, const worldmap::TWorldMapCoordinate& Source,
                           std::uint8_t SourceElevation, const worldmap::TWorldMapCoordinate& Target,
                           std::uint8_t TargetElevation, const TAppearanceInstanceCreation& Creation);
    ~TMissileEffectInstance() override;

    // Always true: the missile moves every frame.
    bool updateAnimation(::shared::TMilliseconds Now) override;
    worldmap::TWorldMapSubfieldCoordinate getPixelPosition() const override;
    bool isFinished() const override;

    const std::shared_ptr<animation::TWorldMapLinearMovementTween>& getFlight() const { return m_pFlight; }

    // The milliseconds per step of flight, process-wide; the client sets it once from its
    // configuration ([GRAPHICS] missileFlyDelayMsec), 150 until then.
    static void setMissileFlyDelay(std::int64_t Milliseconds);
    static std::int64_t getMissileFlyDelay();

    // The pattern (x, y) for a flight by the pixel delta: three columns and rows around the
    // centre, by the angle of flight in steps of 45 degrees.
    static TAppearanceInstancePattern patternOfDirection(std::int32_t DeltaX, std::int32_t DeltaY);

private:
    std::shared_ptr<animation::TWorldMapLinearMovementTween> m_pFlight;
};

} // namespace norva::appearances
