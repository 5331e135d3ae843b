#include "worldmap/worldmapcuboid.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace norva::worldmap
{

namespace
{

bool isBelowOrigin(const TWorldMapCoordinate& Corner)
{
    return std::make_tuple(Corner.getX(), Corner.getY(), Corner.getZ()) < std::make_tuple(0, 0, 0);
}

} // namespace

TWorldMapCuboid::TWorldMapCuboid(const TWorldMapCoordinate& Field)
    : TWorldMapCuboid(Field, TWorldMapExtent(1, 1, 1))
{
}

TWorldMapCuboid::TWorldMapCuboid(const TWorldMapCoordinate& First, const TWorldMapExtent& Extent)
    : m_HighestTopLeftCoordinate(First)
    , m_LowestBottomRightCoordinate(First + Extent)
    , m_Extent(Extent)
{
}

bool TWorldMapCuboid::isValid() const
{
    return m_Extent.getX() > 0 && m_Extent.getY() > 0 && m_Extent.getZ() > 0 && getFieldCount() != 0 &&
           !isBelowOrigin(m_HighestTopLeftCoordinate) && !isBelowOrigin(m_LowestBottomRightCoordinate);
}

TWorldMapCoordinate TWorldMapCuboid::getCenter() const
{
    const TWorldMapCoordinate& first = m_HighestTopLeftCoordinate;
    const TWorldMapCoordinate& end = m_LowestBottomRightCoordinate;
    return TWorldMapCoordinate(first.getX() + (end.getX() - first.getX()) / 2,
                               first.getY() + (end.getY() - first.getY()) / 2, first.getZ());
}

TWorldMapCuboid TWorldMapCuboid::intersected(const TWorldMapCuboid& Other) const
{
    const TWorldMapCoordinate ownEnd = m_HighestTopLeftCoordinate + m_Extent;
    const TWorldMapCoordinate otherEnd = Other.m_HighestTopLeftCoordinate + Other.m_Extent;
    const TWorldMapCoordinate first(
        std::max(m_HighestTopLeftCoordinate.getX(), Other.m_HighestTopLeftCoordinate.getX()),
        std::max(m_HighestTopLeftCoordinate.getY(), Other.m_HighestTopLeftCoordinate.getY()),
        std::max(m_HighestTopLeftCoordinate.getZ(), Other.m_HighestTopLeftCoordinate.getZ()));
    const TWorldMapExtent extent(std::min(ownEnd.getX(), otherEnd.getX()) - first.getX(),
                                 std::min(ownEnd.getY(), otherEnd.getY()) - first.getY(),
                                 std::min(ownEnd.getZ(), otherEnd.getZ()) - first.getZ());
    if (extent.getX() < 0 || extent.getY() < 0 || extent.getZ() < 0)
    {
        return TWorldMapCuboid();
    }
    return TWorldMapCuboid(first, extent);
}

TWorldMapCuboid TWorldMapCuboid::restrictedToFloors(int32_t FirstFloor, int32_t FloorCount) const
{
    return intersected(
        TWorldMapCuboid(TWorldMapCoordinate(0, 0, FirstFloor), TWorldMapExtent(INT_MAX, INT_MAX, FloorCount)));
}

TWorldMapCuboid TWorldMapCuboid::projectToFloor(int32_t Floor) const
{
    const int32_t shift = m_HighestTopLeftCoordinate.getZ() - Floor;
    return TWorldMapCuboid(TWorldMapCoordinate(m_HighestTopLeftCoordinate.getX() + shift,
                                               m_HighestTopLeftCoordinate.getY() + shift, Floor),
                           TWorldMapExtent(m_Extent.getX(), m_Extent.getY(), 1));
}

int64_t TWorldMapCuboid::getFieldCount() const
{
    if (m_Extent.getX() < 1 || m_Extent.getY() < 1 || m_Extent.getZ() < 1)
    {
        return 0;
    }
    return static_cast<int64_t>(m_Extent.getX()) * m_Extent.getY() * m_Extent.getZ();
}

TWorldMapCoordinate TWorldMapCuboid::getFieldAtScanIndex(int64_t Index, bool FloorsFalling) const
{
    const int64_t width = m_Extent.getX();
    const int64_t height = m_Extent.getY();
    const int64_t depth = m_Extent.getZ();
    const int64_t column = (Index / height) % width;
    const int64_t row = Index % height;
    const int64_t floorStep = (Index / (width * height)) % depth;
    const int64_t floorOffset = FloorsFalling ? depth - 1 - floorStep : floorStep;
    return TWorldMapCoordinate(static_cast<int32_t>(m_HighestTopLeftCoordinate.getX() + column - floorOffset),
                               static_cast<int32_t>(m_HighestTopLeftCoordinate.getY() + row - floorOffset),
                               static_cast<int32_t>(m_HighestTopLeftCoordinate.getZ() + floorOffset));
}

bool TWorldMapCuboid::operator==(const TWorldMapCuboid& Other) const
{
    return m_HighestTopLeftCoordinate == Other.m_HighestTopLeftCoordinate &&
           m_LowestBottomRightCoordinate == Other.m_LowestBottomRightCoordinate && m_Extent == Other.m_Extent;
}

} // namespace norva::worldmap
