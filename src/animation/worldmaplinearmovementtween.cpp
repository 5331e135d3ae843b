#include "animation/worldmaplinearmovementtween.h"

namespace norva::animation
{

TWorldMapLinearMovementTween::TWorldMapLinearMovementTween(const std::int64_t& Start, const std::int64_t& End,
                                                           const worldmap::TWorldMapSubfieldCoordinate& StartPosition,
                                                           std::int32_t DeltaX, std::int32_t DeltaY)
    : TDurationTween(Start, End)
    , m_StartPosition(StartPosition)
    , m_Position(StartPosition)
    , m_DeltaX(DeltaX)
    , m_DeltaY(DeltaY)
{
}

bool TWorldMapLinearMovementTween::update(const std::int64_t& Now)
{
    const bool Finished = TDurationTween::update(Now);
    const double Progress = getProgress();
    m_Position = worldmap::TWorldMapSubfieldCoordinate(
        m_StartPosition.getX() + std::int32_t(double(m_DeltaX) * Progress + 0.5),
        m_StartPosition.getY() + std::int32_t(double(m_DeltaY) * Progress + 0.5), m_StartPosition.getZ());
    return Finished;
}

worldmap::TWorldMapSubfieldCoordinate TWorldMapLinearMovementTween::getPosition() const
{
    return m_Position;
}

} // namespace norva::animation
