#pragma once

#include "qmlcomponents/worldmapcoordinateqmltypes.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapcameraviewport.h"

#include <QObject>
#include <QPoint>
#include <QSize>

#include <memory>

namespace norva::qmlcomponents
{

// QML's handle on a world-map camera that a minimap item shares with it. Coordinates it hands out
// belong to the QML engine.
class TWorldMapCameraQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* topLeftSubfieldCoordinate READ
                   getTopLeftSubfieldCoordinate WRITE setTopLeftSubfieldCoordinate NOTIFY cameraViewportChanged)
    Q_PROPERTY(float scaleFactor READ getScaleFactor WRITE setScaleFactor NOTIFY cameraViewportChanged)
    Q_PROPERTY(QPoint referencePoint READ getReferencePoint WRITE setReferencePoint NOTIFY cameraViewportChanged)

public:
    explicit TWorldMapCameraQmlType(std::shared_ptr<renderer::TWorldMapCamera> pCamera, QObject* pParent = nullptr);
    ~TWorldMapCameraQmlType() override;

    const std::shared_ptr<renderer::TWorldMapCamera>& getCamera() const { return m_pCamera; }

    // The owned top-left object, first brought in line with the camera's position.
    TWorldMapSubfieldCoordinateQmlType* getTopLeftSubfieldCoordinate();
    // A null object is ignored.
    void setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate);
    float getScaleFactor() const;
    void setScaleFactor(float ScaleFactor);
    QPoint getReferencePoint() const;
    void setReferencePoint(const QPoint& ReferencePoint);

    // The field under a view point on the camera's floor.
    Q_INVOKABLE norva::qmlcomponents::TWorldMapCoordinateQmlType* coordinateAtPoint(const QPoint& Value) const;
    // Shows another floor (clamped to 0..15) at the same screen place.
    Q_INVOKABLE void changeLayerWithIsometricProjection(int NewLayer);
    // Moves the map content by minus the distance in view pixels.
    Q_INVOKABLE void moveDistanceRelativeToReferencePoint(const QPoint& Distance);
    Q_INVOKABLE void
    centerAtSubfieldCoordinateDelayed(norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pSubfieldCoordinate);

signals:
    void cameraViewportChanged();

public slots:
    void onTopLeftCoordinateChanged();

private:
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> m_pTopLeftCoordinate;
};

// A camera viewport created by QML, centred on a map position.
class TWorldMapCameraViewportQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float scaleFactor READ getScaleFactor WRITE setScaleFactor NOTIFY viewportChanged)
    Q_PROPERTY(QSize size READ getSize WRITE setSize NOTIFY viewportChanged)
    Q_PROPERTY(norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerSubfieldCoordinate READ
                   getCenterSubfieldCoordinate WRITE setCenterSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerLayerTopLeftSubfieldCoordinate READ
                   getCenterLayerTopLeftSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerLayerBottomRightSubfieldCoordinate
                   READ getCenterLayerBottomRightSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(norva::qmlcomponents::TWorldMapCuboidQmlType* volume READ getVolume NOTIFY viewportChanged)
    Q_PROPERTY(int topLayer READ getTopLayer WRITE setTopLayer NOTIFY viewportChanged)
    Q_PROPERTY(int bottomLayer READ getBottomLayer WRITE setBottomLayer NOTIFY viewportChanged)

public:
    explicit TWorldMapCameraViewportQmlType(QObject* pParent = nullptr);
    ~TWorldMapCameraViewportQmlType() override;

    renderer::TWorldMapCameraViewport& getViewport() { return m_Viewport; }

    float getScaleFactor() const;
    void setScaleFactor(float ScaleFactor);
    QSize getSize() const;
    void setSize(const QSize& Size);
    TWorldMapSubfieldCoordinateQmlType* getCenterSubfieldCoordinate() const;
    // A null object is ignored.
    void setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate);
    TWorldMapSubfieldCoordinateQmlType* getCenterLayerTopLeftSubfieldCoordinate() const;
    TWorldMapSubfieldCoordinateQmlType* getCenterLayerBottomRightSubfieldCoordinate() const;
    TWorldMapCuboidQmlType* getVolume() const;
    int getTopLayer() const;
    void setTopLayer(int TopLayer);
    int getBottomLayer() const;
    void setBottomLayer(int BottomLayer);

    Q_INVOKABLE norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType*
    convertToWorldMapSubfieldCoordinate(const QPoint& StretchedPixelCoordinate) const;
    // (-1, -1) for a null argument.
    Q_INVOKABLE QPoint convertCoordinateToStretchedPixelCoordinate(
        norva::qmlcomponents::TWorldMapCoordinateQmlType* pWorldMapCoordinate) const;
    // (-1, -1) for a null argument.
    Q_INVOKABLE QPoint convertSubfieldCoordinateToStretchedPixelCoordinate(
        norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pWorldMapSubfieldCoordinate) const;
    Q_INVOKABLE void zoomAtPoint(float ScaleFactor, const QPoint& StretchedPixelCoordinate);
    // Nothing for a null coordinate.
    Q_INVOKABLE void moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
        norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pWorldMapSubfieldCoordinate,
        const QPoint& PixelCoordinate);
    Q_INVOKABLE void translateToLayer(int NewLayer);
    Q_INVOKABLE void setAdditionalColumnsAndRows(int AdditionalColumsLeft, int AdditionalColumsRight,
                                                 int AdditionalRowsTop, int AdditionalRowsBottom);

signals:
    void viewportChanged();

public slots:
    void onViewportChanged();

private:
    // The inverse-mapped view point as a sub-field coordinate on the centre's floor.
    worldmap::TWorldMapSubfieldCoordinate subfieldCoordinateAt(const QPoint& ViewPoint) const;

    renderer::TWorldMapCameraViewport m_Viewport;
};

} // namespace norva::qmlcomponents
