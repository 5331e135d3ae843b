#include "creatures/creaturemovementtween.h"

#include "animation/durationtween.h"
#include "worldmap/worldmapdirection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace norva::creatures
{

namespace
{

bool isSingleStep(int Direction)
{
    return Direction >= 0 && Direction <= 7;
}

} // namespace

int stepDirectionBetween(const worldmap::TWorldMapCoordinate& From, const worldmap::TWorldMapCoordinate& To)
{
    const int Dx = To.getX() - From.getX();
    const int Dy = To.getY() - From.getY();
    if (From.getZ() != To.getZ() || std::abs(Dx) > 1 || std::abs(Dy) > 1)
    {
        if (Dx > 0)
        {
            return StepDirectionJumpEast;
        }
        if (Dx < 0)
        {
            return StepDirectionJumpWest;
        }
        if (Dy < 0)
        {
            return StepDirectionJumpNorth;
        }
        if (Dy > 0)
        {
            return StepDirectionJumpSouth;
        }
        return StepDirectionNone;
    }
    if (Dx == 0 && Dy == 0)
    {
        return StepDirectionNone;
    }
    return static_cast<int>(worldmap::directionOfSingleStep(worldmap::TWorldMapExtent(Dx, Dy, 0)));
}

TCreatureMovementTween::TCreatureMovementTween()
    : m_pDurationTween(std::make_shared<animation::TDurationTween>(0, 0))
{
}

TCreatureMovementTween::~TCreatureMovementTween() = default;

void TCreatureMovementTween::stopAtCurrentPosition()
{
    const std::int64_t Start = m_pDurationTween->getStartTime();
    const std::int64_t End = m_pDurationTween->getEndTime();
    const std::int64_t Now =
        Start + static_cast<std::int64_t>(std::floor(double(End - Start) * m_pDurationTween->getProgress()));
    m_pDurationTween = std::make_shared<animation::TDurationTween>(Now - 1, Now);
    m_pDurationTween->update(m_PositionIsDestination != 0 ? Now : Now - 1);
}

bool TCreatureMovementTween::advanceToTime(const std::int64_t& Now)
{
    return m_pDurationTween->update(Now);
}

worldmap::TWorldMapExtent TCreatureMovementTween::getFieldCorrection() const
{
    const bool PassedMidpoint = hasPassedMidpoint();
    if (m_PositionIsDestination == 1)
    {
        return PassedMidpoint ? worldmap::TWorldMapExtent() : m_BackOffset;
    }
    return PassedMidpoint ? m_Step : worldmap::TWorldMapExtent();
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getSubfieldOffset() const
{
    return hasPassedMidpoint() ? getOffsetFromDestination() : getOffsetFromOrigin();
}

int TCreatureMovementTween::getElevation() const
{
    return hasPassedMidpoint() ? m_DestinationElevation : m_OriginElevation;
}

void TCreatureMovementTween::setPositionIsDestination(int PositionIsDestination)
{
    m_PositionIsDestination = PositionIsDestination;
}

int TCreatureMovementTween::getPositionIsDestination() const
{
    return m_PositionIsDestination;
}

void TCreatureMovementTween::startStep(std::int64_t Start, std::int64_t End, const worldmap::TWorldMapCoordinate& Origin,
                                       int Direction, int OriginElevation, int DestinationElevation,
                                       int PositionIsDestination)
{
    m_CatchUpFactor = 1.0;
    if (!isConfirmedStepFinished() && m_PositionIsDestination == 1 && Origin == getDestination())
    {
        m_PreviousBackOffset = m_BackOffset;
        m_CatchUpFactor = 1.0 + std::min(1.0 - m_pDurationTween->getProgress(), 0.5);
    }
    m_Origin = Origin;
    m_OriginElevation = OriginElevation;
    m_DestinationElevation = DestinationElevation;
    m_Direction = Direction;
    m_Step = isSingleStep(Direction) ? worldmap::TWorldMapExtent(static_cast<worldmap::EWorldMapDirection>(Direction))
                                     : worldmap::TWorldMapExtent();
    m_BackOffset = worldmap::TWorldMapExtent(-m_Step.getX(), -m_Step.getY(), -m_Step.getZ());
    m_pDurationTween = std::make_shared<animation::TDurationTween>(Start, End);
    m_PositionIsDestination = PositionIsDestination;
}

std::int64_t TCreatureMovementTween::getStepStartTime() const
{
    return m_pDurationTween->getStartTime();
}

std::int64_t TCreatureMovementTween::getStepEndTime() const
{
    return m_pDurationTween->getEndTime();
}

bool TCreatureMovementTween::isConfirmedStepFinished() const
{
    return m_pDurationTween->isFinished() && m_PositionIsDestination == 1;
}

bool TCreatureMovementTween::isFinished() const
{
    return m_pDurationTween->isFinished();
}

bool TCreatureMovementTween::hasPassedMidpoint() const
{
    return m_pDurationTween->getProgress() / m_CatchUpFactor >= 0.5;
}

worldmap::TWorldMapCoordinate TCreatureMovementTween::getOrigin() const
{
    return m_Origin;
}

worldmap::TWorldMapCoordinate TCreatureMovementTween::getDestination() const
{
    return m_Origin + m_Step;
}

double TCreatureMovementTween::remainingFields() const
{
    return (1.0 - m_pDurationTween->getProgress()) * m_CatchUpFactor;
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffsetFromDestination() const
{
    const double Overshoot = getOvershoot();
    if (Overshoot > 0)
    {
        return worldmap::TWorldMapSubfieldExtent(
            static_cast<int32_t>(m_PreviousBackOffset.getX() * Overshoot *
                                 worldmap::TWorldMapSubfieldCoordinate::PixelsPerField) +
                static_cast<int32_t>(m_BackOffset.getX() * 1.0 * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField),
            static_cast<int32_t>(m_PreviousBackOffset.getY() * Overshoot *
                                 worldmap::TWorldMapSubfieldCoordinate::PixelsPerField) +
                static_cast<int32_t>(m_BackOffset.getY() * 1.0 * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField),
            0);
    }
    const double Remaining = remainingFields();
    return worldmap::TWorldMapSubfieldExtent(
        static_cast<int32_t>(m_BackOffset.getX() * Remaining * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField),
        static_cast<int32_t>(m_BackOffset.getY() * Remaining * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField),
        0);
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffsetFromOrigin() const
{
    const worldmap::TWorldMapCoordinate Destination = getDestination();
    const worldmap::TWorldMapSubfieldExtent FromDestination = getOffsetFromDestination();
    return worldmap::TWorldMapSubfieldExtent(
        Destination.getX() * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField + FromDestination.getX() -
            m_Origin.getX() * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField,
        Destination.getY() * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField + FromDestination.getY() -
            m_Origin.getY() * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField,
        Destination.getZ() - m_Origin.getZ());
}

double TCreatureMovementTween::getOvershoot() const
{
    const double Remaining = remainingFields();
    return Remaining > 1.0 ? Remaining - 1.0 : 0.0;
}

double TCreatureMovementTween::getProgress() const
{
    return m_pDurationTween->getProgress();
}

} // namespace norva::creatures
