#pragma once

#include "shared/clockservice.h"

#include <QDateTime>

#include <cstdint>
#include <memory>

namespace shared
{

// A clock that runs on top of another at an adjustable speed: it can stand still, run faster or
// slower, and be set to a date and time. Replays use it as their world clock. The clock's time is
// the lapse that has passed on it plus an offset; a new clock shows its base clock's time.
class TTimeLapseClockService : public IClockService
{
public:
    explicit TTimeLapseClockService(std::shared_ptr<IClockService> pBaseClock);
    ~TTimeLapseClockService() override;

    // Reading the clock brings the lapse up to date with the base clock.
    virtual int64_t nowNanoseconds() const;
    int64_t nowMilliseconds() const { return nowNanoseconds() / 1000000; }
    int64_t nowMicroseconds() const { return nowNanoseconds() / 1000; }

    int64_t elapsedNanoseconds() const override;
    // The date-time whose milliseconds since the Unix epoch are the clock's milliseconds.
    QDateTime currentDateTime() const override;

    virtual void pauseTime();
    virtual void resumeTime();
    virtual void setSpeed(double Speed);
    virtual void setDateTime(const QDateTime& DateTime);
    virtual void setElapsed(int64_t ElapsedNanoseconds);

    double speed() const { return m_Speed; }

private:
    std::shared_ptr<IClockService> m_pBaseClock;
    int64_t m_Offset = 0;
    // Brought up to date by every reading.
    mutable int64_t m_LastBaseReading = 0;
    mutable int64_t m_ElapsedLapse = 0;
    double m_Speed = 1.0;
    double m_SavedSpeed = 0.0;
};

} // namespace shared
