#include "worldmap/worldmapareas.h"

#include <algorithm>

namespace norva::worldmap
{

namespace
{

constexpr int32_t AreaWidth = 18;
constexpr int32_t AreaHeight = 14;
constexpr int32_t ColumnsLeftOfPosition = 8;
constexpr int32_t RowsAbovePosition = 6;

int32_t firstFloorOf(const TWorldMapCoordinate& Position)
{
    return Position.getZ() <= TWorldMapCoordinate::GroundFloor ? 0 : Position.getZ() - 2;
}

int32_t depthOf(const TWorldMapCoordinate& Position)
{
    if (Position.getZ() <= TWorldMapCoordinate::GroundFloor)
    {
        return TWorldMapCoordinate::GroundFloor + 1;
    }
    return std::max(0, std::min(TWorldMapCoordinate::DeepestFloor - Position.getZ(), 2) + 3);
}

TWorldMapCuboid box(const TWorldMapCoordinate& First, int32_t Width, int32_t Height, int32_t Depth)
{
    return TWorldMapCuboid(First, TWorldMapExtent(Width, Height, Depth));
}

} // namespace

TWorldMapCuboid getFullMapArea(const TWorldMapCoordinate& Position)
{
    const int32_t FirstFloor = firstFloorOf(Position);
    const int32_t Shear = Position.getZ() - FirstFloor;
    return box(TWorldMapCoordinate(Position.getX() + Shear - ColumnsLeftOfPosition,
                                   Position.getY() + Shear - RowsAbovePosition, FirstFloor),
               AreaWidth, AreaHeight, depthOf(Position));
}

TWorldMapCuboid getLeftColumnArea(const TWorldMapCoordinate& Position)
{
    const TWorldMapCuboid Full = getFullMapArea(Position);
    return box(Full.getHighestTopLeftCoordinate(), 1, AreaHeight, Full.getExtent().getZ());
}

TWorldMapCuboid getRightColumnArea(const TWorldMapCoordinate& Position)
{
    const TWorldMapCuboid Full = getFullMapArea(Position);
    return box(Full.getHighestTopLeftCoordinate() + TWorldMapExtent(AreaWidth - 1, 0, 0), 1, AreaHeight,
               Full.getExtent().getZ());
}

TWorldMapCuboid getTopRowArea(const TWorldMapCoordinate& Position)
{
    const TWorldMapCuboid Full = getFullMapArea(Position);
    return box(Full.getHighestTopLeftCoordinate(), AreaWidth, 1, Full.getExtent().getZ());
}

TWorldMapCuboid getBottomRowArea(const TWorldMapCoordinate& Position)
{
    const TWorldMapCuboid Full = getFullMapArea(Position);
    return box(Full.getHighestTopLeftCoordinate() + TWorldMapExtent(0, AreaHeight - 1, 0), AreaWidth, 1,
               Full.getExtent().getZ());
}

TWorldMapCuboid getTopFloorArea(const TWorldMapCoordinate& Position)
{
    // A copy: the full area is a temporary that ends with this statement.
    const TWorldMapCoordinate First = getFullMapArea(Position).getHighestTopLeftCoordinate();
    if (Position.getZ() > TWorldMapCoordinate::GroundFloor)
    {
        return box(First, AreaWidth, AreaHeight, 1);
    }
    if (Position.getZ() == TWorldMapCoordinate::GroundFloor)
    {
        return box(First, AreaWidth, AreaHeight, 6);
    }
    return box(First, 0, 0, 0);
}

TWorldMapCuboid getBottomFloorArea(const TWorldMapCoordinate& Position)
{
    const TWorldMapCuboid Full = getFullMapArea(Position);
    const TWorldMapCoordinate& First = Full.getHighestTopLeftCoordinate();
    const int32_t Depth = Full.getExtent().getZ();
    const TWorldMapCoordinate LastFloor(First.getX() - (Depth - 1), First.getY() - (Depth - 1),
                                        First.getZ() + Depth - 1);
    if (Position.getZ() > TWorldMapCoordinate::GroundFloor + 1 && Position.getZ() < TWorldMapCoordinate::DeepestFloor - 1)
    {
        return box(LastFloor, AreaWidth, AreaHeight, 1);
    }
    if (Position.getZ() == TWorldMapCoordinate::GroundFloor + 1)
    {
        return box(TWorldMapCoordinate(First.getX() - 2, First.getY() - 2, First.getZ() + 2), AreaWidth, AreaHeight, 3);
    }
    return box(LastFloor, 0, 0, 0);
}

} // namespace norva::worldmap
