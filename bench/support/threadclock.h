#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace norva::bench
{

// The processor time of the calling thread: benchmarks that time two things in turns on one
// thread compare what each took of the processor, which a busy machine's waits leave out.
struct TThreadClock
{
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<TThreadClock, duration>;

    static time_point now()
    {
        timespec Time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Time);
        return time_point(duration(std::int64_t(Time.tv_sec) * 1000000000 + Time.tv_nsec));
    }
};

} // namespace norva::bench
