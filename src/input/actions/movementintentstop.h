#pragma once

#include "input/actions/playermovementintent.h"

namespace norva::input
{

// Stop walking.
class TMovementIntentStop : public TPlayerMovementIntent
{
public:
    TMovementIntentStop() = default;

    EPlayerMovementIntentType getIntentType() const override;
};

} // namespace norva::input
