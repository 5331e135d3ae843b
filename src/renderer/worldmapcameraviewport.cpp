#include "renderer/worldmapcameraviewport.h"

#include <algorithm>

namespace norva::renderer
{

namespace
{

constexpr std::int32_t LowestFloor = 15;

} // namespace

TWorldMapCameraViewport::TWorldMapCameraViewport() = default;

TWorldMapCameraViewport::~TWorldMapCameraViewport() = default;

void TWorldMapCameraViewport::updateMatrix()
{
    const double Scale = m_ScaleFactor;
    const double Floor = FieldSize * m_Center.getZ();
    QMatrix4x4 Matrix;
    if (m_ScaleFactor != 1.0f)
    {
        Matrix.scale(m_ScaleFactor);
    }
    Matrix.translate(static_cast<float>(m_Width / (2.0 * Scale) - (m_Center.getX() + Floor)),
                     static_cast<float>(m_Height / (2.0 * Scale) - (m_Center.getY() + Floor)), 0.0f);
    m_ViewMatrix = Matrix;
}

void TWorldMapCameraViewport::setCenter(const worldmap::TWorldMapSubfieldCoordinate& Center)
{
    const worldmap::TWorldMapSubfieldCoordinate Clamped(Center.getX(), Center.getY(),
                                                        std::clamp(Center.getZ(), m_TopFloor, m_BottomFloor));
    if (Clamped == m_Center)
    {
        return;
    }
    m_Center = Clamped;
    updateMatrix();
    emit viewportChanged();
}

void TWorldMapCameraViewport::setLayerRange(std::int32_t TopFloor, std::int32_t BottomFloor)
{
    m_TopFloor = std::clamp(TopFloor, 0, LowestFloor);
    m_BottomFloor = std::clamp(std::max(m_TopFloor, BottomFloor), 0, LowestFloor);
    setCenter(m_Center);
    emit viewportChanged();
}

worldmap::TWorldMapSubfieldCoordinate TWorldMapCameraViewport::subfieldCoordinateAt(const QPoint& ViewPoint) const
{
    const QPointF Map = m_ViewMatrix.inverted().map(QPointF(ViewPoint));
    const std::int32_t Floor = m_Center.getZ();
    return worldmap::TWorldMapSubfieldCoordinate(static_cast<std::int32_t>(Map.x()) - FieldSize * Floor,
                                                 static_cast<std::int32_t>(Map.y()) - FieldSize * Floor, Floor);
}

void TWorldMapCameraViewport::zoomAtPoint(float ScaleFactor, const QPoint& ViewPoint)
{
    const worldmap::TWorldMapSubfieldCoordinate Anchor = subfieldCoordinateAt(ViewPoint);
    if (ScaleFactor != m_ScaleFactor)
    {
        m_ScaleFactor = ScaleFactor;
        updateMatrix();
        emit viewportChanged();
    }
    const std::int32_t Floor = FieldSize * Anchor.getZ();
    const QPoint Now = m_ViewMatrix.map(QPointF(Anchor.getX() + Floor, Anchor.getY() + Floor)).toPoint();
    setCenter(worldmap::TWorldMapSubfieldCoordinate(m_Center.getX() + qRound((Now.x() - ViewPoint.x()) / m_ScaleFactor),
                                                    m_Center.getY() + qRound((Now.y() - ViewPoint.y()) / m_ScaleFactor),
                                                    m_Center.getZ()));
}

worldmap::TWorldMapCuboid TWorldMapCameraViewport::getVolume() const
{
    const QMatrix4x4 Inverse = m_ViewMatrix.inverted();
    const QPointF TopLeft = Inverse.map(QPointF(0, 0));
    const QPointF BottomRight = Inverse.map(QPointF(m_Width, m_Height));
    const std::int32_t Shift = FieldSize * m_TopFloor;

    const std::int32_t X1 = static_cast<std::int32_t>(BottomRight.x()) - Shift;
    const std::int32_t Y1 = static_cast<std::int32_t>(BottomRight.y()) - Shift;
    // A view edge inside a field counts that field; an edge on a field border does not.
    const std::int32_t LastX = X1 / FieldSize + m_AdditionalColumnsRight + (X1 % FieldSize > 0 ? 1 : 0);
    const std::int32_t LastY = Y1 / FieldSize + m_AdditionalRowsBottom + (Y1 % FieldSize > 0 ? 1 : 0);
    const std::int32_t FirstX = (static_cast<std::int32_t>(TopLeft.x()) - Shift) / FieldSize - m_AdditionalColumnsLeft;
    const std::int32_t FirstY = (static_cast<std::int32_t>(TopLeft.y()) - Shift) / FieldSize - m_AdditionalRowsTop;

    const worldmap::TWorldMapCuboid Volume(
        worldmap::TWorldMapCoordinate(FirstX, FirstY, m_TopFloor),
        worldmap::TWorldMapExtent(LastX - FirstX, LastY - FirstY, m_BottomFloor - m_TopFloor + 1));
    if (!Volume.isValid())
    {
        return worldmap::TWorldMapCuboid();
    }
    return Volume;
}

worldmap::TWorldMapExtent TWorldMapCameraViewport::getVisibleExtent() const
{
    return getVolume().getExtent();
}

void TWorldMapCameraViewport::setScaleFactor(float ScaleFactor)
{
    m_ScaleFactor = ScaleFactor;
    updateMatrix();
    emit viewportChanged();
}

void TWorldMapCameraViewport::setSize(std::int32_t Width, std::int32_t Height)
{
    if (Width < 1 || Height < 1)
    {
        Width = 0;
        Height = 0;
    }
    m_Width = Width;
    m_Height = Height;
}

void TWorldMapCameraViewport::setAdditionalColumns(std::int32_t Left, std::int32_t Right)
{
    m_AdditionalColumnsLeft = Left;
    m_AdditionalColumnsRight = Right;
    emit viewportChanged();
}

void TWorldMapCameraViewport::setAdditionalRows(std::int32_t Top, std::int32_t Bottom)
{
    m_AdditionalRowsTop = Top;
    m_AdditionalRowsBottom = Bottom;
    emit viewportChanged();
}

} // namespace norva::renderer

#include "moc_worldmapcameraviewport.cpp"
