#pragma once

#include "config/renderer.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "shared/qtconnectionmanager.h"
#include "worldmap/lightmapitem/lightmappainteditem.h"
#include "worldmap/overlays/numericaleffectoverlayquickitem.h"
#include "worldmap/overlays/speechbubbleovelayquickitem.h"
#include "worldmap/quickitem/worldmapquickitem.h"
#include "worldmap/worldmapcoordinate.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QQuickWindow;

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class IGameSession;
}
namespace norva::input
{
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace norva::input
namespace norva::qmlcomponents
{
class TLenshelpManager;
}
namespace norva::renderer
{
class TWorldMapCamera;
}
namespace norva::worldmap
{
class TCreatureHUDOverlayController;
class TWorldMapGameActionProvider;
class TWorldMapPicker;
class TWorldMapRenderProvider;
class TWorldMapTutorialMarkerOverlayController;
class TWorldMapViewport;
} // namespace norva::worldmap

namespace norva::gamewindow
{

class TDragAndDropController;

using TGameActionList = std::vector<std::shared_ptr<norva::input::IGameAction>>;

// The type ids of the map window's context menu in their order; SeparatorPosition marks where a
// separator may stand.
inline constexpr std::int32_t ContextMenuSeparatorPosition = -1;
const std::vector<std::int32_t>& getMapWindowContextMenuLayout();

// Arranges actions by a menu layout: the first available action of each listed type, with a
// separator between groups that both have entries; never a leading, trailing or doubled one.
TGameActionList buildContextMenuGameActions(const TGameActionList& Actions, const std::vector<std::int32_t>& Layout);

// Connects the game window's map pane to the current game session: turns clicks, drags, drops and
// target selections on the map into game actions through the session's world-map action provider
// and the mouse bindings, keeps the cursor, the highlights and the lens-help frame up to date once
// per frame, feeds the map's overlays and exposes the map's render options to QML. GUI thread only.
class TMapWindowController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool useLightMap READ getUseLightMap NOTIFY renderOptionsChanged)
    Q_PROPERTY(
        bool mapWindowScaleOnlyByEvenMultiples READ getMapWindowScaleOnlyByEvenMultiples NOTIFY renderOptionsChanged)
    Q_PROPERTY(bool showNumericalEffects READ getShowNumericalEffects NOTIFY renderOptionsChanged)
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::EAntialiasingMode antialiasingMode READ getAntialiasingMode
                   NOTIFY renderOptionsChanged)

