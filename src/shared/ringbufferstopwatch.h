#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace shared
{

class IClockService;

// Measures durations in nanoseconds and keeps the last few in a ring (the oldest is overwritten
// when it is full). Not synchronised: its owner guards it when start and stop run on different
// threads.
class TRingBufferStopWatch
{
public:
    TRingBufferStopWatch(size_t Capacity, std::shared_ptr<IClockService> pClock);
    virtual ~TRingBufferStopWatch();

    void start();
    // Records now - start when running; does nothing otherwise.
    void stop();
    bool isRunning() const { return m_Running; }
    // Oldest first.
    std::vector<int64_t> getDurations() const;

private:
    std::vector<int64_t> m_Ring;
    size_t m_Capacity;
    size_t m_Next = 0;
    std::shared_ptr<IClockService> m_pClock;
    bool m_Running = false;
    int64_t m_StartTime = 0;
};

} // namespace shared
