#include "systemsurvey/fpscounter.h"

#include "shared/clockservice.h"

namespace systemsurvey
{

TFPSCounter::TFPSCounter(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
}

TFPSCounter::~TFPSCounter() = default;

int64_t TFPSCounter::startNewFrame()
{
    const int64_t Now = m_pClock->elapsedNanoseconds();
    if (m_FrameCount != 0)
    {
        const int64_t Interval = Now - m_LastFrameTime;
        if (Interval > m_LongestInterval)
        {
            m_LongestInterval = Interval;
        }
        if (Interval < m_ShortestInterval)
        {
            m_ShortestInterval = Interval;
        }
        ++m_FrameCount;
        m_LastFrameTime = Now;
        return Interval;
    }
    ++m_FrameCount;
    m_FirstFrameTime = Now;
    m_LastFrameTime = Now;
    return 0;
}

void TFPSCounter::reset()
{
    m_FrameCount = 0;
    m_FirstFrameTime = 0;
    m_LastFrameTime = 0;
    m_LongestInterval = 0;
    m_ShortestInterval = std::numeric_limits<int64_t>::max();
}

double TFPSCounter::getMaximumFPS() const
{
    return convertDurationToFPS(m_ShortestInterval);
}

double TFPSCounter::getMinimumFPS() const
{
    return convertDurationToFPS(m_LongestInterval);
}

double TFPSCounter::getAverageFPS() const
{
    if (m_FrameCount < 2)
    {
        return 0.0;
    }
    return convertDurationToFPS((m_LastFrameTime - m_FirstFrameTime) / int64_t(m_FrameCount - 1));
}

uint32_t TFPSCounter::getFrameCount() const
{
    return m_FrameCount;
}

int64_t TFPSCounter::getTotalDuration() const
{
    return m_LastFrameTime - m_FirstFrameTime;
}

double TFPSCounter::convertDurationToFPS(int64_t DurationNanoseconds) const
{
    if (DurationNanoseconds == 0)
    {
        return 0.0;
    }
    return 1000000000.0 / double(DurationNanoseconds);
}

} // namespace systemsurvey

#include "moc_fpscounter.cpp"
