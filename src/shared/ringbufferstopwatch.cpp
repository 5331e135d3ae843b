#include "shared/ringbufferstopwatch.h"

#include "shared/clockservice.h"

namespace shared
{

TRingBufferStopWatch::TRingBufferStopWatch(size_t Capacity, std::shared_ptr<IClockService> pClock)
    : m_Capacity(Capacity)
    , m_pClock(std::move(pClock))
{
    m_Ring.reserve(Capacity);
}

TRingBufferStopWatch::~TRingBufferStopWatch() = default;

void TRingBufferStopWatch::start()
{
    m_StartTime = m_pClock->elapsedNanoseconds();
    m_Running = true;
}

void TRingBufferStopWatch::stop()
{
    if (!m_Running || m_Capacity == 0)
    {
        return;
    }
    const int64_t Duration = m_pClock->elapsedNanoseconds() - m_StartTime;
    if (m_Ring.size() < m_Capacity)
    {
        m_Ring.push_back(Duration);
    }
    else
    {
        m_Ring[m_Next] = Duration;
    }
    m_Next = (m_Next + 1) % m_Capacity;
    m_Running = false;
}

std::vector<int64_t> TRingBufferStopWatch::getDurations() const
{
    if (m_Ring.size() < m_Capacity)
    {
        return m_Ring;
    }
    std::vector<int64_t> Durations(m_Ring.begin() + static_cast<std::ptrdiff_t>(m_Next), m_Ring.end());
    Durations.insert(Durations.end(), m_Ring.begin(), m_Ring.begin() + static_cast<std::ptrdiff_t>(m_Next));
    return Durations;
}

} // namespace shared
