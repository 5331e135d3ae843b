#pragma once

#include "shared/coordinate.h"

#include <QMetaType>

#include <iosfwd>

class QDebug;

namespace norva::worldmap
{

class TWorldMapCuboid;
class TWorldMapExtent;

// A field of the world: x grows to the east, y to the south, z is the floor (0 the highest,
// 7 the ground level, deeper floors below).
class TWorldMapCoordinate : public ::shared::TCoordinate
{
public:
    TWorldMapCoordinate() = default;
    TWorldMapCoordinate(int32_t X, int32_t Y, int32_t Z)
        : ::shared::TCoordinate(X, Y, Z)
    {
    }

    TWorldMapCoordinate operator+(const TWorldMapExtent& Extent) const;

    // The boxes of fields the server describes around this position: the whole visible block, its
    // edge rows and columns, and the floors that come into view after a change of floor (read
    // with this coordinate as the position after the step).
    TWorldMapCuboid getVisibleCuboid() const;
    TWorldMapCuboid getTopRowCuboid() const;
    TWorldMapCuboid getBottomRowCuboid() const;
    TWorldMapCuboid getLeftColumnCuboid() const;
    TWorldMapCuboid getRightColumnCuboid() const;
    TWorldMapCuboid getFloorsAboveCuboid() const;
    TWorldMapCuboid getFloorsBelowCuboid() const;

    // First floor and number of floors of the visible block.
    int32_t getFirstVisibleFloor() const;
    int32_t getVisibleFloorCount() const;
};

QDebug operator<<(QDebug Debug, const TWorldMapCoordinate& Coordinate);
std::ostream& operator<<(std::ostream& Stream, const TWorldMapCoordinate& Coordinate);

} // namespace norva::worldmap

Q_DECLARE_METATYPE(norva::worldmap::TWorldMapCoordinate)
