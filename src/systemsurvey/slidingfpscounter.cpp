#include "systemsurvey/slidingfpscounter.h"

namespace systemsurvey
{

TSlidingFPSCounter::TSlidingFPSCounter(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
}

void TSlidingFPSCounter::addFrame()
{
    const ::shared::TMilliseconds Now = m_pClock->elapsedMilliseconds();
    bool NewSecond = false;
    if (!m_Timestamps.empty())
    {
        const ::shared::TMilliseconds Last = m_Timestamps.back();
        NewSecond = Last + 1000 < Now || Now % 1000 < Last % 1000;
    }
    m_Timestamps.push_back(Now);
    while (m_Timestamps.front() + m_WindowLength < m_Timestamps.back() && m_Timestamps.size() > 2)
    {
        m_Timestamps.pop_front();
    }
    if (NewSecond)
    {
        m_FPS = m_Timestamps.size() < 2
                    ? 0.0
                    : double(m_Timestamps.size() - 1) * 1000.0 / double(m_Timestamps.back() - m_Timestamps.front());
    }
}

::shared::TMilliseconds TSlidingFPSCounter::getLastFrameInterval() const
{
    if (m_Timestamps.size() < 2)
    {
        return 0;
    }
    return m_Timestamps[m_Timestamps.size() - 1] - m_Timestamps[m_Timestamps.size() - 2];
}

} // namespace systemsurvey
