#pragma once

#include "shared/clockservice.h"

#include <memory>

namespace norva::worldmap
{

// Predicts when the frame being prepared will reach the screen: the clock's time plus the
// expected duration of one frame, so that time-driven state is advanced to that moment.
class TNextFrameTimestampPredictor
{
public:
    explicit TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pClockService);
    virtual ~TNextFrameTimestampPredictor();
    TNextFrameTimestampPredictor(const TNextFrameTimestampPredictor&) = delete;
    TNextFrameTimestampPredictor& operator=(const TNextFrameTimestampPredictor&) = delete;

    // (clock microseconds + expected frame duration) / 1000, truncated: milliseconds on the
    // clock's time base.
    virtual ::shared::TMilliseconds predictNextFrameTimestamp() const;
    // Microseconds, typically the mean of the recent frame durations.
    virtual void setExpectedFrameDuration(int64_t ExpectedFrameDurationMicroseconds);
    // The current game session's clock becomes the time source, so that a replay's frames follow
    // the replay's clock; null goes back to the clock given at construction.
    virtual void setGameSessionClock(std::shared_ptr<::shared::IClockService> pSessionClock);

    int64_t getExpectedFrameDuration() const { return m_ExpectedFrameDuration; }
    const std::shared_ptr<::shared::IClockService>& getClockService() const { return m_pClockService; }

private:
    std::shared_ptr<::shared::IClockService> m_pDefaultClockService;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    int64_t m_ExpectedFrameDuration = 0;
};

} // namespace norva::worldmap
