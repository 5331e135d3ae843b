#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <QObject>

#include <map>
#include <memory>

class QQuickItem;

namespace norva::game
{
class IGameSession;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::renderer
{
class TWorldMapCamera;
}

namespace norva::worldmap
{

class TWorldMapViewport;

// Keeps one invisible tutorial marker item per marker id laid exactly over the marker's map field,
// so that the tutorial's hint overlays can find the marker by its id and point at it. The items
// are made from "qrc:/qmlcomponents/NorvaTutorialMarkerTemplate.qml" in the container item's QML
// engine, as child items of the container and QObject children of this controller. GUI thread
// only.
class TWorldMapTutorialMarkerOverlayController : public QObject
{
    Q_OBJECT

public:
    // The container is not owned; it is the map window's item named "tutorialMarkerOverlay".
    explicit TWorldMapTutorialMarkerOverlayController(QQuickItem* pContainerItem);
    ~TWorldMapTutorialMarkerOverlayController() override;

    // Takes the session's viewport and camera, or releases both without a session. Markers and
    // items stay; nothing is laid out here.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);

    const std::map<int, TWorldMapCoordinate>& getMarkers() const { return m_Markers; }
    const std::map<int, QQuickItem*>& getItems() const { return m_Items; }

public slots:
    // Lays every marker's item over its field, making the items of new markers; needs a viewport
    // and a camera, and items are made only while the container belongs to a QML engine. Throws
    // std::runtime_error when the template cannot be loaded.
    void update();
    // Action 213 on a map field puts (or moves) its marker and lays the items out; action 214
    // removes every marker and item. Other actions and places are ignored.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    QQuickItem* m_pContainerItem;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::map<int, TWorldMapCoordinate> m_Markers;
    std::map<int, QQuickItem*> m_Items;
};

} // namespace norva::worldmap
