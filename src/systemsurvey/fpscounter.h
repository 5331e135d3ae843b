#pragma once

#include <QObject>

#include <cstdint>
#include <limits>
#include <memory>

namespace shared
{
class IClockService;
}

namespace systemsurvey
{

// The shortest, longest and average frame interval since the last reset, in nanoseconds.
class TFPSCounter : public QObject
{
    Q_OBJECT

public:
    explicit TFPSCounter(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TFPSCounter() override;

public slots:
    // The interval to the previous frame in nanoseconds; 0 for the first frame after a reset.
    virtual int64_t startNewFrame();

public:
    virtual void reset();
    // Of the shortest interval.
    virtual double getMaximumFPS() const;
    // Of the longest interval.
    virtual double getMinimumFPS() const;
    // 0 with fewer than two frames.
    virtual double getAverageFPS() const;
    virtual uint32_t getFrameCount() const;
    virtual int64_t getTotalDuration() const;
    // 0 for 0, else one second divided by the duration.
    virtual double convertDurationToFPS(int64_t DurationNanoseconds) const;

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    uint32_t m_FrameCount = 0;
    int64_t m_FirstFrameTime = 0;
    int64_t m_LastFrameTime = 0;
    int64_t m_LongestInterval = 0;
    int64_t m_ShortestInterval = std::numeric_limits<int64_t>::max();
};

} // namespace systemsurvey
