#include "input/actions/movementintentdirection.h"

namespace norva::input
{

TMovementIntentDirection::TMovementIntentDirection(norva::worldmap::EWorldMapDirection Direction)
    : m_Direction(Direction)
{
}

EPlayerMovementIntentType TMovementIntentDirection::getIntentType() const
{
    return EPlayerMovementIntentType::Direction;
}

norva::worldmap::EWorldMapDirection TMovementIntentDirection::getDirection() const
{
    return m_Direction;
}

} // namespace norva::input
