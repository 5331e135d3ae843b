#pragma once

#include "input/actions/igameactioncontext.h"

#include "worldmap/worldmapcoordinate.h"

namespace norva::input
{

// Kind 10: a field of the world map.
class TLocationWorldMapCoordinateContext : public IGameActionContext
{
public:
    explicit TLocationWorldMapCoordinateContext(const norva::worldmap::TWorldMapCoordinate& Coordinate)
        : m_Coordinate(Coordinate)
    {
    }

    int32_t getContextType() const override { return LocationWorldMapCoordinate; }
    const norva::worldmap::TWorldMapCoordinate& getCoordinate() const { return m_Coordinate; }

private:
    norva::worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace norva::input
