#include "animation/animator.h"

#include "shared/randomnumbergenerator/randomnumbergenerator.h"

#include <mutex>

namespace norva::animation
{

namespace
{

std::mutex DefaultGeneratorMutex;
std::shared_ptr<::shared::TRandomNumberGenerator> DefaultGenerator;

std::shared_ptr<::shared::TRandomNumberGenerator> defaultGenerator()
{
    std::lock_guard<std::mutex> Lock(DefaultGeneratorMutex);
    return DefaultGenerator ? DefaultGenerator : ::shared::TRandomNumberGenerator::getSharedInstance();
}

} // namespace

void TAnimator::setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator)
{
    std::lock_guard<std::mutex> Lock(DefaultGeneratorMutex);
    DefaultGenerator = std::move(pGenerator);
}

TAnimator::TAnimator(const appearances::TSpriteAnimation& Animation, std::int64_t StartTime,
                     std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator)
    : m_StartTime(Animation.isSynchronized() ? 0 : StartTime)
    , m_Animation(Animation)
    , m_pGenerator(pGenerator ? std::move(pGenerator) : defaultGenerator())
{
    const auto PhaseCount = std::uint32_t(m_Animation.getPhases().size());
    if (m_Animation.hasRandomStartPhase() && PhaseCount > 0)
    {
        m_CurrentPhase = std::int32_t(m_pGenerator->getUniformUInt32(0, PhaseCount - 1));
    }
    else
    {
        m_CurrentPhase = std::int32_t(m_Animation.getDefaultStartPhase());
    }
    // A start phase beyond the phases would index past them; start at the first instead.
    if (m_CurrentPhase < 0 || std::uint32_t(m_CurrentPhase) >= PhaseCount)
    {
        m_CurrentPhase = 0;
    }
    m_NextChangeTime = m_StartTime + phaseDuration(m_CurrentPhase);
}

TAnimator::~TAnimator() = default;

std::int64_t TAnimator::phaseDuration(std::int32_t Phase) const
{
    const auto& Phases = m_Animation.getPhases();
    if (Phase < 0 || std::size_t(Phase) >= Phases.size())
    {
        return 0;
    }
    if (m_Animation.isSynchronized())
    {
        return std::int64_t(Phases[std::size_t(Phase)].MinimumDuration);
    }
    return std::int64_t(m_Animation.phaseDuration(std::size_t(Phase), m_pGenerator));
}

void TAnimator::update(const std::int64_t& Now)
{
    const auto Cycle = std::int64_t(m_Animation.getTotalMinimumDuration());
    const auto PhaseCount = std::int32_t(m_Animation.getPhases().size());
    // Without phases or time to spend in them nothing ever changes (and the catch-up below
    // would never end).
    if (m_Ended || Cycle <= 0 || PhaseCount == 0)
    {
        return;
    }
    const std::int64_t Lag = Now - m_NextChangeTime;
    if (Cycle < Lag)
    {
        m_NextChangeTime += (Lag / Cycle) * Cycle;
    }
    const std::int32_t Last = PhaseCount - 1;
    while (Now >= m_NextChangeTime)
    {
        const std::int32_t Phase = m_CurrentPhase;
        const int LoopType = m_Animation.getLoopType();
        if (Phase == Last && (LoopType == appearances::TSpriteAnimation::LOOP_TYPE_INFINITE || m_WrapAtEnd))
        {
            m_CurrentPhase = 0;
        }
        else if (Phase == Last && LoopType == appearances::TSpriteAnimation::LOOP_TYPE_PINGPONG)
        {
            m_Direction = -m_Direction;
            m_CurrentPhase = std::max(0, Phase + m_Direction);
        }
        else if (Phase == 0 && m_Direction == -1 && LoopType == appearances::TSpriteAnimation::LOOP_TYPE_PINGPONG)
        {
            m_Direction = 1;
            m_CurrentPhase = std::min(Last, Phase + 1);
        }
        else if (Phase == Last && LoopType == appearances::TSpriteAnimation::LOOP_TYPE_COUNTED)
        {
            ++m_LoopsDone;
            if (m_LoopsDone < m_Animation.getLoopCount())
            {
                m_CurrentPhase = 0;
            }
            else
            {
                m_Ended = true;
            }
        }
        else
        {
            m_CurrentPhase = std::min(Last, std::max(0, Phase + m_Direction));
        }
        if (m_Ended)
        {
            break;
        }
        m_NextChangeTime += phaseDuration(m_CurrentPhase);
    }
}

} // namespace norva::animation
