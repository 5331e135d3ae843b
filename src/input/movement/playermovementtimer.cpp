#include "input/movement/playermovementtimer.h"

#include <algorithm>
#include <limits>

namespace norva::input
{

TPlayerMovementTimer::TPlayerMovementTimer(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
    m_Timer.setSingleShot(true);
    m_Timer.setTimerType(Qt::PreciseTimer);
    connect(&m_Timer, &QTimer::timeout, this, &TPlayerMovementTimer::timeout);
}

TPlayerMovementTimer::~TPlayerMovementTimer() = default;

void TPlayerMovementTimer::startAt(::shared::TMilliseconds When)
{
    const ::shared::TMilliseconds Delay = std::max<::shared::TMilliseconds>(0, When - m_pClock->elapsedMilliseconds());
    // QTimer takes an int; a time that far ahead waits as long as it can.
    m_Timer.start(static_cast<int>(std::min<::shared::TMilliseconds>(Delay, std::numeric_limits<int>::max())));
}

} // namespace norva::input

#include "moc_playermovementtimer.cpp"
