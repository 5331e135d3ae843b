#include "animation/movingoutfitanimator.h"

#include <algorithm>

namespace norva::animation
{

TMovingOutfitAnimator::TMovingOutfitAnimator(std::uint32_t PhaseCount, bool PingPong)
    : TAnimator(appearances::TSpriteAnimation(), 0)
    , m_PingPong(PingPong)
{
    setPhaseCount(PhaseCount);
}

void TMovingOutfitAnimator::setPhaseCount(std::uint32_t PhaseCount)
{
    // No phases at all walks like one: every division below needs a count of at least 1.
    m_PhaseCount = std::max<std::uint32_t>(PhaseCount, 1);
    m_EffectivePhaseCount = m_PingPong && m_PhaseCount > 1 ? 2 * m_PhaseCount - 2 : m_PhaseCount;
    m_ShortestPhase = m_ShortestCycle / std::int64_t(m_EffectivePhaseCount);
    m_LongestPhase = m_LongestCycle / std::int64_t(m_EffectivePhaseCount);
    if (std::uint32_t(m_CurrentPhase) >= m_PhaseCount)
    {
        m_CurrentPhase = 0;
    }
}

std::int64_t TMovingOutfitAnimator::getPhaseDuration() const
{
    return std::clamp(m_StepDuration / std::int64_t(m_EffectivePhaseCount), m_ShortestPhase, m_LongestPhase);
}

void TMovingOutfitAnimator::setStepTiming(const std::int64_t& Duration, const std::int64_t& Start)
{
    if (Duration == m_StepDuration)
    {
        return;
    }
    const double Fraction = m_PhaseFraction;
    m_StepDuration = Duration;
    m_StepStartTime = Start;
    const std::int64_t PhaseDuration = getPhaseDuration();
    m_PhaseOffset = m_CurrentPhase * PhaseDuration + std::int64_t(double(PhaseDuration) * Fraction);
}

void TMovingOutfitAnimator::update(const std::int64_t& Now)
{
    const std::int64_t Elapsed = std::max<std::int64_t>(Now - m_StepStartTime, 0);
    const std::int64_t PhaseDuration = getPhaseDuration();
    // A cycle bound below the phase count gives phases of 0 ms: then the walk stands still.
    const std::int64_t Quotient = PhaseDuration > 0 ? (Elapsed + m_PhaseOffset) / PhaseDuration : 0;
    const auto Low = std::uint32_t(std::uint64_t(Quotient));
    if (m_PingPong)
    {
        const std::uint32_t Period = std::max<std::uint32_t>(2 * m_PhaseCount - 2, 1);
        const std::uint32_t Rest = Low % Period;
        m_CurrentPhase = std::int32_t(Rest <= m_PhaseCount - 1 ? Rest : 2 * (m_PhaseCount - 1) - Rest);
    }
    else
    {
        m_CurrentPhase = std::int32_t(Low % m_EffectivePhaseCount);
    }
    m_PhaseFraction = getPhaseFractionAt(Now);
}

double TMovingOutfitAnimator::getPhaseFractionAt(const std::int64_t& Now) const
{
    const std::int64_t PhaseDuration = getPhaseDuration();
    if (PhaseDuration == 0)
    {
        return 0.0;
    }
    return double((m_PhaseOffset + Now) % PhaseDuration) / double(PhaseDuration);
}

} // namespace norva::animation
