#pragma once

#include "animation/animator.h"

namespace norva::animation
{

// The walking frames of an outfit: the phase follows the creature's step timing, so that one
// walk cycle takes about one step (between 280 and 720 ms per pass).
class TMovingOutfitAnimator : public TAnimator
{
public:
    TMovingOutfitAnimator(std::uint32_t PhaseCount, bool PingPong);

    void update(const std::int64_t& Now) override;
    // Takes the phase count n of the walk; a ping-pong walk has 2n - 2 effective phases.
    virtual void setPhaseCount(std::uint32_t PhaseCount);
    virtual void setStepTiming(const std::int64_t& Duration, const std::int64_t& Start);
    virtual std::int64_t getPhaseDuration() const;
    virtual void resetPhase() { m_CurrentPhase = 0; }
    virtual double getPhaseFractionAt(const std::int64_t& Now) const;
    virtual double getPhaseFraction() const { return m_PhaseFraction; }

    std::uint32_t getEffectivePhaseCount() const { return m_EffectivePhaseCount; }

private:
    std::int64_t m_StepDuration = 0;
    std::int64_t m_StepStartTime = 0;
    std::int64_t m_PhaseOffset = 0;
    std::uint32_t m_EffectivePhaseCount = 1;
    std::uint32_t m_PhaseCount = 1;
    bool m_PingPong;
    std::int64_t m_ShortestCycle = 280;
    std::int64_t m_LongestCycle = 720;
    std::int64_t m_ShortestPhase = 1;
    std::int64_t m_LongestPhase = 1;
    double m_PhaseFraction = 0.0;
};

} // namespace norva::animation
