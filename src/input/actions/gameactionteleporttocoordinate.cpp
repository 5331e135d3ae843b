#include "input/actions/gameactionteleporttocoordinate.h"

namespace norva::input
{

TGameActionTeleportToCoordinate::TGameActionTeleportToCoordinate(int32_t Type,
                                                                 const norva::worldmap::TWorldMapCoordinate& Coordinate)
    : TGameActionSimple(Type)
    , m_Coordinate(Coordinate)
{
}

const norva::worldmap::TWorldMapCoordinate& TGameActionTeleportToCoordinate::getCoordinate() const
{
    return m_Coordinate;
}

} // namespace norva::input
