#pragma once

#include <cstdint>

namespace norva::input
{

enum class EPlayerMovementIntentType : int32_t
{
    TargetCoordinate = 0,
    Direction = 1,
    Rotate = 2,
    Stop = 3,
};

// What the player wants the character to do with its body right now: walk to a field, keep
// stepping in one direction, turn on the spot or stop. Intents are small immutable values held by
// shared pointer; two intents are equal when they are of the same type and ask for the same thing.
class TPlayerMovementIntent
{
public:
    TPlayerMovementIntent() = default;
    TPlayerMovementIntent(const TPlayerMovementIntent&) = delete;
    TPlayerMovementIntent& operator=(const TPlayerMovementIntent&) = delete;
    virtual ~TPlayerMovementIntent();

    virtual EPlayerMovementIntentType getIntentType() const = 0;
    // One comparison for every intent type.
    virtual bool operator==(const TPlayerMovementIntent& Other) const;
    virtual bool operator!=(const TPlayerMovementIntent& Other) const;
};

} // namespace norva::input
