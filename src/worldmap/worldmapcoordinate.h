#pragma once

#include "shared/coordinate.h"

#include <QMetaType>

#include <iosfwd>

class QDebug;

namespace norva::worldmap
{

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

    // The floor at ground level, and the deepest floor.
    static constexpr int32_t GroundFloor = 7;
    static constexpr int32_t DeepestFloor = 15;

    TWorldMapCoordinate operator+(const TWorldMapExtent& Extent) const;
};

QDebug operator<<(QDebug Debug, const TWorldMapCoordinate& Coordinate);
std::ostream& operator<<(std::ostream& Stream, const TWorldMapCoordinate& Coordinate);

} // namespace norva::worldmap

Q_DECLARE_METATYPE(norva::worldmap::TWorldMapCoordinate)
