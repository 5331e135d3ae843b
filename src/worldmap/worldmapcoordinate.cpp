#include "worldmap/worldmapcoordinate.h"

#include "worldmap/worldmapcuboid.h"

#include <QDebug>

#include <algorithm>
#include <ostream>
#include <tuple>

namespace norva::worldmap
{

namespace
{

// The visible block is 18 fields wide and 14 high; the position is its ninth column and seventh
// row on the position's own floor.
constexpr int32_t VisibleWidth = 18;
constexpr int32_t VisibleHeight = 14;
constexpr int32_t ColumnsLeftOfPosition = 8;
constexpr int32_t RowsAbovePosition = 6;
constexpr int32_t GroundFloor = 7;
constexpr int32_t DeepestFloor = 15;

} // namespace

TWorldMapCoordinate TWorldMapCoordinate::operator+(const TWorldMapExtent& Extent) const
{
    const ::shared::TCoordinate Sum = ::shared::TCoordinate::operator+(Extent);
    return TWorldMapCoordinate(Sum.getX(), Sum.getY(), Sum.getZ());
}

int32_t TWorldMapCoordinate::getFirstVisibleFloor() const
{
    return getZ() <= GroundFloor ? 0 : getZ() - 2;
}

int32_t TWorldMapCoordinate::getVisibleFloorCount() const
{
    if (getZ() <= GroundFloor)
    {
        return GroundFloor + 1;
    }
    return std::max(0, std::min(DeepestFloor - getZ(), 2) + 3);
}

TWorldMapCuboid TWorldMapCoordinate::getVisibleCuboid() const
{
    const int32_t firstFloor = getFirstVisibleFloor();
    const int32_t floorCount = getVisibleFloorCount();
    if (floorCount < 1)
    {
        return TWorldMapCuboid();
    }
    const int32_t shear = getZ() - firstFloor;
    return TWorldMapCuboid(
        TWorldMapCoordinate(getX() + shear - ColumnsLeftOfPosition, getY() + shear - RowsAbovePosition, firstFloor),
        TWorldMapExtent(VisibleWidth, VisibleHeight, floorCount));
}

TWorldMapCuboid TWorldMapCoordinate::getTopRowCuboid() const
{
    const TWorldMapCuboid visible = getVisibleCuboid();
    return TWorldMapCuboid(visible.getHighestTopLeftCoordinate(),
                           TWorldMapExtent(VisibleWidth, 1, visible.getExtent().getZ()));
}

TWorldMapCuboid TWorldMapCoordinate::getBottomRowCuboid() const
{
    const TWorldMapCuboid visible = getVisibleCuboid();
    return TWorldMapCuboid(visible.getHighestTopLeftCoordinate() + TWorldMapExtent(0, VisibleHeight - 1, 0),
                           TWorldMapExtent(VisibleWidth, 1, visible.getExtent().getZ()));
}

TWorldMapCuboid TWorldMapCoordinate::getLeftColumnCuboid() const
{
    const TWorldMapCuboid visible = getVisibleCuboid();
    return TWorldMapCuboid(visible.getHighestTopLeftCoordinate(),
                           TWorldMapExtent(1, VisibleHeight, visible.getExtent().getZ()));
}

TWorldMapCuboid TWorldMapCoordinate::getRightColumnCuboid() const
{
    const TWorldMapCuboid visible = getVisibleCuboid();
    return TWorldMapCuboid(visible.getHighestTopLeftCoordinate() + TWorldMapExtent(VisibleWidth - 1, 0, 0),
                           TWorldMapExtent(1, VisibleHeight, visible.getExtent().getZ()));
}

TWorldMapCuboid TWorldMapCoordinate::getFloorsAboveCuboid() const
{
    const TWorldMapCuboid visible = getVisibleCuboid();
    if (getZ() > GroundFloor)
    {
        // Underground: the new top floor of the block.
        return TWorldMapCuboid(visible.getHighestTopLeftCoordinate(), TWorldMapExtent(VisibleWidth, VisibleHeight, 1));
    }
    if (getZ() == GroundFloor)
    {
        // Back at the surface: the floors above ground that were hidden underground.
        return TWorldMapCuboid(visible.getHighestTopLeftCoordinate(), TWorldMapExtent(VisibleWidth, VisibleHeight, 6));
    }
    return TWorldMapCuboid();
}

TWorldMapCuboid TWorldMapCoordinate::getFloorsBelowCuboid() const
{
    if (getZ() == GroundFloor + 1)
    {
        // Just below the surface: the three floors of the underground block.
        return TWorldMapCuboid(TWorldMapCoordinate(getX() - 8, getY() - 6, GroundFloor + 1),
                               TWorldMapExtent(VisibleWidth, VisibleHeight, 3));
    }
    if (getZ() > GroundFloor + 1 && getZ() < DeepestFloor - 1)
    {
        // The new deepest floor of the block, two below the position.
        return TWorldMapCuboid(TWorldMapCoordinate(getX() - 10, getY() - 8, getZ() + 2),
                               TWorldMapExtent(VisibleWidth, VisibleHeight, 1));
    }
    return TWorldMapCuboid();
}

QDebug operator<<(QDebug Debug, const TWorldMapCoordinate& Coordinate)
{
    Debug << Coordinate.getX() << "," << Coordinate.getY() << "," << Coordinate.getZ();
    return Debug;
}

std::ostream& operator<<(std::ostream& Stream, const TWorldMapCoordinate& Coordinate)
{
    return Stream << Coordinate.getX() << "," << Coordinate.getY() << "," << Coordinate.getZ();
}

} // namespace norva::worldmap
