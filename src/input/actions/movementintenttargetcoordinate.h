#pragma once

#include "input/actions/playermovementintent.h"

#include "worldmap/worldmapcoordinate.h"

namespace norva::input
{

// Walk to a field. allowImpassableDestination decides where a path to a field that turns out to
// be impassable ends: on the field itself (true) or on the field before it (false).
class TMovementIntentTargetCoordinate : public TPlayerMovementIntent
{
public:
    TMovementIntentTargetCoordinate(const norva::worldmap::TWorldMapCoordinate& Coordinate,
                                    bool AllowImpassableDestination);

    EPlayerMovementIntentType getIntentType() const override;
    const norva::worldmap::TWorldMapCoordinate& getCoordinate() const;
    bool getAllowImpassableDestination() const;

private:
    norva::worldmap::TWorldMapCoordinate m_Coordinate;
    bool m_AllowImpassableDestination;
};

} // namespace norva::input
