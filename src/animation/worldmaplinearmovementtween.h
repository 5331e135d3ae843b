#pragma once

#include "animation/durationtween.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

namespace norva::animation
{

// A straight flight in map pixels from a start position by a movement, between two times.
class TWorldMapLinearMovementTween : public TDurationTween
{
public:
    TWorldMapLinearMovementTween(const std::int64_t& Start, const std::int64_t& End,
                                 const worldmap::TWorldMapSubfieldCoordinate& StartPosition, std::int32_t DeltaX,
                                 std::int32_t DeltaY);

    // Also moves the position: start + movement x progress, rounded half up and truncated.
    bool update(const std::int64_t& Now) override;
    virtual worldmap::TWorldMapSubfieldCoordinate getPosition() const;

private:
    worldmap::TWorldMapSubfieldCoordinate m_StartPosition;
    worldmap::TWorldMapSubfieldCoordinate m_Position;
    std::int32_t m_DeltaX;
    std::int32_t m_DeltaY;
};

} // namespace norva::animation
