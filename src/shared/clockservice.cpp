#include "shared/clockservice.h"

namespace shared
{

TClockService::TClockService(TMilliseconds StartOffset)
    : m_StartOffset(StartOffset)
{
    m_Timer.start();
}

int64_t TClockService::elapsedNanoseconds() const
{
    return elapsedTimerNanoseconds() + m_StartOffset * 1000000;
}

int64_t TClockService::elapsedTimerNanoseconds() const
{
    return m_Timer.nsecsElapsed();
}

QDateTime TClockService::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

} // namespace shared
