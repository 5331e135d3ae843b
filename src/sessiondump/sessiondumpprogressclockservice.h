#pragma once

#include "shared/timelapseclockservice.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace norva::sessiondump
{

// The replay's clock: a time-lapse world clock that also measures the replay's progress, the
// milliseconds since the dump's start against which packet timestamps are compared. Progress is
// measured on this clock, so it runs at the clock's speed; it can also be paused on its own while
// the world clock runs on. A new clock's progress stands paused at 0.
class TSessiondumpProgressClockService : public ::shared::TTimeLapseClockService
{
public:
    explicit TSessiondumpProgressClockService(std::shared_ptr<::shared::IClockService> pBaseClock);
    ~TSessiondumpProgressClockService() override;

    virtual void restartProgress();
    virtual int64_t progress() const;
    virtual void pauseProgress();
    virtual void resumeProgress();
    virtual bool isProgressRunning() const;
    virtual void setProgress(int64_t Progress);

private:
    static constexpr int64_t Running = std::numeric_limits<int64_t>::max();

    int64_t m_ProgressStart = 0;
    // Running while the progress runs, else the progress at which it stands.
    int64_t m_PausedProgress = 0;
};

} // namespace norva::sessiondump
