#include "qmlcomponents/worldmapcoordinateqmltypes.h"

#include <QQmlEngine>

#include <cmath>
#include <cstdint>

namespace norva::qmlcomponents
{

namespace
{

template <typename TObject>
TObject* handToQml(TObject* pObject)
{
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::JavaScriptOwnership);
    return pObject;
}

} // namespace

TWorldMapCoordinateQmlType::TWorldMapCoordinateQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapCoordinateQmlType::~TWorldMapCoordinateQmlType() = default;

void TWorldMapCoordinateQmlType::setX(int X)
{
    if (X != m_Coordinate.getX())
    {
        m_Coordinate.setX(X);
        emit coordinateChanged();
    }
}

void TWorldMapCoordinateQmlType::setY(int Y)
{
    if (Y != m_Coordinate.getY())
    {
        m_Coordinate.setY(Y);
        emit coordinateChanged();
    }
}

void TWorldMapCoordinateQmlType::setZ(int Z)
{
    if (Z != m_Coordinate.getZ())
    {
        m_Coordinate.setZ(Z);
        emit coordinateChanged();
    }
}

void TWorldMapCoordinateQmlType::setCoordinate(const worldmap::TWorldMapCoordinate& Coordinate)
{
    if (Coordinate != m_Coordinate)
    {
        m_Coordinate = Coordinate;
        emit coordinateChanged();
    }
}

bool TWorldMapCoordinateQmlType::equals(TWorldMapCoordinateQmlType* pOther) const
{
    return pOther != nullptr && pOther->m_Coordinate == m_Coordinate;
}

int TWorldMapCoordinateQmlType::distanceTo(TWorldMapCoordinateQmlType* pOther) const
{
    if (pOther == nullptr)
    {
        return 0;
    }
    const double Dx = static_cast<double>(pOther->getX()) - getX();
    const double Dy = static_cast<double>(pOther->getY()) - getY();
    return static_cast<int>(std::sqrt(Dx * Dx + Dy * Dy));
}

TWorldMapSubfieldCoordinateQmlType::TWorldMapSubfieldCoordinateQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapSubfieldCoordinateQmlType::~TWorldMapSubfieldCoordinateQmlType() = default;

void TWorldMapSubfieldCoordinateQmlType::setSubfieldX(int X)
{
    if (X != m_Coordinate.getX())
    {
        m_Coordinate.setX(X);
        emit coordinateChanged();
    }
}

void TWorldMapSubfieldCoordinateQmlType::setSubfieldY(int Y)
{
    if (Y != m_Coordinate.getY())
    {
        m_Coordinate.setY(Y);
        emit coordinateChanged();
    }
}

void TWorldMapSubfieldCoordinateQmlType::setZ(int Z)
{
    if (Z != m_Coordinate.getZ())
    {
        m_Coordinate.setZ(Z);
        emit coordinateChanged();
    }
}

void TWorldMapSubfieldCoordinateQmlType::setCoordinate(const worldmap::TWorldMapSubfieldCoordinate& Coordinate)
{
    if (Coordinate != m_Coordinate)
    {
        m_Coordinate = Coordinate;
        emit coordinateChanged();
    }
}

bool TWorldMapSubfieldCoordinateQmlType::equals(TWorldMapSubfieldCoordinateQmlType* pOther) const
{
    return pOther != nullptr && pOther->m_Coordinate == m_Coordinate;
}

TWorldMapCuboidQmlType::TWorldMapCuboidQmlType(const worldmap::TWorldMapCuboid& Cuboid, QObject* pParent)
    : QObject(pParent)
    , m_Cuboid(Cuboid)
{
}

TWorldMapCuboidQmlType::~TWorldMapCuboidQmlType() = default;

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::getHighestTopLeftCoordinate() const
{
    return createWorldMapCoordinateQmlType(m_Cuboid.getHighestTopLeftCoordinate());
}

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::getLowestBottomRightCoordinate() const
{
    return createWorldMapCoordinateQmlType(m_Cuboid.getLowestBottomRightCoordinate());
}

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::getExtent() const
{
    const worldmap::TWorldMapExtent& Extent = m_Cuboid.getExtent();
    return createWorldMapCoordinateQmlType(worldmap::TWorldMapCoordinate(Extent.getX(), Extent.getY(), Extent.getZ()));
}

worldmap::TWorldMapCoordinate TWorldMapCuboidQmlType::coordinateForIndex(const worldmap::TWorldMapCuboid& Cuboid,
                                                                         int Index)
{
    const worldmap::TWorldMapExtent& Extent = Cuboid.getExtent();
    const worldmap::TWorldMapCoordinate& First = Cuboid.getHighestTopLeftCoordinate();
    // The quotients are taken on unsigned values, as the index runs over the box's fields.
    const auto I = static_cast<std::uint32_t>(Index);
    const auto W = static_cast<std::uint32_t>(Extent.getX());
    const auto H = static_cast<std::uint32_t>(Extent.getY());
    const auto D = static_cast<std::uint32_t>(Extent.getZ());
    if (W == 0 || H == 0 || D == 0)
    {
        return First;
    }
    const auto Dy = static_cast<std::int32_t>(I % H);
    const auto Dx = static_cast<std::int32_t>((I / H) % W);
    const auto Dz = static_cast<std::int32_t>((I / (W * H)) % D);
    return worldmap::TWorldMapCoordinate(First.getX() + Dx - Dz, First.getY() + Dy - Dz, First.getZ() + Dz);
}

TWorldMapCoordinateQmlType*
TWorldMapCuboidQmlType::calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(int Index) const
{
    return createWorldMapCoordinateQmlType(coordinateForIndex(m_Cuboid, Index));
}

TWorldMapCoordinateQmlType* createWorldMapCoordinateQmlType(const worldmap::TWorldMapCoordinate& Coordinate)
{
    auto* pObject = handToQml(new TWorldMapCoordinateQmlType());
    pObject->setCoordinate(Coordinate);
    return pObject;
}

TWorldMapSubfieldCoordinateQmlType*
createWorldMapSubfieldCoordinateQmlType(const worldmap::TWorldMapSubfieldCoordinate& Coordinate)
{
    auto* pObject = handToQml(new TWorldMapSubfieldCoordinateQmlType());
    pObject->setCoordinate(Coordinate);
    return pObject;
}

TWorldMapCuboidQmlType* createWorldMapCuboidQmlType(const worldmap::TWorldMapCuboid& Cuboid)
{
    return handToQml(new TWorldMapCuboidQmlType(Cuboid));
}

} // namespace norva::qmlcomponents

#include "moc_worldmapcoordinateqmltypes.cpp"
