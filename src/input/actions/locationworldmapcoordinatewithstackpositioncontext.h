#pragma once

#include "input/actions/igameactioncontext.h"

#include "worldmap/worldmapcoordinate.h"

namespace norva::input
{

// Kind 11: one object in the stack of a field.
class TLocationWorldMapCoordinateWithStackPositionContext : public IGameActionContext
{
public:
    TLocationWorldMapCoordinateWithStackPositionContext(const norva::worldmap::TWorldMapCoordinate& Coordinate,
                                                        uint8_t StackPosition)
        : m_Coordinate(Coordinate)
        , m_StackPosition(StackPosition)
    {
    }

    int32_t getContextType() const override { return LocationWorldMapCoordinateWithStackPosition; }
    const norva::worldmap::TWorldMapCoordinate& getCoordinate() const { return m_Coordinate; }
    uint8_t getStackPosition() const { return m_StackPosition; }

private:
    norva::worldmap::TWorldMapCoordinate m_Coordinate;
    uint8_t m_StackPosition;
};

} // namespace norva::input
