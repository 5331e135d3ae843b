#include "client/framepacer.h"

#include <algorithm>

namespace norva::client
{

TFramePacer::TDecision TFramePacer::check(int64_t Now, int LimitOption)
{
    TDecision Decision;
    const auto Limit = static_cast<uint8_t>(LimitOption & 0xff);
    if (Limit == 0)
    {
        return Decision;
    }
    if (Limit != m_CachedLimit)
    {
        m_CachedLimit = Limit;
        m_ReferenceTime = Now;
        m_LastFrameStart = Now;
        m_Period = std::clamp<int64_t>(1000000 / Limit, MinimumPeriod, MaximumPeriod);
    }
    const int64_t Elapsed = Now - m_LastFrameStart;
    if (Elapsed < m_Period)
    {
        const int64_t Remaining = m_Period - Elapsed;
        if (Remaining >= LongestSleep)
        {
            Decision.rearmMilliseconds = Remaining / 1000 - 1;
            return Decision;
        }
        Decision.sleepMicroseconds = Remaining;
    }
    return Decision;
}

void TFramePacer::frameStarted(int64_t Now)
{
    if (m_Period <= 0)
    {
        return;
    }
    m_LastFrameStart = Now - ((Now - m_ReferenceTime) % m_Period);
}

} // namespace norva::client
