#include "qmlcomponents/worldmapcameraqmltypes.h"

#include <algorithm>

namespace norva::qmlcomponents
{

namespace
{

constexpr int FieldSize = worldmap::TWorldMapSubfieldCoordinate::PixelsPerField;

QPoint inverseMap(const QMatrix4x4& Matrix, const QPoint& ViewPoint)
{
    return Matrix.inverted().map(ViewPoint);
}

} // namespace

TWorldMapCameraQmlType::TWorldMapCameraQmlType(std::shared_ptr<renderer::TWorldMapCamera> pCamera, QObject* pParent)
    : QObject(pParent)
    , m_pCamera(std::move(pCamera))
    , m_pTopLeftCoordinate(std::make_unique<TWorldMapSubfieldCoordinateQmlType>())
{
    connect(m_pCamera.get(), &renderer::TWorldMapCamera::cameraViewportChanged, this,
            &TWorldMapCameraQmlType::cameraViewportChanged);
    connect(m_pTopLeftCoordinate.get(), &TWorldMapSubfieldCoordinateQmlType::coordinateChanged, this,
            &TWorldMapCameraQmlType::onTopLeftCoordinateChanged);
}

TWorldMapCameraQmlType::~TWorldMapCameraQmlType() = default;

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraQmlType::getTopLeftSubfieldCoordinate()
{
    m_pTopLeftCoordinate->setCoordinate(m_pCamera->getPosition());
    return m_pTopLeftCoordinate.get();
}

void TWorldMapCameraQmlType::setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate)
{
    if (pCoordinate == nullptr || pCoordinate->getCoordinate() == m_pCamera->getPosition())
    {
        return;
    }
    m_pCamera->setPosition(pCoordinate->getCoordinate());
}

float TWorldMapCameraQmlType::getScaleFactor() const
{
    return m_pCamera->getScaleFactor();
}

void TWorldMapCameraQmlType::setScaleFactor(float ScaleFactor)
{
    m_pCamera->setScaleFactor(ScaleFactor);
}

QPoint TWorldMapCameraQmlType::getReferencePoint() const
{
    return m_pCamera->getReferencePoint();
}

void TWorldMapCameraQmlType::setReferencePoint(const QPoint& ReferencePoint)
{
    m_pCamera->setReferencePoint(ReferencePoint);
}

TWorldMapCoordinateQmlType* TWorldMapCameraQmlType::coordinateAtPoint(const QPoint& Value) const
{
    const QPoint Map = inverseMap(m_pCamera->getScaledViewMatrix(), Value);
    const int Floor = m_pCamera->getPosition().getZ();
    return createWorldMapCoordinateQmlType(worldmap::TWorldMapCoordinate(
        (Map.x() - FieldSize * Floor) / FieldSize, (Map.y() - FieldSize * Floor) / FieldSize, Floor));
}

void TWorldMapCameraQmlType::changeLayerWithIsometricProjection(int NewLayer)
{
    NewLayer = std::clamp(NewLayer, 0, 15);
    const worldmap::TWorldMapSubfieldCoordinate& Position = m_pCamera->getPosition();
    const int Floor = Position.getZ();
    if (NewLayer == Floor)
    {
        emit m_pCamera->cameraViewportChanged();
        return;
    }
    const int Shift = FieldSize * (Floor - NewLayer);
    m_pCamera->setPosition(
        worldmap::TWorldMapSubfieldCoordinate(Position.getX() + Shift, Position.getY() + Shift, NewLayer));
    emit m_pCamera->cameraViewportChanged();
}

void TWorldMapCameraQmlType::moveDistanceRelativeToReferencePoint(const QPoint& Distance)
{
    const QPoint Map = inverseMap(m_pCamera->getScaledViewMatrix(), Distance);
    const worldmap::TWorldMapSubfieldCoordinate& Position = m_pCamera->getPosition();
    const worldmap::TWorldMapSubfieldCoordinate& Reference = m_pCamera->getReferenceCoordinate();
    const int Floor = FieldSize * Position.getZ();
    const worldmap::TWorldMapSubfieldCoordinate Target(Map.x() + Reference.getX() - Floor - Position.getX(),
                                                       Map.y() + Reference.getY() - Floor - Position.getY(),
                                                       Reference.getZ());
    m_pCamera->moveSubfieldCoordinateToViewPoint(Target, m_pCamera->getReferencePoint());
}

