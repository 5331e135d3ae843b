#pragma once

#include <cstdint>

namespace norva::client
{

// The frame-rate limit of the per-frame step: frame starts lie on a grid of the limit's period,
// anchored where the limit last changed, so a late frame does not push later frames back. Times
// are microseconds of the client's clock.
class TFramePacer
{
public:
    // What the step does before it starts a frame.
    struct TDecision
    {
        // Skip this step and run again after this many milliseconds; -1 when the frame goes on.
        int64_t rearmMilliseconds = -1;
        // Wait this long before the frame starts (under 2 ms, so the GUI thread is held briefly).
        int64_t sleepMicroseconds = 0;
    };

    static constexpr int64_t MinimumPeriod = 1000;
    static constexpr int64_t MaximumPeriod = 10000000;
    // Waits shorter than this are slept; longer ones re-arm the limiter timer.
    static constexpr int64_t LongestSleep = 2000;

    // How long the watchdog waits for the next frame step: frames keep coming even when the
    // window does not render, more slowly while a game session runs.
    static int watchdogInterval(bool HasGameSession) { return HasGameSession ? 500 : 100; }

    // The limit is taken as its low 8 bits; a value whose low 8 bits are 0 limits nothing (it
    // has no period) and leaves the cached grid alone.
    TDecision check(int64_t Now, int LimitOption);
    // The frame starts now: the last frame start moves to the grid point at or before Now.
    void frameStarted(int64_t Now);

    uint8_t getCachedLimit() const { return m_CachedLimit; }
    int64_t getPeriod() const { return m_Period; }
    int64_t getReferenceTime() const { return m_ReferenceTime; }
    int64_t getLastFrameStart() const { return m_LastFrameStart; }

private:
    uint8_t m_CachedLimit = 0;
    int64_t m_Period = 0;
    int64_t m_ReferenceTime = 0;
    int64_t m_LastFrameStart = 0;
};

} // namespace norva::client
