#pragma once

#include <QDateTime>
#include <QElapsedTimer>

#include <cstdint>

namespace shared
{

// Durations and timestamps in milliseconds and seconds.
using TMilliseconds = int64_t;
using TSeconds = int64_t;

// A monotonic clock; replaceable (replays and tests bring their own).
class IClockService
{
public:
    virtual ~IClockService() = default;
    virtual TMilliseconds elapsedMilliseconds() const { return elapsedNanoseconds() / 1000000; }
    virtual int64_t elapsedNanoseconds() const = 0;
    virtual int64_t elapsedMicroseconds() const { return elapsedNanoseconds() / 1000; }
    virtual QDateTime currentDateTime() const = 0;
};

class TClockService : public IClockService
{
public:
    explicit TClockService(TMilliseconds StartOffset = 0);

    int64_t elapsedNanoseconds() const override;
    QDateTime currentDateTime() const override;

protected:
    // The nanoseconds since the service was made; the time source tests replace.
    virtual int64_t elapsedTimerNanoseconds() const;

private:
    QElapsedTimer m_Timer;
    TMilliseconds m_StartOffset = 0;
};

} // namespace shared