void TWorldMapCameraQmlType::centerAtSubfieldCoordinateDelayed(TWorldMapSubfieldCoordinateQmlType* pSubfieldCoordinate)
{
    if (pSubfieldCoordinate == nullptr)
    {
        return;
    }
    m_pCamera->centerSubfieldCoordinateDelayed(pSubfieldCoordinate->getCoordinate());
}

void TWorldMapCameraQmlType::onTopLeftCoordinateChanged()
{
    if (m_pTopLeftCoordinate->getCoordinate() == m_pCamera->getPosition())
    {
        return;
    }
    m_pCamera->setPosition(m_pTopLeftCoordinate->getCoordinate());
    emit cameraViewportChanged();
}

TWorldMapCameraViewportQmlType::TWorldMapCameraViewportQmlType(QObject* pParent)
    : QObject(pParent)
{
    connect(&m_Viewport, &renderer::TWorldMapCameraViewport::viewportChanged, this,
            &TWorldMapCameraViewportQmlType::viewportChanged);
}

TWorldMapCameraViewportQmlType::~TWorldMapCameraViewportQmlType() = default;

void TWorldMapCameraViewportQmlType::onViewportChanged()
{
    emit viewportChanged();
}

worldmap::TWorldMapSubfieldCoordinate TWorldMapCameraViewportQmlType::subfieldCoordinateAt(const QPoint& ViewPoint) const
{
    const QPoint Map = inverseMap(m_Viewport.getViewMatrix(), ViewPoint);
    const int Floor = m_Viewport.getCenter().getZ();
    return worldmap::TWorldMapSubfieldCoordinate(Map.x() - FieldSize * Floor, Map.y() - FieldSize * Floor, Floor);
}

float TWorldMapCameraViewportQmlType::getScaleFactor() const
{
    return m_Viewport.getScaleFactor();
}

void TWorldMapCameraViewportQmlType::setScaleFactor(float ScaleFactor)
{
    if (ScaleFactor != m_Viewport.getScaleFactor())
    {
        m_Viewport.setScaleFactor(ScaleFactor);
    }
}

QSize TWorldMapCameraViewportQmlType::getSize() const
{
    return QSize(m_Viewport.getWidth(), m_Viewport.getHeight());
}

