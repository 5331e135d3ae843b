#pragma once

#include "input/actions/playermovementintent.h"

#include "worldmap/worldmapdirection.h"

namespace norva::input
{

// Keep stepping in one of the eight directions (North 0 clockwise to NorthWest 7).
class TMovementIntentDirection : public TPlayerMovementIntent
{
public:
    explicit TMovementIntentDirection(norva::worldmap::EWorldMapDirection Direction);

    EPlayerMovementIntentType getIntentType() const override;
    norva::worldmap::EWorldMapDirection getDirection() const;

private:
    norva::worldmap::EWorldMapDirection m_Direction;
};

} // namespace norva::input
