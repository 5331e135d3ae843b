#include "input/actions/playermovementintent.h"

#include "input/actions/movementintentdirection.h"
#include "input/actions/movementintentrotate.h"
#include "input/actions/movementintenttargetcoordinate.h"

#include <stdexcept>

namespace norva::input
{

TPlayerMovementIntent::~TPlayerMovementIntent() = default;

bool TPlayerMovementIntent::operator==(const TPlayerMovementIntent& Other) const
{
    if (getIntentType() != Other.getIntentType())
    {
        return false;
    }
    switch (getIntentType())
    {
    case EPlayerMovementIntentType::Stop:
        return true;
    case EPlayerMovementIntentType::TargetCoordinate:
    {
        const auto& Target = dynamic_cast<const TMovementIntentTargetCoordinate&>(*this);
        const auto& OtherTarget = dynamic_cast<const TMovementIntentTargetCoordinate&>(Other);
        return Target.getCoordinate() == OtherTarget.getCoordinate() &&
               Target.getAllowImpassableDestination() == OtherTarget.getAllowImpassableDestination();
    }
    case EPlayerMovementIntentType::Direction:
        return dynamic_cast<const TMovementIntentDirection&>(*this).getDirection() ==
               dynamic_cast<const TMovementIntentDirection&>(Other).getDirection();
    case EPlayerMovementIntentType::Rotate:
        return dynamic_cast<const TMovementIntentRotate&>(*this).getDirection() ==
               dynamic_cast<const TMovementIntentRotate&>(Other).getDirection();
    }
    throw std::runtime_error("unhandled enum value");
}

bool TPlayerMovementIntent::operator!=(const TPlayerMovementIntent& Other) const
{
    return !(*this == Other);
}

} // namespace norva::input
