#include "shared/timelapseclockservice.h"

namespace shared
{

TTimeLapseClockService::TTimeLapseClockService(std::shared_ptr<IClockService> pBaseClock)
    : m_pBaseClock(std::move(pBaseClock))
{
    m_Offset = m_pBaseClock->elapsedNanoseconds();
    m_LastBaseReading = m_Offset;
}

TTimeLapseClockService::~TTimeLapseClockService() = default;

int64_t TTimeLapseClockService::nowNanoseconds() const
{
    const int64_t Base = m_pBaseClock->elapsedNanoseconds();
    if (m_Speed != 0.0)
        m_ElapsedLapse += static_cast<int64_t>(static_cast<double>(Base - m_LastBaseReading) * m_Speed);
    // Also taken at speed 0, so that base time that passes while the clock stands is never added.
    m_LastBaseReading = Base;
    return m_ElapsedLapse + m_Offset;
}

int64_t TTimeLapseClockService::elapsedNanoseconds() const
{
    return nowNanoseconds();
}

QDateTime TTimeLapseClockService::currentDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(elapsedNanoseconds() / 1000000);
}

void TTimeLapseClockService::pauseTime()
{
    if (m_Speed > 0.0)
    {
        m_SavedSpeed = m_Speed;
        setSpeed(0.0);
    }
}

void TTimeLapseClockService::resumeTime()
{
    setSpeed(m_SavedSpeed);
}

void TTimeLapseClockService::setSpeed(double Speed)
{
    if (Speed == m_Speed)
        return;
    nowNanoseconds();
    m_Speed = Speed;
}

void TTimeLapseClockService::setDateTime(const QDateTime& DateTime)
{
    m_Offset = DateTime.toMSecsSinceEpoch() * 1000000;
}

void TTimeLapseClockService::setElapsed(int64_t ElapsedNanoseconds)
{
    m_ElapsedLapse = ElapsedNanoseconds;
}

} // namespace shared
