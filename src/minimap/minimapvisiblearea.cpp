#include "minimap/minimapvisiblearea.h"

#include "config/sidebaroptions.h"
#include "config/sidebarpanelsoptions.h"
#include "minimap/minimaptile.h"

#include <QPointF>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace norva::minimap
{

TMinimapVisibleArea::TMinimapVisibleArea(QObject* pParent)
    : QObject(pParent)
{
}

TMinimapVisibleArea::~TMinimapVisibleArea() = default;

void TMinimapVisibleArea::setSidebarOptions(std::shared_ptr<norva::config::TSidebarOptions> pSidebarOptions)
{
    m_Connections.disconnectAll();
    m_pSidebarOptions = std::move(pSidebarOptions);
    if (!m_pSidebarOptions)
    {
        return;
    }
    m_Connections.add(QObject::connect(m_pSidebarOptions.get(),
                                       &norva::config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                                       &TMinimapVisibleArea::restoreZoomLevelFromOptions));
    restoreZoomLevelFromOptions();
}

norva::worldmap::TWorldMapCoordinate TMinimapVisibleArea::getOrigin() const
{
    return norva::worldmap::TWorldMapCoordinate(m_OriginX, m_OriginY, m_Floor);
}

norva::worldmap::TWorldMapExtent TMinimapVisibleArea::getExtent() const
{
    return norva::worldmap::TWorldMapExtent(m_Width, m_Height, 1);
}

void TMinimapVisibleArea::centerOn(const norva::worldmap::TWorldMapCoordinate& Coordinate)
{
    m_OriginX = Coordinate.getX() - m_Width / 2;
    m_OriginY = Coordinate.getY() - m_Height / 2;
    m_Floor = Coordinate.getZ();
    updateMatrix();
}

norva::worldmap::TWorldMapCoordinate TMinimapVisibleArea::getCenter() const
{
    return norva::worldmap::TWorldMapCoordinate(m_OriginX + m_Width / 2, m_OriginY + m_Height / 2, m_Floor);
}

norva::worldmap::TWorldMapCoordinate TMinimapVisibleArea::getTopLeft() const
{
    return getOrigin();
}

norva::worldmap::TWorldMapCoordinate TMinimapVisibleArea::getBottomRight() const
{
    return norva::worldmap::TWorldMapCoordinate(m_OriginX + m_Width, m_OriginY + m_Height, m_Floor);
}

void TMinimapVisibleArea::setItemSize(int Width, int Height)
{
    m_ItemWidth = Width;
    m_ItemHeight = Height;
    resize();
}

bool TMinimapVisibleArea::intersectsTile(const norva::worldmap::TWorldMapCoordinate& TilePosition) const
{
    const int Size = TMinimapTile::Size;
    return TilePosition.getZ() == m_Floor && m_OriginX < TilePosition.getX() + Size &&
           TilePosition.getX() < m_OriginX + m_Width && m_OriginY < TilePosition.getY() + Size &&
           TilePosition.getY() < m_OriginY + m_Height;
}

bool TMinimapVisibleArea::containsWithMargin(const norva::worldmap::TWorldMapCoordinate& Coordinate) const
{
    return Coordinate.getZ() == m_Floor && Coordinate.getX() >= m_OriginX - MarkerMargin &&
           Coordinate.getX() <= m_OriginX + m_Width + MarkerMargin && Coordinate.getY() >= m_OriginY - MarkerMargin &&
           Coordinate.getY() <= m_OriginY + m_Height + MarkerMargin;
}

void TMinimapVisibleArea::moveX(int Delta)
{
    m_OriginX = std::clamp(m_OriginX + Delta, 0, std::max(0, MaximumCoordinate - m_Width));
    updateMatrix();
}

void TMinimapVisibleArea::moveY(int Delta)
{
    m_OriginY = std::clamp(m_OriginY + Delta, 0, std::max(0, MaximumCoordinate - m_Height));
    updateMatrix();
}

void TMinimapVisibleArea::changeFloor(int Delta)
{
    setFloor(m_Floor + Delta);
}

int TMinimapVisibleArea::getFloor() const
{
    return m_Floor;
}

void TMinimapVisibleArea::setFloor(int Floor)
{
    m_Floor = std::clamp(Floor, MinimumFloor, MaximumFloor);
    updateMatrix();
}

const QMatrix4x4& TMinimapVisibleArea::getMatrix() const
{
    return m_Matrix;
}

void TMinimapVisibleArea::zoomIn()
{
    m_ZoomLevel = std::min(m_ZoomLevel + 1.0F, static_cast<float>(MaximumZoomLevel));
    resize();
    writeZoomLevelToOptions();
}

void TMinimapVisibleArea::zoomOut()
{
    m_ZoomLevel = std::max(m_ZoomLevel - 1.0F, static_cast<float>(MinimumZoomLevel));
    resize();
    writeZoomLevelToOptions();
}

float TMinimapVisibleArea::getZoomLevel() const
{
    return m_ZoomLevel;
}

float TMinimapVisibleArea::getScale() const
{
    return std::pow(2.0F, m_ZoomLevel);
}

norva::worldmap::TWorldMapCoordinate TMinimapVisibleArea::mapItemPointToCoordinate(int X, int Y) const
{
    const QPointF Field = m_Matrix.inverted().map(QPointF(X, Y));
    return norva::worldmap::TWorldMapCoordinate(static_cast<int32_t>(std::floor(Field.x())),
                                                static_cast<int32_t>(std::floor(Field.y())), m_Floor);
}

QPoint TMinimapVisibleArea::mapCoordinateToItemPoint(int X, int Y) const
{
    return m_Matrix.map(QPointF(X + 0.5, Y + 0.5)).toPoint();
}

void TMinimapVisibleArea::restoreZoomLevelFromOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    m_ZoomLevel = m_pSidebarOptions->getSidebarPanelsOptions().minimapZoomLevel;
    resize();
}

void TMinimapVisibleArea::resize()
{
    const norva::worldmap::TWorldMapCoordinate Center = getCenter();
    const float Scale = getScale();
    m_Width = qRound(static_cast<float>(m_ItemWidth) / Scale);
    m_Height = qRound(static_cast<float>(m_ItemHeight) / Scale);
    centerOn(Center);
}

void TMinimapVisibleArea::updateMatrix()
{
    // The origin lands on a whole item pixel, so tiles are not drawn between pixels.
    const float Scale = getScale();
    m_Matrix.setToIdentity();
    m_Matrix.scale(Scale, Scale);
    m_Matrix.translate(-std::floor(Scale * static_cast<float>(m_OriginX)) / Scale,
                       -std::floor(Scale * static_cast<float>(m_OriginY)) / Scale);
}

void TMinimapVisibleArea::writeZoomLevelToOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TSidebarPanelsOptions Options = m_pSidebarOptions->getSidebarPanelsOptions();
    Options.minimapZoomLevel = m_ZoomLevel;
    m_pSidebarOptions->setSidebarPanelsOptions(Options);
}

} // namespace norva::minimap

#include "moc_minimapvisiblearea.cpp"
