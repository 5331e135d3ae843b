#include "animation/durationtween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace norva::animation
{

TDurationTween::TDurationTween(const std::int64_t& Start, const std::int64_t& End)
    : m_StartTime(Start)
    , m_EndTime(End)
    , m_InverseDuration(End == Start ? std::numeric_limits<double>::infinity() : 1.0 / double(End - Start))
    , m_Finished(Start >= End)
{
}

TDurationTween::~TDurationTween() = default;

bool TDurationTween::update(const std::int64_t& Now)
{
    const bool WasFinished = m_Finished;
    m_Finished = Now >= m_EndTime;
    const double Progress = double(Now - m_StartTime) * m_InverseDuration;
    // No time at all between start and end: at that moment the progress is undefined
    // (0 x infinity); the tween has reached its end, so it counts as complete.
    m_Progress = std::isnan(Progress) ? (m_Finished ? 1.0 : 0.0) : std::clamp(Progress, 0.0, 1.0);
    return !WasFinished && m_Finished;
}

bool TDurationTween::isFinished() const
{
    return m_Finished;
}

double TDurationTween::getProgress() const
{
    return m_Progress;
}

std::int64_t TDurationTween::getStartTime() const
{
    return m_StartTime;
}

std::int64_t TDurationTween::getEndTime() const
{
    return m_EndTime;
}

} // namespace norva::animation
