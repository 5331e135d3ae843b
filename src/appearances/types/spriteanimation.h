#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace shared
{
class TRandomNumberGenerator;
}

namespace norva::protobuf::appearances
{
class SpriteAnimation;
}

namespace norva::appearances
{

// One animation phase's duration range in milliseconds.
struct TSpritePhase
{
    std::uint64_t MinimumDuration = 0;
    std::uint64_t MaximumDuration = 0;

    bool operator==(const TSpritePhase& Other) const
    {
        return MinimumDuration == Other.MinimumDuration && MaximumDuration == Other.MaximumDuration;
    }
};

// The timing of a frame group's animation.
class TSpriteAnimation
{
public:
    enum ELoopType : int
    {
        LOOP_TYPE_INFINITE = 0,
        LOOP_TYPE_PINGPONG = 1,
        LOOP_TYPE_COUNTED = 2,
    };

    static TSpriteAnimation fromProtobuf(const protobuf::appearances::SpriteAnimation& Animation);

    // The duration of one phase: its minimum for fixed durations, else a uniform draw from
    // minimum to maximum, both included.
    std::uint64_t phaseDuration(std::size_t PhaseIndex,
                                const std::shared_ptr<::shared::TRandomNumberGenerator>& pGenerator) const;

    const std::vector<TSpritePhase>& getPhases() const { return m_Phases; }
    int getLoopType() const { return m_LoopType; }
    std::uint32_t getLoopCount() const { return m_LoopCount; }
    std::uint32_t getDefaultStartPhase() const { return m_DefaultStartPhase; }
    bool hasRandomStartPhase() const { return m_RandomStartPhase; }
    bool isSynchronized() const { return m_Synchronized; }
    bool hasFixedDurations() const { return m_FixedDurations; }
    std::uint64_t getTotalMinimumDuration() const { return m_TotalMinimumDuration; }
    std::uint64_t getTotalMaximumDuration() const { return m_TotalMaximumDuration; }

    void setLoopType(int LoopType) { m_LoopType = LoopType; }
    void setSynchronized(bool Synchronized) { m_Synchronized = Synchronized; }

private:
    std::vector<TSpritePhase> m_Phases;
    int m_LoopType = LOOP_TYPE_INFINITE;
    std::uint32_t m_LoopCount = 0;
    std::uint32_t m_DefaultStartPhase = 0;
    bool m_RandomStartPhase = false;
    bool m_Synchronized = false;
    bool m_FixedDurations = true;
    std::uint64_t m_TotalMinimumDuration = 0;
    std::uint64_t m_TotalMaximumDuration = 0;
};

} // namespace norva::appearances
