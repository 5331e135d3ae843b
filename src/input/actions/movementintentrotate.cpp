#include "input/actions/movementintentrotate.h"

namespace norva::input
{

TMovementIntentRotate::TMovementIntentRotate(norva::creatures::ECreatureLookDirection Direction)
    : m_Direction(Direction)
{
}

EPlayerMovementIntentType TMovementIntentRotate::getIntentType() const
{
    return EPlayerMovementIntentType::Rotate;
}

norva::creatures::ECreatureLookDirection TMovementIntentRotate::getDirection() const
{
    return m_Direction;
}

} // namespace norva::input
