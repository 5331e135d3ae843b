#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapextent.h"

namespace norva::worldmap
{

// A box of fields: the first corner (inclusive), the end corner (exclusive, always first corner
// plus extent) and the extent. Floors are sheared: a field (x, y, z) lies in the box when
// (x + (z - first z), y + (z - first z)) lies in the box's rectangle and z in its floors.
class TWorldMapCuboid
{
public:
    TWorldMapCuboid() = default;
    // Exactly this one field.
    explicit TWorldMapCuboid(const TWorldMapCoordinate& Field);
    TWorldMapCuboid(const TWorldMapCoordinate& First, const TWorldMapExtent& Extent);

    const TWorldMapCoordinate& getHighestTopLeftCoordinate() const { return m_HighestTopLeftCoordinate; }
    const TWorldMapCoordinate& getLowestBottomRightCoordinate() const { return m_LowestBottomRightCoordinate; }
    const TWorldMapExtent& getExtent() const { return m_Extent; }

    bool isValid() const;
    TWorldMapCoordinate getCenter() const;
    TWorldMapCuboid intersected(const TWorldMapCuboid& Other) const;
    TWorldMapCuboid restrictedToFloors(int32_t FirstFloor, int32_t FloorCount) const;
    // The box as seen on another floor: shifted by the floor difference, one floor deep.
    TWorldMapCuboid projectToFloor(int32_t Floor) const;

    // The number of fields of the box; 0 when any extent value is below 1.
    int64_t getFieldCount() const;
    // The field at a position of the order in which the server lists a box's fields: the rows of
    // a column vary fastest, then the columns, then the floors, falling from the deepest floor of
    // the box to its first when FloorsFalling is set, rising otherwise. Each floor's field is
    // sheared to lie under the same screen place as the field of the box's first floor. The
    // index must be below getFieldCount().
    TWorldMapCoordinate getFieldAtScanIndex(int64_t Index, bool FloorsFalling) const;

    bool operator==(const TWorldMapCuboid& Other) const;
    bool operator!=(const TWorldMapCuboid& Other) const { return !(*this == Other); }

private:
    TWorldMapCoordinate m_HighestTopLeftCoordinate;
    TWorldMapCoordinate m_LowestBottomRightCoordinate;
    TWorldMapExtent m_Extent;
};

using TWorldMapArea = TWorldMapCuboid;

// Whether a coordinate lies in a cuboid, floors sheared relative to the cuboid's first floor.
// Inline: the map's frame asks it for thousands of fields.
inline bool isInShearedCuboid(const TWorldMapCuboid& Cuboid, const TWorldMapCoordinate& Coordinate)
{
    const TWorldMapCoordinate& First = Cuboid.getHighestTopLeftCoordinate();
    const TWorldMapCoordinate& End = Cuboid.getLowestBottomRightCoordinate();
    const int Shear = Coordinate.getZ() - First.getZ();
    const int X = Coordinate.getX() + Shear;
    const int Y = Coordinate.getY() + Shear;
    return X >= First.getX() && X < End.getX() && Y >= First.getY() && Y < End.getY() &&
           Coordinate.getZ() >= First.getZ() && Coordinate.getZ() < End.getZ();
}

} // namespace norva::worldmap
