#pragma once

#include "appearances/types/spriteanimation.h"

#include <cstdint>
#include <memory>

namespace shared
{
class TRandomNumberGenerator;
}

namespace norva::animation
{

// Which phase of an animated appearance shows at a time: per-phase durations, infinite,
// ping-pong or counted loops, optionally measured from time 0 so instances stay in step.
class TAnimator
{
public:
    // Phase durations and the random start phase draw from the generator; the process-wide one
    // when none is given.
    TAnimator(const appearances::TSpriteAnimation& Animation, std::int64_t StartTime,
              std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator = nullptr);
    virtual ~TAnimator();

    // The generator of animators made without one; replaces the one set before.
    static void setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator);

    virtual std::int32_t getPhase() const { return m_CurrentPhase; }
    virtual void update(const std::int64_t& Now);

    bool hasEnded() const { return m_Ended; }
    void setWrapAtEnd(bool WrapAtEnd) { m_WrapAtEnd = WrapAtEnd; }

protected:
    std::int64_t phaseDuration(std::int32_t Phase) const;

    std::int64_t m_StartTime;
    std::int32_t m_CurrentPhase = 0;
    std::int64_t m_NextChangeTime = 0;
    bool m_WrapAtEnd = false;
    appearances::TSpriteAnimation m_Animation;
    std::uint32_t m_LoopsDone = 0;
    std::int32_t m_Direction = 1;
    bool m_Ended = false;
    std::shared_ptr<::shared::TRandomNumberGenerator> m_pGenerator;
};

} // namespace norva::animation
