#pragma once

#include "input/actions/playermovementintent.h"

#include "creatures/types/creaturelookdirection.h"

namespace norva::input
{

// Turn on the spot to face one of the four directions.
class TMovementIntentRotate : public TPlayerMovementIntent
{
public:
    explicit TMovementIntentRotate(norva::creatures::ECreatureLookDirection Direction);

    EPlayerMovementIntentType getIntentType() const override;
    norva::creatures::ECreatureLookDirection getDirection() const;

private:
    norva::creatures::ECreatureLookDirection m_Direction;
};

} // namespace norva::input
