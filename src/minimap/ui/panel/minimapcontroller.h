#pragma once

#include "contracts/sidebar/sidebarpanelcontrollerbase.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"
#include "worldmap/worldmapcoordinate.h"

#include <QPointer>

#include <memory>
#include <vector>

class QQuickItem;

namespace norva::creatures
{
class TCreature;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::input
{
class TMouseInputToGameActionMapper;
}

namespace norva::worldmap
{
class TAmbientLightStorage;
}

namespace norva::minimap
{

class TMinimapGameActionProvider;
class TMinimapMarkerOverlayController;
class TMinimapMarkerRenderProvider;
class TMinimapMarkerStorage;
class TMinimapQuickItem;
class TMinimapRenderProvider;
class TMinimapTileStorage;
class TMinimapVisibleArea;
struct TMinimapMarker;

// The sidebar's minimap panel: owns the minimap's viewport and game actions, follows the player,
// and handles the panel's buttons, the compass rose, dragging, clicks on fields and markers, the
// minimap hotkeys, the crosshair and the time of day.
class TMinimapController : public contracts::TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int currentLayer READ currentLayer WRITE setCurrentLayer NOTIFY currentLayerChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)

public:
    // The mouse-input context of the minimap.
    static constexpr int InputContextMinimap = 6;
    // The field the view shows before anything else is known.
    static const norva::worldmap::TWorldMapCoordinate StartCenter;

    explicit TMinimapController(std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper,
                                QObject* pParent = nullptr);
    ~TMinimapController() override;

    void setPanelItem(QQuickItem* pItem) override;
    void destroyPanelItem() override;
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    void setMinimapStorages(const std::shared_ptr<norva::minimap::TMinimapTileStorage>& pTileStorage,
                            const std::shared_ptr<norva::minimap::TMinimapMarkerStorage>& pMarkerStorage);

    const std::shared_ptr<norva::minimap::TMinimapVisibleArea>& getVisibleArea() const { return m_pVisibleArea; }
    norva::minimap::TMinimapQuickItem* getMinimapItem() const;
    norva::minimap::TMinimapMarkerOverlayController* getMarkerOverlay() const { return m_pMarkerOverlay.get(); }
    // Fields the rose and the scroll hotkeys move the view by at the current zoom.
    int getScrollStep() const;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void currentLayerChanged();
    void timeOfDayChanged();

public slots:
    void updateMinimapVisibleAreaFromQuickitemSize();
    void onPlayerPositionChanged(norva::worldmap::TWorldMapCoordinate Position);
    void onMinimapDataChanged();
    void onZoomOutButtonClicked();
    void onZoomInButtonClicked();
    void onCyclopediaMapButtonClicked();
    void onMoveUpButtonClicked();
    void onMoveDownButtonClicked();
    void onCenterButtonClicked();
    void emulateClickOnAutomapRose();
    void onMinimapRoseButtonClicked(int offsetX, int offsetY);
    void onMinimapDragged(int DeltaX, int DeltaY);
    void onMinimapClick(int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);
    void onMinimapMouseMoved(int x, int y);
    void onMinimapMarkerClick(QObject* pMinimapMarkerQmlRenderInfo, int TriggeringMouseButton,
                              Qt::KeyboardModifiers Modifiers);
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void updateMouseCursor();
    void updateTimeDisplay();
    int currentLayer() const;
    void setCurrentLayer(int value);
    double timeOfDayNormalized() const;

private:
    using TGameActions = std::vector<std::shared_ptr<norva::input::IGameAction>>;

    void refresh();
    void centerOnPlayer();
    void takePlayerCreature(const std::shared_ptr<norva::creatures::TCreature>& pPlayer);
    void setItemSizeFromMinimapItem();
    void dispatchMouseInput(const TGameActions& Actions, const std::vector<int32_t>& ContextMenuTypes,
                            int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);

    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    std::shared_ptr<norva::minimap::TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<norva::minimap::TMinimapGameActionProvider> m_pGameActionProvider;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::creatures::TCreature> m_pPlayer;
    norva::worldmap::TWorldMapCoordinate m_LastPlayerPosition;
    QPointer<norva::minimap::TMinimapQuickItem> m_pMinimapItem;
    QPointer<QQuickItem> m_pTimeDisplayItem;
    std::shared_ptr<norva::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<norva::minimap::TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<norva::minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<norva::minimap::TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<norva::minimap::TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::unique_ptr<norva::minimap::TMinimapMarkerOverlayController> m_pMarkerOverlay;
    int m_LastMouseX = 0;
    int m_LastMouseY = 0;
    double m_RoseX;
    double m_RoseY;
    double m_TimeOfDay = 0.0;
    float m_DragRemainderX = 0.0F;
    float m_DragRemainderY = 0.0F;
    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_TileStorageConnections;
    ::shared::TQtConnectionManager m_MarkerStorageConnections;
    ::shared::TQtConnectionManager m_ItemConnections;
};

} // namespace norva::minimap
