#pragma once

#include "contracts/sidebar/sidebarpanelcontrollerbase.h"
#include "worldmap/worldmapcoordinate.h"

#include <QPointer>

#include <memory>
#include <unordered_map>

class QQmlComponent;
class QQuickItem;

namespace norva::minimap
{

class TMinimapMarkerController;
class TMinimapMarkerRenderProvider;
class TMinimapVisibleArea;

// Keeps one marker item per minimap marker near the visible area on the minimap panel's marker
// overlay: markers that come into view get an item, markers that leave lose theirs, and the others
// only have their data and position brought up to date.
class TMinimapMarkerOverlayController : public norva::contracts::TSidebarPanelControllerBase
{
    Q_OBJECT

public:
    // Throws std::runtime_error with the component's errors when the marker QML cannot be loaded.
    TMinimapMarkerOverlayController(QQuickItem* pOverlayItem,
                                    std::shared_ptr<TMinimapMarkerRenderProvider> pMarkerRenderProvider,
                                    std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    ~TMinimapMarkerOverlayController() override;

    // The marker controller at the field; null when the field shows no marker.
    std::shared_ptr<TMinimapMarkerController>
    getMarkerController(const norva::worldmap::TWorldMapCoordinate& Field) const;
    std::size_t getMarkerCount() const { return m_Markers.size(); }

public slots:
    void refreshMinimapMarkers();
    void update();

private:
    struct TCoordinateHash
    {
        std::size_t operator()(const norva::worldmap::TWorldMapCoordinate& Coordinate) const;
    };

    QPointer<QQuickItem> m_pOverlayItem;
    std::shared_ptr<TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    std::unordered_map<norva::worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarkerController>, TCoordinateHash>
        m_Markers;
    std::shared_ptr<QQmlComponent> m_pComponent;
};

} // namespace norva::minimap
