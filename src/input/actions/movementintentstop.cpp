#include "input/actions/movementintentstop.h"

namespace norva::input
{

EPlayerMovementIntentType TMovementIntentStop::getIntentType() const
{
    return EPlayerMovementIntentType::Stop;
}

} // namespace norva::input
