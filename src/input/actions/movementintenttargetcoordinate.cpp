#include "input/actions/movementintenttargetcoordinate.h"

namespace norva::input
{

TMovementIntentTargetCoordinate::TMovementIntentTargetCoordinate(const norva::worldmap::TWorldMapCoordinate& Coordinate,
                                                                 bool AllowImpassableDestination)
    : m_Coordinate(Coordinate)
    , m_AllowImpassableDestination(AllowImpassableDestination)
{
}

EPlayerMovementIntentType TMovementIntentTargetCoordinate::getIntentType() const
{
    return EPlayerMovementIntentType::TargetCoordinate;
}

const norva::worldmap::TWorldMapCoordinate& TMovementIntentTargetCoordinate::getCoordinate() const
{
    return m_Coordinate;
}

bool TMovementIntentTargetCoordinate::getAllowImpassableDestination() const
{
    return m_AllowImpassableDestination;
}

} // namespace norva::input
