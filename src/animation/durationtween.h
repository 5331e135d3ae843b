#pragma once

#include <cstdint>

namespace norva::animation
{

// Progress from 0 to 1 between a start and an end time.
class TDurationTween
{
public:
    TDurationTween(const std::int64_t& Start, const std::int64_t& End);
    virtual ~TDurationTween();

    // True only on the call that finishes the tween.
    virtual bool update(const std::int64_t& Now);
    virtual bool isFinished() const;
    virtual double getProgress() const;
    virtual std::int64_t getStartTime() const;
    virtual std::int64_t getEndTime() const;

private:
    std::int64_t m_StartTime;
    std::int64_t m_EndTime;
    double m_InverseDuration;
    double m_Progress = 0.0;
    bool m_Finished;
};

} // namespace norva::animation
