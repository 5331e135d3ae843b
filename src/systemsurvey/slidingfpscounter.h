#pragma once

#include <deque>
#include <memory>

#include "shared/clockservice.h"

namespace systemsurvey
{

// Frames per second over a sliding window of one second, for display. The value changes at most
// once per wall-clock second; between those moments it stays as it was.
class TSlidingFPSCounter
{
public:
    explicit TSlidingFPSCounter(std::shared_ptr<::shared::IClockService> pClock);

    void addFrame();
    double getFPS() const { return m_FPS; }
    // Milliseconds between the two newest frames; 0 with fewer than two.
    ::shared::TMilliseconds getLastFrameInterval() const;

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    ::shared::TMilliseconds m_WindowLength = 1000;
    double m_FPS = 0.0;
    std::deque<::shared::TMilliseconds> m_Timestamps;
};

} // namespace systemsurvey