public:
    // Shows the arranged context-menu entries for input context 0 with the given mapper.
    using TContextMenuPresenter = std::function<void(const TGameActionList& Actions, int InputContext,
                                                     std::shared_ptr<norva::input::TMouseInputToGameActionMapper>)>;

    // The map is drawn 32 pixels per field at scale 1.
    static constexpr int PixelsPerField = 32;

    // Finds the pane's items by object name and makes the overlay controllers; the renderer in use
    // decides whether a light map can be drawn at all.
    TMapWindowController(QQmlEngine* pQmlEngine, QQuickItem* pPaneItem,
                         std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                         std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper,
                         std::shared_ptr<norva::qmlcomponents::TLenshelpManager> pLenshelpManager,
                         norva::config::EQtRenderer RendererInUse = norva::config::EQtRenderer::Automatic);
    ~TMapWindowController() override;

    // Takes the session's map parts and hands them to the overlays and the map item; an empty
    // session clears them. The session's render provider keeps its hovered object while the
    // client's context menu is shown.
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    const std::shared_ptr<norva::game::IGameSession>& getGameSession() const { return m_pGameSession; }
    void setContextMenuPresenter(TContextMenuPresenter Presenter) { m_ContextMenuPresenter = std::move(Presenter); }

    void updateCameraAndHUDs();
    // The per-frame step: scale, light map, overlays and, while the pointer is over the map, the
    // pointer feedback.
    void onFrame();

    bool getUseLightMap() const { return m_UseLightMap; }
    bool getMapWindowScaleOnlyByEvenMultiples() const { return m_MapWindowScaleOnlyByEvenMultiples; }
    bool getShowNumericalEffects() const { return m_ShowNumericalEffects; }
    norva::qmlcomponents::TNorvaEnumsQmlType::EAntialiasingMode getAntialiasingMode() const
    {
        return static_cast<norva::qmlcomponents::TNorvaEnumsQmlType::EAntialiasingMode>(m_AntialiasingMode);
    }

    // A point of the "mapWindow" item in map pixels; (0, 0) without a session.
    QPointF mapWindowPointToMapPixels(const QPointF& Point) const;
    // A map pixel in the "mapWindow" item's coordinates.
    QPointF mapPixelsToMapWindowPoint(const QPointF& MapPoint) const;
    TGameActionList getActionsAt(int X, int Y) const;
    TGameActionList getActionsUnderPointer() const;
    norva::worldmap::TWorldMapCoordinate getFieldUnderPointer() const;

    QQuickItem* getMapWindowItem() const { return m_pMapWindowItem; }
    norva::worldmap::TWorldMapQuickItem* getWorldMapItem() const { return m_pWorldMapItem; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void renderOptionsChanged();
    void unusedWidthChanged(int UnusedWidth);

public slots:
    void onMapWindowControllerOptionsChanged();
    void onMapWindowEntered();
    void onMapWindowExited();
    void onUnusedWidthChanged();
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onMapWindowStartDrag(int ScaledMouseX, int ScaledMouseY, QObject* pSource);
    void onMapWindowDragDropped(int MouseX, int MouseY);
    void onMapWindowTargetSelected(int MouseX, int MouseY);

protected:
    // Follows the pointer and the keys through the map window's own input events, so that a frame
    // step needs no round trip to the window system to find them.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // What the pointer feedback of a frame depends on: the pointer, the keys, the dialogs, the
    // options it follows, where the map lies in the window and what it shows.
    struct TPointerFrameKey
    {
        QPointF pointer;
        bool pointerInWindow = false;
        int modifiers = 0;
        bool dialogsShown = false;
        bool highlightTarget = false;
        bool animatedCursor = false;
        bool lenshelp = false;
        QPointF mapInScene;
        QSizeF mapSize;
        QPointF worldMapInMap;
        QPointF viewOrigin;
        float scale = 0;
        std::uint64_t pictureDigest = 0;
        std::uint64_t worldRevision = 0;
        bool operator==(const TPointerFrameKey& Other) const;
    };
    // The pointer feedback worked out for a key, replayed while the key holds.
    struct TPointerFrame
    {
        TPointerFrameKey key;
        TGameActionList actions;
        std::shared_ptr<norva::input::IGameAction> boundAction;
        const norva::appearances::TAppearanceInstance* pTarget = nullptr;
        norva::worldmap::TWorldMapCoordinate field{0, 0, 0};
    };

    void trackPointerOf(QQuickWindow* pWindow);
    TPointerFrameKey makePointerFrameKey() const;
    void workOutPointerFrame(TPointerFrame& Frame) const;
    void showPointerFrame(const TPointerFrame& Frame);
    void showContextMenuAt(int X, int Y);
    // The action a left click with the modifiers would take among the actions; none without one.
    std::shared_ptr<norva::input::IGameAction> leftClickAction(const TGameActionList& Actions,
                                                               Qt::KeyboardModifiers Modifiers) const;
    // The appearance instance on the map that the action acts on; none without one.
    const norva::appearances::TAppearanceInstance*
    findTargetInstance(const std::shared_ptr<norva::input::IGameAction>& pAction) const;
    void updateScaleFactor();
    float getScaleFactor() const;
    QPointF getViewOrigin() const;
    bool pointerInsideMapWindow(QPointF& Point) const;
    void highlightCreatureUnderPointer(const TGameActionList& Actions);
    // Ends the highlight of the creature the pointer highlighted on the map, if there is one.
    void endCreatureHighlight();
    void updatePointerFeedback(const std::shared_ptr<norva::input::IGameAction>& pAction,
                               const norva::appearances::TAppearanceInstance* pTarget);
    void updateLensHelp(const TGameActionList& Actions);
    void updateLightMap();
    TDragAndDropController* findDragAndDropController() const;

    ::shared::TQtConnectionManager m_Connections;
    QQmlEngine* m_pQmlEngine;
    QPointer<QQuickItem> m_pPaneItem;
    QPointer<QQuickItem> m_pMapWindowItem;
    QPointer<norva::worldmap::TWorldMapQuickItem> m_pWorldMapItem;
    QPointer<norva::worldmap::TNumericalEffectOverlayQuickItem> m_pNumericalEffectOverlay;
    QPointer<norva::worldmap::TSpeechBubbleOvelayQuickItem> m_pSpeechBubbleOverlay;
    QPointer<norva::worldmap::TLightmapPaintedItem> m_pLightMapItem;
    QPointer<QQuickItem> m_pCreatureHUDOverlayItem;
    QPointer<QQuickItem> m_pTutorialMarkerOverlayItem;
    std::shared_ptr<norva::worldmap::TCreatureHUDOverlayController> m_pCreatureHUDOverlayController;
    std::shared_ptr<norva::worldmap::TWorldMapTutorialMarkerOverlayController> m_pTutorialMarkerOverlayController;

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::worldmap::TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<norva::renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<norva::worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<norva::worldmap::TWorldMapGameActionProvider> m_pActionProvider;
    std::shared_ptr<norva::worldmap::TWorldMapPicker> m_pPicker;

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    std::shared_ptr<norva::qmlcomponents::TLenshelpManager> m_pLenshelpManager;
    norva::config::EQtRenderer m_RendererInUse;
    TContextMenuPresenter m_ContextMenuPresenter;

    bool m_UseLightMap = true;
    bool m_MapWindowScaleOnlyByEvenMultiples = false;
    int m_AntialiasingMode = 0;
    bool m_ShowNumericalEffects = true;
    bool m_LensHelpShown = false;

    // The map window's window and the pointer's place in it from its last input event.
    QPointer<QQuickWindow> m_pPointerWindow;
    QPointF m_PointerInWindow;
    bool m_PointerInWindowKnown = false;
    // Counts the session's changes to the map's fields.
    std::uint64_t m_WorldRevision = 0;
    QMetaObject::Connection m_WorldChanges;
    std::optional<TPointerFrame> m_LastPointerFrame;
    // The creature that the pointer over the map highlighted last; 0 for none.
    std::uint32_t m_HighlightedCreatureId = 0;
    // The pointer left the map for the context menu while that creature was highlighted.
    bool m_CreatureHighlightKeptByMenu = false;
};

} // namespace norva::gamewindow
