#include "minimap/ui/minimapmarkeroverlaycontroller.h"

#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerrenderprovider.h"
#include "minimap/minimapvisiblearea.h"
#include "minimap/ui/minimapmarkercontroller.h"
#include "minimap/ui/minimapmarkerqmlrenderinfo.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <stdexcept>

namespace norva::minimap
{

std::size_t TMinimapMarkerOverlayController::TCoordinateHash::operator()(
    const norva::worldmap::TWorldMapCoordinate& Coordinate) const
{
    // Wrapping 32-bit arithmetic, done unsigned so the overflow is defined.
    const uint32_t Hash = static_cast<uint32_t>(Coordinate.getX()) * 999983U +
                          static_cast<uint32_t>(Coordinate.getY()) * 997U + static_cast<uint32_t>(Coordinate.getZ());
    return Hash;
}

TMinimapMarkerOverlayController::TMinimapMarkerOverlayController(
    QQuickItem* pOverlayItem, std::shared_ptr<TMinimapMarkerRenderProvider> pMarkerRenderProvider,
    std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
    : m_pOverlayItem(pOverlayItem)
    , m_pMarkerRenderProvider(std::move(pMarkerRenderProvider))
    , m_pVisibleArea(std::move(pVisibleArea))
{
    QQmlEngine* pEngine = pOverlayItem ? qmlEngine(pOverlayItem) : nullptr;
    if (!pEngine)
    {
        throw std::runtime_error("the minimap marker overlay has no QML engine");
    }
    m_pComponent =
        std::make_shared<QQmlComponent>(pEngine, QUrl(QStringLiteral("qrc:/qmlcomponents/MinimapMarker.qml")));
    if (m_pComponent->isError())
    {
        throw std::runtime_error(m_pComponent->errorString().toStdString());
    }
}

TMinimapMarkerOverlayController::~TMinimapMarkerOverlayController()
{
    m_Markers.clear();
}

std::shared_ptr<TMinimapMarkerController>
TMinimapMarkerOverlayController::getMarkerController(const norva::worldmap::TWorldMapCoordinate& Field) const
{
    const auto Found = m_Markers.find(Field);
    return Found == m_Markers.end() ? nullptr : Found->second;
}

void TMinimapMarkerOverlayController::refreshMinimapMarkers()
{
    update();
}

void TMinimapMarkerOverlayController::update()
{
    if (!m_pMarkerRenderProvider || !m_pVisibleArea || !m_pOverlayItem)
    {
        m_Markers.clear();
        return;
    }
    auto Leftovers = m_Markers;
    for (const auto& pMarker : m_pMarkerRenderProvider->getVisibleMarkers())
    {
        std::shared_ptr<TMinimapMarkerController>& pController = m_Markers[pMarker->coordinate];
        if (!pController)
        {
            pController = std::make_shared<TMinimapMarkerController>(*m_pComponent, m_pOverlayItem);
        }
        else
        {
            Leftovers.erase(pMarker->coordinate);
        }
        pController->getRenderInfo()->setMarkerData(pMarker->coordinate, pMarker->symbol, pMarker->text,
                                                    pMarker->lastModifiedTimestamp);
        pController->placeAt(
            m_pVisibleArea->mapCoordinateToItemPoint(pMarker->coordinate.getX(), pMarker->coordinate.getY()));
    }
    for (const auto& Entry : Leftovers)
    {
        m_Markers.erase(Entry.first);
    }
}

} // namespace norva::minimap

#include "moc_minimapmarkeroverlaycontroller.cpp"
