#include "appearances/types/spriteanimation.h"

#include "protobuf/assets/appearances.pb.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"

#include <stdexcept>

namespace norva::appearances
{

TSpriteAnimation TSpriteAnimation::fromProtobuf(const protobuf::appearances::SpriteAnimation& Animation)
{
    TSpriteAnimation Result;
    Result.m_DefaultStartPhase = Animation.default_start_phase();
    if (Animation.synchronized())
    {
        Result.m_Synchronized = true;
        Result.m_RandomStartPhase = false;
    }
    else
    {
        Result.m_Synchronized = false;
        Result.m_RandomStartPhase = Animation.random_start_phase();
    }
    switch (Animation.loop_type())
    {
    case protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED:
        Result.m_LoopType = LOOP_TYPE_COUNTED;
        Result.m_LoopCount = Animation.loop_count();
        break;
    case protobuf::shared::ANIMATION_LOOP_TYPE_INFINITE:
        Result.m_LoopType = LOOP_TYPE_INFINITE;
        break;
    case protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG:
    default:
        Result.m_LoopType = LOOP_TYPE_PINGPONG;
        break;
    }
    Result.m_Phases.reserve(size_t(Animation.sprite_phase_size()));
    for (const auto& Phase : Animation.sprite_phase())
    {
        const TSpritePhase Converted{Phase.duration_min(), Phase.duration_max()};
        if (Converted.MinimumDuration != Converted.MaximumDuration)
        {
            Result.m_FixedDurations = false;
        }
        Result.m_TotalMinimumDuration += Converted.MinimumDuration;
        Result.m_TotalMaximumDuration += Converted.MaximumDuration;
        Result.m_Phases.push_back(Converted);
    }
    return Result;
}

std::uint64_t TSpriteAnimation::phaseDuration(std::size_t PhaseIndex,
                                              const std::shared_ptr<::shared::TRandomNumberGenerator>& pGenerator) const
{
    const TSpritePhase& Phase = m_Phases.at(PhaseIndex);
    if (m_FixedDurations || Phase.MinimumDuration == Phase.MaximumDuration)
    {
        return Phase.MinimumDuration;
    }
    if (Phase.MinimumDuration > Phase.MaximumDuration)
    {
        // A range the wrong way round has no uniform draw; its lower end is the sound answer.
        return Phase.MaximumDuration;
    }
    return std::uint64_t(
        pGenerator->getUniformInt64(std::int64_t(Phase.MinimumDuration), std::int64_t(Phase.MaximumDuration)));
}

} // namespace norva::appearances
