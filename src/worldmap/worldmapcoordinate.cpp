#include "worldmap/worldmapcoordinate.h"

#include "worldmap/worldmapextent.h"

#include <QDebug>

#include <ostream>

namespace norva::worldmap
{

TWorldMapCoordinate TWorldMapCoordinate::operator+(const TWorldMapExtent& Extent) const
{
    const ::shared::TCoordinate Sum = ::shared::TCoordinate::operator+(Extent);
    return TWorldMapCoordinate(Sum.getX(), Sum.getY(), Sum.getZ());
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
