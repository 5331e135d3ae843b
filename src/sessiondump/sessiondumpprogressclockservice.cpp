#include "sessiondump/sessiondumpprogressclockservice.h"

namespace norva::sessiondump
{

TSessiondumpProgressClockService::TSessiondumpProgressClockService(std::shared_ptr<::shared::IClockService> pBaseClock)
    : ::shared::TTimeLapseClockService(std::move(pBaseClock))
{
}

TSessiondumpProgressClockService::~TSessiondumpProgressClockService() = default;

void TSessiondumpProgressClockService::restartProgress()
{
    m_ProgressStart = nowMilliseconds();
    m_PausedProgress = Running;
}

int64_t TSessiondumpProgressClockService::progress() const
{
    if (isProgressRunning())
        return nowMilliseconds() - m_ProgressStart;
    return m_PausedProgress;
}

void TSessiondumpProgressClockService::pauseProgress()
{
    if (isProgressRunning())
        m_PausedProgress = nowMilliseconds() - m_ProgressStart;
}

void TSessiondumpProgressClockService::resumeProgress()
{
    if (isProgressRunning())
        return;
    const int64_t Progress = m_PausedProgress;
    m_PausedProgress = Running;
    setProgress(Progress);
}

bool TSessiondumpProgressClockService::isProgressRunning() const
{
    return m_PausedProgress == Running;
}

void TSessiondumpProgressClockService::setProgress(int64_t Progress)
{
    if (isProgressRunning())
        m_ProgressStart = nowMilliseconds() - Progress;
    else
        m_PausedProgress = Progress;
}

} // namespace norva::sessiondump
