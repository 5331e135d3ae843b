#pragma once

#include "input/actions/gameactionsimple.h"

#include "worldmap/worldmapcoordinate.h"

namespace norva::input
{

// Type 24: teleports the player's character to a field (allowed to game masters only; the server
// decides).
class TGameActionTeleportToCoordinate : public TGameActionSimple
{
public:
    TGameActionTeleportToCoordinate(int32_t Type, const norva::worldmap::TWorldMapCoordinate& Coordinate);

    const norva::worldmap::TWorldMapCoordinate& getCoordinate() const;

private:
    norva::worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace norva::input
