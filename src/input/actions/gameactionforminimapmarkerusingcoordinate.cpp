#include "input/actions/gameactionforminimapmarkerusingcoordinate.h"

namespace norva::input
{

TGameActionForMinimapMarkerUsingCoordinate::TGameActionForMinimapMarkerUsingCoordinate(
    int32_t Type, const norva::worldmap::TWorldMapCoordinate& Coordinate)
    : TGameActionSimple(Type)
    , m_Coordinate(Coordinate)
{
}

const norva::worldmap::TWorldMapCoordinate& TGameActionForMinimapMarkerUsingCoordinate::getCoordinate() const
{
    return m_Coordinate;
}

} // namespace norva::input
