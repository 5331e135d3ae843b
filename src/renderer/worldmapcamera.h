#pragma once

#include "worldmap/worldmapcuboid.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <cstdint>

namespace norva::renderer
{

// The transformation between map pixels and the pixels of a view, anchored at the map position
// shown in the view's top-left corner and zoomed around a reference point. A sub-field
// coordinate (x, y, floor) lies at map pixel (x + 32 floor, y + 32 floor). GUI thread only.
class TWorldMapCamera : public QObject
{
    Q_OBJECT

public:
    TWorldMapCamera();
    ~TWorldMapCamera() override;

    // Rebuilds both matrices from the position and the scale; announces a change of either.
    virtual void updateMatrices();
    virtual void setPosition(const worldmap::TWorldMapSubfieldCoordinate& Position);
    virtual const worldmap::TWorldMapSubfieldCoordinate& getPosition() const { return m_Position; }
    // Zooms so that the map point under the reference point stays under it.
    virtual void setScaleFactor(float ScaleFactor);
    virtual float getScaleFactor() const { return m_ScaleFactor; }
    // Stores the point and the sub-field coordinate now under it.
    virtual void setReferencePoint(const QPoint& ReferencePoint);
    virtual const QPoint& getReferencePoint() const { return m_ReferencePoint; }
    virtual const worldmap::TWorldMapSubfieldCoordinate& getReferenceCoordinate() const
    {
        return m_ReferenceCoordinate;
    }
    virtual worldmap::TWorldMapSubfieldCoordinate mapViewPointToSubfieldCoordinate(const QPoint& ViewPoint) const;
    // Moves the position so that the coordinate shows at the view point.
    virtual void moveSubfieldCoordinateToViewPoint(const worldmap::TWorldMapSubfieldCoordinate& Coordinate,
                                                   const QPoint& ViewPoint);
    // The fields under the view rectangle on the camera's floor.
    virtual worldmap::TWorldMapCuboid getVisibleArea() const;
    // The visible area moved to floor 7.
    virtual worldmap::TWorldMapCuboid getVisibleAreaOnGroundFloor() const;
    virtual QRect mapAreaToViewRect(const worldmap::TWorldMapCuboid& Area) const;
    // Centres the coordinate in the view on the next turn of the camera thread's event loop.
    virtual void centerSubfieldCoordinateDelayed(const worldmap::TWorldMapSubfieldCoordinate& Coordinate);

    virtual const QMatrix4x4& getScaledViewMatrix() const { return m_ScaledViewMatrix; }
    virtual const QMatrix4x4& getUnscaledViewMatrix() const { return m_UnscaledViewMatrix; }

    // The view's size; the first call while the geometry is not yet initialised announces it.
    virtual void setViewSize(std::int32_t Width, std::int32_t Height);
    virtual std::int32_t getViewWidth() const { return m_ViewWidth; }
    virtual std::int32_t getViewHeight() const { return m_ViewHeight; }
    virtual bool isGeometryInitialized() const { return m_GeometryInitialized != 0; }

signals:
    void cameraViewportChanged();
    void geometryIntialized();

private:
    static constexpr std::int32_t FieldSize = worldmap::TWorldMapSubfieldCoordinate::PixelsPerField;

    QPointF mapViewPointToMapPixels(const QPoint& ViewPoint) const;

    QMatrix4x4 m_ScaledViewMatrix;
    QMatrix4x4 m_UnscaledViewMatrix;
    worldmap::TWorldMapSubfieldCoordinate m_Position{0, 0, 0};
    QPoint m_ReferencePoint{0, 0};
    worldmap::TWorldMapSubfieldCoordinate m_ReferenceCoordinate{0, 0, 0};
    float m_ScaleFactor = 1.0f;
    std::int32_t m_ViewWidth = -1;
    std::int32_t m_ViewHeight = -1;
    std::uint8_t m_GeometryInitialized = 0;
};

} // namespace norva::renderer
