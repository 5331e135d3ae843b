#pragma once

#include "worldmap/worldmapcuboid.h"
#include "worldmap/worldmapextent.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>

#include <cstdint>

namespace norva::renderer
{

// A view of the map centred on a map position, over a range of floors, with extra rows and
// columns around what the view shows. Map pixels are those of the world-map camera. GUI thread
// only.
class TWorldMapCameraViewport : public QObject
{
    Q_OBJECT

public:
    TWorldMapCameraViewport();
    ~TWorldMapCameraViewport() override;

    // Scale, then a translation that puts the centre's map pixel in the middle of the view.
    virtual void updateMatrix();
    // The floor is clamped into the floor range first; an unchanged centre announces nothing.
    virtual void setCenter(const worldmap::TWorldMapSubfieldCoordinate& Center);
    virtual const worldmap::TWorldMapSubfieldCoordinate& getCenter() const { return m_Center; }
    // Both clamped to 0..15, bottom at least top; the centre's floor is clamped anew.
    virtual void setLayerRange(std::int32_t TopFloor, std::int32_t BottomFloor);
    virtual std::int32_t getTopFloor() const { return m_TopFloor; }
    virtual std::int32_t getBottomFloor() const { return m_BottomFloor; }
    // Zooms so that the map point under the view point stays under it.
    virtual void zoomAtPoint(float ScaleFactor, const QPoint& ViewPoint);
    // The visible fields over the floor range with the additional rows and columns; the empty
    // cuboid when that box is not valid.
    virtual worldmap::TWorldMapCuboid getVolume() const;
    virtual worldmap::TWorldMapExtent getVisibleExtent() const;

    virtual void setScaleFactor(float ScaleFactor);
    virtual float getScaleFactor() const { return m_ScaleFactor; }
    // Stored only (0 x 0 when either side is below 1); used at the next matrix rebuild.
    virtual void setSize(std::int32_t Width, std::int32_t Height);
    virtual std::int32_t getWidth() const { return m_Width; }
    virtual std::int32_t getHeight() const { return m_Height; }
    virtual void setAdditionalColumns(std::int32_t Left, std::int32_t Right);
    virtual void setAdditionalRows(std::int32_t Top, std::int32_t Bottom);
    virtual const QMatrix4x4& getViewMatrix() const { return m_ViewMatrix; }

signals:
    void viewportChanged();

private:
    static constexpr std::int32_t FieldSize = worldmap::TWorldMapSubfieldCoordinate::PixelsPerField;

    worldmap::TWorldMapSubfieldCoordinate subfieldCoordinateAt(const QPoint& ViewPoint) const;

    float m_ScaleFactor = 1.0f;
    std::int32_t m_Width = -1;
    std::int32_t m_Height = -1;
    QMatrix4x4 m_ViewMatrix;
    worldmap::TWorldMapSubfieldCoordinate m_Center{0, 0, 0};
    std::int32_t m_TopFloor = 0;
    std::int32_t m_BottomFloor = 15;
    std::int32_t m_AdditionalColumnsLeft = 0;
    std::int32_t m_AdditionalColumnsRight = 0;
    std::int32_t m_AdditionalRowsTop = 0;
    std::int32_t m_AdditionalRowsBottom = 0;
};

} // namespace norva::renderer
