#include "worldmap/worldmapviewport.h"

#include <algorithm>

namespace norva::worldmap
{

namespace
{

constexpr int32_t PixelsPerField = TWorldMapSubfieldCoordinate::PixelsPerField;
constexpr int32_t FirstUndergroundFloor = 8;
// Floors seen below ground: this many above and below the centre's floor.
constexpr int32_t UndergroundFloorReach = 2;

} // namespace

TWorldMapViewport::TWorldMapViewport() = default;

TWorldMapViewport::~TWorldMapViewport() = default;

void TWorldMapViewport::setCenter(const TWorldMapSubfieldCoordinate& Center)
{
    m_Center = Center;

    int32_t FirstFloor = 0;
    int32_t LastFloor = TWorldMapCoordinate::GroundFloor;
    if (Center.getZ() > TWorldMapCoordinate::GroundFloor)
    {
        FirstFloor = std::min(std::max(Center.getZ() - UndergroundFloorReach, FirstUndergroundFloor), TWorldMapCoordinate::DeepestFloor);
        LastFloor = std::min(std::max(Center.getZ() + UndergroundFloorReach, FirstUndergroundFloor), TWorldMapCoordinate::DeepestFloor);
    }
    const int32_t Depth = LastFloor - FirstFloor + 1;

    const int32_t Width = m_VolumeExtent.getX();
    const int32_t Height = m_VolumeExtent.getY();
    const TWorldMapCoordinate FirstCorner(
        Center.getX() / PixelsPerField - (Width - m_RightMargin - m_LeftMargin) / 2 - m_LeftMargin,
        Center.getY() / PixelsPerField - (Height - m_BottomMargin - m_TopMargin) / 2 - m_TopMargin, FirstFloor);

    const bool Changed = FirstCorner != m_VolumeFirstCorner || Depth != m_VolumeExtent.getZ();
    m_VolumeFirstCorner = FirstCorner;
    m_VolumeExtent.setZ(Depth);
    if (Changed)
    {
        emit worldMapVolumeChanged();
    }
}

void TWorldMapViewport::setCenterField(const TWorldMapCoordinate& Field)
{
    setCenter(TWorldMapSubfieldCoordinate(Field.getX() * PixelsPerField, Field.getY() * PixelsPerField, Field.getZ()));
}

void TWorldMapViewport::setViewSize(uint32_t Width, uint32_t Height)
{
    const uint32_t FieldPixels = PixelsPerField;
    const int32_t NewWidth = int32_t((Width + FieldPixels - 1) / FieldPixels) + m_RightMargin + m_LeftMargin;
    const int32_t NewHeight = int32_t((Height + FieldPixels - 1) / FieldPixels) + m_BottomMargin + m_TopMargin;
    if (NewWidth == m_VolumeExtent.getX() && NewHeight == m_VolumeExtent.getY())
    {
        return;
    }
    m_VolumeExtent.setX(NewWidth);
    m_VolumeExtent.setY(NewHeight);
    emit worldMapVolumeChanged();
}

TWorldMapCuboid TWorldMapViewport::getWorldMapVolume() const
{
    return TWorldMapCuboid(m_VolumeFirstCorner, m_VolumeExtent);
}

TWorldMapCuboid TWorldMapViewport::getVisibleArea() const
{
    return TWorldMapCuboid(getCenterField() + TWorldMapExtent(-(VisibleWidth / 2), -(VisibleHeight / 2), 0),
                           TWorldMapExtent(VisibleWidth, VisibleHeight, 1));
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getVisibleTopLeftSubfield() const
{
    return TWorldMapSubfieldCoordinate(
        (m_VolumeFirstCorner.getX() + m_LeftMargin) * PixelsPerField + m_Center.getX() % PixelsPerField,
        (m_VolumeFirstCorner.getY() + m_TopMargin) * PixelsPerField + m_Center.getY() % PixelsPerField,
        m_VolumeFirstCorner.getZ());
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getCenterSubfield() const
{
    return m_Center;
}

TWorldMapCoordinate TWorldMapViewport::getCenterField() const
{
    return TWorldMapCoordinate(m_Center.getX() / PixelsPerField, m_Center.getY() / PixelsPerField, m_Center.getZ());
}

int TWorldMapViewport::getFloor() const
{
    return m_Center.getZ();
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getTopLeftSubfield() const
{
    const int32_t Width = m_VolumeExtent.getX();
    const int32_t Height = m_VolumeExtent.getY();
    return TWorldMapSubfieldCoordinate(m_Center.getX() - (Width - m_LeftMargin - m_RightMargin) / 2 * PixelsPerField,
                                       m_Center.getY() - (Height - m_TopMargin - m_BottomMargin) / 2 * PixelsPerField,
                                       m_Center.getZ());
}

void TWorldMapViewport::setHorizontalMargins(int32_t Left, int32_t Right)
{
    m_LeftMargin = Left;
    m_RightMargin = Right;
    resetVolume();
}

void TWorldMapViewport::setVerticalMargins(int32_t Top, int32_t Bottom)
{
    m_TopMargin = Top;
    m_BottomMargin = Bottom;
    resetVolume();
}

void TWorldMapViewport::resetVolume()
{
    m_VolumeExtent =
        TWorldMapExtent(m_LeftMargin + m_RightMargin + VisibleWidth, m_TopMargin + m_BottomMargin + VisibleHeight, 8);
    m_VolumeFirstCorner = TWorldMapCoordinate(m_Center.getX() / PixelsPerField - m_LeftMargin - VisibleWidth / 2,
                                              m_Center.getY() / PixelsPerField - m_TopMargin - VisibleHeight / 2,
                                              m_VolumeFirstCorner.getZ());
}

} // namespace norva::worldmap

#include "moc_worldmapviewport.cpp"
