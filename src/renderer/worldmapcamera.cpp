#include "renderer/worldmapcamera.h"

#include <QTimer>

#include <cmath>
#include <memory>

namespace norva::renderer
{

TWorldMapCamera::TWorldMapCamera() = default;

TWorldMapCamera::~TWorldMapCamera() = default;

void TWorldMapCamera::updateMatrices()
{
    const float Floor = static_cast<float>(FieldSize * m_Position.getZ());
    const QVector3D Translation(-(static_cast<float>(m_Position.getX()) + Floor),
                                -(static_cast<float>(m_Position.getY()) + Floor), 0.0f);
    QMatrix4x4 Unscaled;
    Unscaled.translate(Translation);
    QMatrix4x4 Scaled;
    if (m_ScaleFactor != 1.0f)
    {
        Scaled.scale(m_ScaleFactor);
    }
    Scaled.translate(Translation);
    if (Unscaled == m_UnscaledViewMatrix && Scaled == m_ScaledViewMatrix)
    {
        return;
    }
    m_UnscaledViewMatrix = Unscaled;
    m_ScaledViewMatrix = Scaled;
    emit cameraViewportChanged();
}

void TWorldMapCamera::setPosition(const worldmap::TWorldMapSubfieldCoordinate& Position)
{
    if (Position == m_Position)
    {
        return;
    }
    m_Position = Position;
    updateMatrices();
}

void TWorldMapCamera::setScaleFactor(float ScaleFactor)
{
    if (ScaleFactor == m_ScaleFactor)
    {
        return;
    }
    const worldmap::TWorldMapSubfieldCoordinate Anchor = mapViewPointToSubfieldCoordinate(m_ReferencePoint);
    m_ScaleFactor = ScaleFactor;
    updateMatrices();
    moveSubfieldCoordinateToViewPoint(Anchor, m_ReferencePoint);
}

void TWorldMapCamera::setReferencePoint(const QPoint& ReferencePoint)
{
    m_ReferencePoint = ReferencePoint;
    m_ReferenceCoordinate = mapViewPointToSubfieldCoordinate(ReferencePoint);
}

QPointF TWorldMapCamera::mapViewPointToMapPixels(const QPoint& ViewPoint) const
{
    return m_ScaledViewMatrix.inverted().map(QPointF(ViewPoint));
}

worldmap::TWorldMapSubfieldCoordinate TWorldMapCamera::mapViewPointToSubfieldCoordinate(const QPoint& ViewPoint) const
{
    const QPointF Map = mapViewPointToMapPixels(ViewPoint);
    const std::int32_t Floor = m_Position.getZ();
    return worldmap::TWorldMapSubfieldCoordinate(qRound(Map.x()) - FieldSize * Floor,
                                                 qRound(Map.y()) - FieldSize * Floor, Floor);
}

void TWorldMapCamera::moveSubfieldCoordinateToViewPoint(const worldmap::TWorldMapSubfieldCoordinate& Coordinate,
                                                        const QPoint& ViewPoint)
{
    const QPointF Map = mapViewPointToMapPixels(ViewPoint);
    const std::int32_t Floor = FieldSize * m_Position.getZ();
    const worldmap::TWorldMapSubfieldCoordinate NewPosition(
        Coordinate.getX() + m_Position.getX() + Floor - qRound(Map.x()),
        Coordinate.getY() + m_Position.getY() + Floor - qRound(Map.y()), Coordinate.getZ());
    if (NewPosition == m_Position)
    {
        return;
    }
    m_Position = NewPosition;
    updateMatrices();
}

worldmap::TWorldMapCuboid TWorldMapCamera::getVisibleArea() const
{
    const std::int32_t Floor = m_Position.getZ();
    const worldmap::TWorldMapCoordinate First(m_Position.getX() / FieldSize, m_Position.getY() / FieldSize, Floor);
    const QPointF Corner = mapViewPointToMapPixels(QPoint(m_ViewWidth, m_ViewHeight));
    const std::int32_t LastX = (static_cast<std::int32_t>(Corner.x()) - FieldSize * Floor) / FieldSize;
    const std::int32_t LastY = (static_cast<std::int32_t>(Corner.y()) - FieldSize * Floor) / FieldSize;
    return worldmap::TWorldMapCuboid(First, worldmap::TWorldMapExtent(LastX - First.getX(), LastY - First.getY(), 1));
}

worldmap::TWorldMapCuboid TWorldMapCamera::getVisibleAreaOnGroundFloor() const
{
    const worldmap::TWorldMapCuboid Area = getVisibleArea();
    const worldmap::TWorldMapCoordinate& First = Area.getHighestTopLeftCoordinate();
    const std::int32_t Shift = First.getZ() - 7;
    return worldmap::TWorldMapCuboid(worldmap::TWorldMapCoordinate(First.getX() + Shift, First.getY() + Shift, 7),
                                     worldmap::TWorldMapExtent(Area.getExtent().getX(), Area.getExtent().getY(), 1));
}

QRect TWorldMapCamera::mapAreaToViewRect(const worldmap::TWorldMapCuboid& Area) const
{
    // Both corners are placed on the area's first floor: the end corner is exclusive in x and y
    // and its floor only closes the range of floors.
    const std::int32_t Floor = Area.getHighestTopLeftCoordinate().getZ();
    const auto toMapPixels = [Floor](const worldmap::TWorldMapCoordinate& Field)
    { return QPointF((Field.getX() + Floor) * FieldSize, (Field.getY() + Floor) * FieldSize); };
    const QPointF First = m_ScaledViewMatrix.map(toMapPixels(Area.getHighestTopLeftCoordinate()));
    const QPointF Second = m_ScaledViewMatrix.map(toMapPixels(Area.getLowestBottomRightCoordinate()));
    return QRect(First.toPoint(), QSize(qRound(Second.x() - First.x()), qRound(Second.y() - First.y())));
}

void TWorldMapCamera::centerSubfieldCoordinateDelayed(const worldmap::TWorldMapSubfieldCoordinate& Coordinate)
{
    QTimer::singleShot(0, this,
                       [this, Coordinate]() {
                           moveSubfieldCoordinateToViewPoint(
                               Coordinate, QPoint(qRound(m_ViewWidth * 0.5), qRound(m_ViewHeight * 0.5)));
                       });
}

void TWorldMapCamera::setViewSize(std::int32_t Width, std::int32_t Height)
{
    m_ViewWidth = Width;
    m_ViewHeight = Height;
    if (m_GeometryInitialized == 0)
    {
        m_GeometryInitialized = 1;
        emit geometryIntialized();
    }
}

} // namespace norva::renderer

#include "moc_worldmapcamera.cpp"