void TWorldMapCameraViewportQmlType::setSize(const QSize& Size)
{
    m_Viewport.setSize(Size.width(), Size.height());
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::getCenterSubfieldCoordinate() const
{
    return createWorldMapSubfieldCoordinateQmlType(m_Viewport.getCenter());
}

void TWorldMapCameraViewportQmlType::setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate)
{
    if (pCoordinate != nullptr)
    {
        m_Viewport.setCenter(pCoordinate->getCoordinate());
    }
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::getCenterLayerTopLeftSubfieldCoordinate() const
{
    return createWorldMapSubfieldCoordinateQmlType(subfieldCoordinateAt(QPoint(0, 0)));
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::getCenterLayerBottomRightSubfieldCoordinate() const
{
    return createWorldMapSubfieldCoordinateQmlType(
        subfieldCoordinateAt(QPoint(m_Viewport.getWidth(), m_Viewport.getHeight())));
}

TWorldMapCuboidQmlType* TWorldMapCameraViewportQmlType::getVolume() const
{
    return createWorldMapCuboidQmlType(m_Viewport.getVolume());
}

int TWorldMapCameraViewportQmlType::getTopLayer() const
{
    return m_Viewport.getTopFloor();
}

void TWorldMapCameraViewportQmlType::setTopLayer(int TopLayer)
{
    m_Viewport.setLayerRange(TopLayer, m_Viewport.getBottomFloor());
}

int TWorldMapCameraViewportQmlType::getBottomLayer() const
{
    return m_Viewport.getBottomFloor();
}

void TWorldMapCameraViewportQmlType::setBottomLayer(int BottomLayer)
{
    m_Viewport.setLayerRange(m_Viewport.getTopFloor(), BottomLayer);
}

TWorldMapSubfieldCoordinateQmlType*
TWorldMapCameraViewportQmlType::convertToWorldMapSubfieldCoordinate(const QPoint& StretchedPixelCoordinate) const
{
    return createWorldMapSubfieldCoordinateQmlType(subfieldCoordinateAt(StretchedPixelCoordinate));
}

QPoint TWorldMapCameraViewportQmlType::convertCoordinateToStretchedPixelCoordinate(
    TWorldMapCoordinateQmlType* pWorldMapCoordinate) const
{
    if (pWorldMapCoordinate == nullptr)
    {
        return QPoint(-1, -1);
    }
    const int Z = pWorldMapCoordinate->getZ();
    return m_Viewport.getViewMatrix().map(
        QPoint((pWorldMapCoordinate->getX() + Z) * FieldSize, (pWorldMapCoordinate->getY() + Z) * FieldSize));
}

QPoint TWorldMapCameraViewportQmlType::convertSubfieldCoordinateToStretchedPixelCoordinate(
    TWorldMapSubfieldCoordinateQmlType* pWorldMapSubfieldCoordinate) const
{
    if (pWorldMapSubfieldCoordinate == nullptr)
    {
        return QPoint(-1, -1);
    }
    const int Floor = FieldSize * pWorldMapSubfieldCoordinate->getZ();
    return m_Viewport.getViewMatrix().map(QPoint(pWorldMapSubfieldCoordinate->getSubfieldX() + Floor,
                                                 pWorldMapSubfieldCoordinate->getSubfieldY() + Floor));
}

void TWorldMapCameraViewportQmlType::zoomAtPoint(float ScaleFactor, const QPoint& StretchedPixelCoordinate)
{
    m_Viewport.zoomAtPoint(ScaleFactor, StretchedPixelCoordinate);
}

void TWorldMapCameraViewportQmlType::moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
    TWorldMapSubfieldCoordinateQmlType* pWorldMapSubfieldCoordinate, const QPoint& PixelCoordinate)
{
    if (pWorldMapSubfieldCoordinate == nullptr)
    {
        return;
    }
    const QPoint Map = inverseMap(m_Viewport.getViewMatrix(), PixelCoordinate);
    const worldmap::TWorldMapSubfieldCoordinate& Center = m_Viewport.getCenter();
    const int Floor = FieldSize * Center.getZ();
    m_Viewport.setCenter(worldmap::TWorldMapSubfieldCoordinate(
        Center.getX() + pWorldMapSubfieldCoordinate->getSubfieldX() + Floor - Map.x(),
        Center.getY() + pWorldMapSubfieldCoordinate->getSubfieldY() + Floor - Map.y(),
        pWorldMapSubfieldCoordinate->getZ()));
}

void TWorldMapCameraViewportQmlType::translateToLayer(int NewLayer)
{
    const worldmap::TWorldMapSubfieldCoordinate& Center = m_Viewport.getCenter();
    const int Shift = FieldSize * (Center.getZ() - NewLayer);
    m_Viewport.setCenter(worldmap::TWorldMapSubfieldCoordinate(Center.getX() + Shift, Center.getY() + Shift, NewLayer));
}

void TWorldMapCameraViewportQmlType::setAdditionalColumnsAndRows(int AdditionalColumsLeft, int AdditionalColumsRight,
                                                                 int AdditionalRowsTop, int AdditionalRowsBottom)
{
    m_Viewport.setAdditionalColumns(AdditionalColumsLeft, AdditionalColumsRight);
    m_Viewport.setAdditionalRows(AdditionalRowsTop, AdditionalRowsBottom);
}

} // namespace norva::qmlcomponents

#include "moc_worldmapcameraqmltypes.cpp"
