#include "gamewindow/mapwindow/mapwindowcontroller.h"

#include "gamewindow/draganddropcontroller.h"

#include "config/clientoptions.h"
#include "contracts/dialogs/dialogstackcontroller.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/draganddropcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "input/actions/gameactioncontextmenuseparator.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionshowlenshelp.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/igameaction.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/mouseinputtogameactionmapper.h"
#include "qmlcomponents/lenshelp/lenshelpmanager.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "worldmap/gameactions/worldmapgameactionprovider.h"
#include "worldmap/hud/creaturehudoverlaycontroller.h"
#include "worldmap/model/lightmap.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/render/worldmappicker.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/tutorialmarkers/worldmaptutorialmarkeroverlaycontroller.h"
#include "worldmap/worldmapviewport.h"

#include <QCursor>
#include <QDebug>
#include <QDragMoveEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace norva::gamewindow
{

namespace
{

constexpr int InputContextMapWindow = 0;
constexpr std::int32_t TypeContextMenu = 2;
constexpr std::int32_t TypeCreatureHighlight = 37;
constexpr std::int32_t TypeMoveObject = 39;
constexpr std::int32_t TypeTargetSelected = 76;
constexpr std::int32_t TypeShowLenshelp = 193;
constexpr std::int32_t TypeHideLenshelp = 194;

std::shared_ptr<norva::input::IGameAction> firstOfType(const TGameActionList& Actions, std::int32_t Type)
{
    for (const auto& pAction : Actions)
    {
        if (pAction && pAction->getType() == Type)
        {
            return pAction;
        }
    }
    return nullptr;
}

template <typename TItem>
TItem* findPaneChild(QQuickItem* pPane, const char* Name)
{
    if (pPane == nullptr)
    {
        return nullptr;
    }
    return pPane->findChild<TItem*>(QString::fromLatin1(Name));
}

// Whether the client's one context menu is on screen.
bool contextMenuShown()
{
    const TContextMenuController* pMenu = TContextMenuController::getInstance();
    return pMenu != nullptr && pMenu->isShown();
}

} // namespace

const std::vector<std::int32_t>& getMapWindowContextMenuLayout()
{
    constexpr std::int32_t S = ContextMenuSeparatorPosition;
    static const std::vector<std::int32_t> Layout = {
        9,   11, 244, 3,  4,   27,  20, 21, 22, 23,  12,  25,  S,   169, S,   142, S,   257, 258,
        S,   68, 33,  34, 35,  36,  S,  44, 59, 121, 159, 160, 161, 108, 109, 110, 111, 107, 100,
        223, 62, 63,  80, 113, 112, 16, 14, 13, 15,  17,  S,   147, 148, 149, 151, S,   38};
    return Layout;
}

TGameActionList buildContextMenuGameActions(const TGameActionList& Actions, const std::vector<std::int32_t>& Layout)
{
    TGameActionList Result;
    const auto lastIsSeparator = [&Result] {
        return !Result.empty() && Result.back()->getType() == norva::input::TGameActionContextMenuSeparator().getType();
    };
    for (const std::int32_t Entry : Layout)
    {
        if (Entry == ContextMenuSeparatorPosition)
        {
            if (!Result.empty() && !lastIsSeparator())
            {
                Result.push_back(std::make_shared<norva::input::TGameActionContextMenuSeparator>());
            }
            continue;
        }
        if (auto pAction = firstOfType(Actions, Entry))
        {
            Result.push_back(std::move(pAction));
        }
    }
    while (lastIsSeparator())
    {
        Result.pop_back();
    }
    return Result;
}

TMapWindowController::TMapWindowController(
    QQmlEngine* pQmlEngine, QQuickItem* pPaneItem, std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper,
    std::shared_ptr<norva::qmlcomponents::TLenshelpManager> pLenshelpManager, norva::config::EQtRenderer RendererInUse)
    : m_pQmlEngine(pQmlEngine)
    , m_pPaneItem(pPaneItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseInputMapper(std::move(pMouseInputMapper))
    , m_pLenshelpManager(std::move(pLenshelpManager))
    , m_RendererInUse(RendererInUse)
{
    if (m_pPaneItem)
    {
        m_pPaneItem->setProperty("mapWindowController", QVariant::fromValue<QObject*>(this));
    }
    m_pMapWindowItem = findPaneChild<QQuickItem>(pPaneItem, "mapWindow");
    m_pWorldMapItem = findPaneChild<norva::worldmap::TWorldMapQuickItem>(pPaneItem, "worldmap");
    m_pNumericalEffectOverlay =
        findPaneChild<norva::worldmap::TNumericalEffectOverlayQuickItem>(pPaneItem, "numericalEffectOverlay");
    m_pSpeechBubbleOverlay =
        findPaneChild<norva::worldmap::TSpeechBubbleOvelayQuickItem>(pPaneItem, "speechBubbleOvelay");
    m_pLightMapItem = findPaneChild<norva::worldmap::TLightmapPaintedItem>(pPaneItem, "lightmap");
    m_pCreatureHUDOverlayItem = findPaneChild<QQuickItem>(pPaneItem, "worldmapCreatureHUDOverlay");
    m_pTutorialMarkerOverlayItem = findPaneChild<QQuickItem>(pPaneItem, "tutorialMarkerOverlay");

    if (m_pSpeechBubbleOverlay)
    {
        m_pSpeechBubbleOverlay->initialize();
    }
    if (m_pCreatureHUDOverlayItem)
    {
        m_pCreatureHUDOverlayController =
            std::make_shared<norva::worldmap::TCreatureHUDOverlayController>(m_pCreatureHUDOverlayItem);
    }
    if (m_pTutorialMarkerOverlayItem)
    {
        m_pTutorialMarkerOverlayController =
            std::make_shared<norva::worldmap::TWorldMapTutorialMarkerOverlayController>(m_pTutorialMarkerOverlayItem);
    }
    onMapWindowControllerOptionsChanged();

    if (m_pMapWindowItem)
    {
        m_Connections.add(connect(m_pMapWindowItem, SIGNAL(mapWindowClicked(int, int, int, int)), this,
                                  SLOT(onMapWindowClicked(int, int, int, int))));
        m_Connections.add(connect(m_pMapWindowItem, SIGNAL(mapWindowStartDrag(int, int, QObject*)), this,
                                  SLOT(onMapWindowStartDrag(int, int, QObject*))));
        m_Connections.add(connect(m_pMapWindowItem, SIGNAL(mapWindowDragDropped(int, int)), this,
                                  SLOT(onMapWindowDragDropped(int, int))));
        m_Connections.add(connect(m_pMapWindowItem, SIGNAL(mapWindowTargetSelected(int, int)), this,
                                  SLOT(onMapWindowTargetSelected(int, int))));
        // While the player chooses a target, the target selection hands the release over the map
        // to the target item under the pointer: one that covers the map window.
        auto* pTarget = new norva::qmlcomponents::TTargetSelectionQuickItem(m_pMapWindowItem);
        pTarget->setObjectName(QStringLiteral("mapWindowTargetSelection"));
        pTarget->setSize(m_pMapWindowItem->size());
        m_Connections.add(connect(m_pMapWindowItem, &QQuickItem::widthChanged, pTarget,
                                  [pTarget, pMap = m_pMapWindowItem.data()] { pTarget->setWidth(pMap->width()); }));
        m_Connections.add(connect(m_pMapWindowItem, &QQuickItem::heightChanged, pTarget,
                                  [pTarget, pMap = m_pMapWindowItem.data()] { pTarget->setHeight(pMap->height()); }));
        m_Connections.add(connect(pTarget, &norva::qmlcomponents::TTargetSelectionQuickItem::targetSelected, this,
                                  &TMapWindowController::onMapWindowTargetSelected));
    }
    if (m_pMapWindowItem)
    {
        trackPointerOf(m_pMapWindowItem->window());
        m_Connections.add(
            connect(m_pMapWindowItem, &QQuickItem::windowChanged, this, &TMapWindowController::trackPointerOf));
    }
    if (m_pPaneItem)
    {
        m_Connections.add(connect(m_pPaneItem, SIGNAL(unusedWidthChanged()), this, SLOT(onUnusedWidthChanged())));
        m_Connections.add(
            connect(m_pPaneItem, &QQuickItem::heightChanged, this, &TMapWindowController::updateCameraAndHUDs));
    }
    if (m_pClientOptions)
    {
        m_Connections.add(connect(m_pClientOptions.get(),
                                  &norva::config::TClientOptions::mapWindowControllerOptionsChanged, this,
                                  &TMapWindowController::onMapWindowControllerOptionsChanged));
    }
}

TMapWindowController::~TMapWindowController()
{
    m_Connections.disconnectAll();
    QObject::disconnect(m_WorldChanges);
}

bool TMapWindowController::TPointerFrameKey::operator==(const TPointerFrameKey& Other) const
{
    return pointer == Other.pointer && pointerInWindow == Other.pointerInWindow && modifiers == Other.modifiers &&
           dialogsShown == Other.dialogsShown && highlightTarget == Other.highlightTarget &&
           animatedCursor == Other.animatedCursor && lenshelp == Other.lenshelp && mapInScene == Other.mapInScene &&
           mapSize == Other.mapSize && worldMapInMap == Other.worldMapInMap && viewOrigin == Other.viewOrigin &&
           scale == Other.scale && pictureDigest == Other.pictureDigest && worldRevision == Other.worldRevision;
}

void TMapWindowController::trackPointerOf(QQuickWindow* pWindow)
{
    if (pWindow == m_pPointerWindow)
    {
        return;
    }
    if (m_pPointerWindow)
    {
        m_pPointerWindow->removeEventFilter(this);
    }
    m_pPointerWindow = pWindow;
    m_PointerInWindowKnown = false;
    if (pWindow)
    {
        pWindow->installEventFilter(this);
        // Once, for a pointer that rests over the window before its first event.
        m_PointerInWindow = pWindow->mapFromGlobal(QCursor::pos());
        m_PointerInWindowKnown = true;
    }
}

bool TMapWindowController::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pPointerWindow)
    {
        switch (pEvent->type())
        {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            m_PointerInWindow = static_cast<QMouseEvent*>(pEvent)->windowPos();
            m_PointerInWindowKnown = true;
            break;
        case QEvent::Enter:
            m_PointerInWindow = static_cast<QEnterEvent*>(pEvent)->windowPos();
            m_PointerInWindowKnown = true;
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            m_PointerInWindow = static_cast<QDropEvent*>(pEvent)->posF();
            m_PointerInWindowKnown = true;
            break;
        case QEvent::Leave:
        case QEvent::DragLeave:
            m_PointerInWindowKnown = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void TMapWindowController::onMapWindowControllerOptionsChanged()
{
    if (!m_pClientOptions)
    {
        return;
    }
    using norva::config::EClientOption;
    const bool ShowNumericalEffects = m_pClientOptions->getBoolOption(EClientOption::gameWindowShowTextualEffects);
    const int AntialiasingMode = m_pClientOptions->getIntOption(EClientOption::antialiasingMode);
    const bool EvenMultiples = m_pClientOptions->getBoolOption(EClientOption::gameWindowScaleOnlyByEvenMultiples);
    // The software renderer draws no light at all.
    const bool UseLightMap = m_pClientOptions->getBoolOption(EClientOption::lightEffectsEnabled) &&
                             m_RendererInUse != norva::config::EQtRenderer::Software;
    const bool Changed = ShowNumericalEffects != m_ShowNumericalEffects || AntialiasingMode != m_AntialiasingMode ||
                         EvenMultiples != m_MapWindowScaleOnlyByEvenMultiples || UseLightMap != m_UseLightMap;
    m_ShowNumericalEffects = ShowNumericalEffects;
    m_AntialiasingMode = AntialiasingMode;
    m_MapWindowScaleOnlyByEvenMultiples = EvenMultiples;
    m_UseLightMap = UseLightMap;
    if (Changed)
    {
        emit renderOptionsChanged();
    }
}

void TMapWindowController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_HighlightedCreatureId = 0;
    m_CreatureHighlightKeptByMenu = false;
    m_pGameSession = pGameSession;
    if (m_pNumericalEffectOverlay)
    {
        m_pNumericalEffectOverlay->setGameSession(pGameSession);
    }
    if (m_pSpeechBubbleOverlay)
    {
        m_pSpeechBubbleOverlay->setGameSession(pGameSession);
    }
    if (m_pLightMapItem)
    {
        m_pLightMapItem->setGameSession(pGameSession);
    }
    if (m_pCreatureHUDOverlayController)
    {
        m_pCreatureHUDOverlayController->setGameSession(pGameSession);
    }
    if (m_pTutorialMarkerOverlayController)
    {
        m_pTutorialMarkerOverlayController->setGameSession(pGameSession);
    }
    QObject::disconnect(m_WorldChanges);
    m_LastPointerFrame.reset();
    if (pGameSession)
    {
        if (const auto pStorage = pGameSession->getWorldMapStorage())
        {
            m_WorldChanges =
                connect(pStorage.get(), &norva::worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged,
                        this, [this] { ++m_WorldRevision; });
        }
        m_pCamera = pGameSession->getWorldMapCamera();
        m_pViewport = pGameSession->getWorldMapViewport();
        m_pActionProvider = pGameSession->getWorldMapGameActionProvider();
        m_pPicker = pGameSession->getWorldMapPicker();
        m_pRenderProvider = pGameSession->getWorldMapRenderProvider();
        if (m_pRenderProvider)
        {
            // The object under an open context menu stays highlighted while the pointer moves
            // over the menu and the map.
            m_pRenderProvider->setContextMenuShownQuery(contextMenuShown);
        }
    }
    else
    {
        m_pCamera.reset();
        m_pViewport.reset();
        m_pActionProvider.reset();
        m_pPicker.reset();
        m_pRenderProvider.reset();
    }
    if (m_pWorldMapItem)
    {
        if (m_pRenderProvider && m_pViewport && m_pCamera)
        {
            m_pWorldMapItem->setRenderSources(m_pRenderProvider, m_pViewport, m_pCamera);
        }
        else
        {
            m_pWorldMapItem->clearRenderSources();
        }
    }
    updateLightMap();
}

void TMapWindowController::updateCameraAndHUDs()
{
    updateScaleFactor();
    if (m_pCreatureHUDOverlayController)
    {
        m_pCreatureHUDOverlayController->update();
    }
}

float TMapWindowController::getScaleFactor() const
{
    return m_pWorldMapItem ? m_pWorldMapItem->getRenderScaleFactor() : 1.0f;
}

void TMapWindowController::updateScaleFactor()
{
    if (!m_pGameSession || !m_pPaneItem || !m_pWorldMapItem)
    {
        return;
    }
    bool Ok = false;
    const float Scale = m_pPaneItem->property("mapWindowScaleFactor").toFloat(&Ok);
    if (!Ok || Scale <= 0.0f || Scale == m_pWorldMapItem->getRenderScaleFactor())
    {
        return;
    }
    // The map item carries the zoom; the viewport announces the change so that what depends on
    // the visible area follows.
    m_pWorldMapItem->setRenderScaleFactor(Scale);
    if (m_pViewport)
    {
        emit m_pViewport->worldMapVolumeChanged();
    }
}

QPointF TMapWindowController::getViewOrigin() const
{
    // The map item shows the viewport's top-left sub-field in its top-left corner; a sub-field
    // (x, y, floor) lies at map pixel (x + 32 floor, y + 32 floor).
    const norva::worldmap::TWorldMapSubfieldCoordinate TopLeft = m_pViewport->getTopLeftSubfield();
    return QPointF(TopLeft.getX() + PixelsPerField * TopLeft.getZ(), TopLeft.getY() + PixelsPerField * TopLeft.getZ());
}

QPointF TMapWindowController::mapWindowPointToMapPixels(const QPointF& Point) const
{
    if (!m_pViewport || !m_pMapWindowItem || !m_pWorldMapItem)
    {
        return QPointF();
    }
    return m_pMapWindowItem->mapToItem(m_pWorldMapItem, Point) / static_cast<qreal>(getScaleFactor()) + getViewOrigin();
}

QPointF TMapWindowController::mapPixelsToMapWindowPoint(const QPointF& MapPoint) const
{
    if (!m_pViewport || !m_pMapWindowItem || !m_pWorldMapItem)
    {
        return QPointF();
    }
    return m_pMapWindowItem->mapFromItem(m_pWorldMapItem,
                                         (MapPoint - getViewOrigin()) * static_cast<qreal>(getScaleFactor()));
}

TGameActionList TMapWindowController::getActionsAt(int X, int Y) const
{
    if (!m_pGameSession || !m_pActionProvider)
    {
        return {};
    }
    const QPointF Map = mapWindowPointToMapPixels(QPointF(X, Y));
    return m_pActionProvider->getGameActions(static_cast<std::int32_t>(std::floor(Map.x())),
                                             static_cast<std::int32_t>(std::floor(Map.y())));
}

bool TMapWindowController::pointerInsideMapWindow(QPointF& Point) const
{
    if (const auto pStack = norva::contracts::TDialogStackController::getSharedInstance();
        pStack && !pStack->getDialogs().isEmpty())
    {
        return false;
    }
    QQuickWindow* pWindow = m_pMapWindowItem ? m_pMapWindowItem->window() : nullptr;
    if (pWindow == nullptr || pWindow != m_pPointerWindow || !m_PointerInWindowKnown)
    {
        return false;
    }
    Point = m_pMapWindowItem->mapFromScene(m_PointerInWindow);
    return m_pMapWindowItem->contains(Point);
}

TGameActionList TMapWindowController::getActionsUnderPointer() const
{
    QPointF Point;
    if (!pointerInsideMapWindow(Point))
    {
        return {};
    }
    return getActionsAt(static_cast<int>(std::floor(Point.x())), static_cast<int>(std::floor(Point.y())));
}

norva::worldmap::TWorldMapCoordinate TMapWindowController::getFieldUnderPointer() const
{
    QPointF Point;
    if (!m_pGameSession || !m_pPicker || !pointerInsideMapWindow(Point))
    {
        return {0, 0, 0};
    }
    const QPointF Map = mapWindowPointToMapPixels(Point);
    const norva::worldmap::TWorldMapFoundField Found = m_pPicker->pickFieldAt(
        static_cast<std::int32_t>(std::floor(Map.x())), static_cast<std::int32_t>(std::floor(Map.y())));
    return Found.found ? Found.coordinate : norva::worldmap::TWorldMapCoordinate(0, 0, 0);
}

void TMapWindowController::onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pMouseInputMapper)
    {
        return;
    }
    const TGameActionList Actions = getActionsAt(MouseX, MouseY);
    const TGameActionList Bound = m_pMouseInputMapper->getAvailableGameActionsForMouseInput(
        InputContextMapWindow, static_cast<Qt::MouseButton>(MouseButtonRaw),
        Qt::KeyboardModifiers(KeyboardModifiersRaw), Actions);
    if (Bound.empty() || !Bound.front())
    {
        return;
    }
    if (Bound.front()->getType() == TypeContextMenu)
    {
        showContextMenuAt(MouseX, MouseY);
        return;
    }
    emit publishGameAction(Bound.front());
}

void TMapWindowController::showContextMenuAt(int X, int Y)
{
    const TGameActionList Arranged = buildContextMenuGameActions(getActionsAt(X, Y), getMapWindowContextMenuLayout());
    if (Arranged.empty() || !m_ContextMenuPresenter)
    {
        return;
    }
    // The menu keeps the object it was opened on highlighted while it shows: that is the object a
    // left click at the point acts on, whichever frame step last ran before the click.
    const TGameActionList Actions = getActionsAt(X, Y);
    if (m_pRenderProvider && m_pClientOptions &&
        m_pClientOptions->getBoolOption(norva::config::EClientOption::mouseHighlightTarget))
    {
        m_pRenderProvider->setHoveredAppearanceInstance(
            findTargetInstance(leftClickAction(Actions, QGuiApplication::keyboardModifiers())));
    }
    m_ContextMenuPresenter(Arranged, InputContextMapWindow, m_pMouseInputMapper);
}

std::shared_ptr<norva::input::IGameAction> TMapWindowController::leftClickAction(const TGameActionList& Actions,
                                                                                Qt::KeyboardModifiers Modifiers) const
{
    if (!m_pMouseInputMapper)
    {
        return nullptr;
    }
    const TGameActionList Bound = m_pMouseInputMapper->getAvailableGameActionsForMouseInput(
        InputContextMapWindow, Qt::LeftButton, Modifiers, Actions);
    return Bound.empty() ? nullptr : Bound.front();
}

const norva::appearances::TAppearanceInstance*
TMapWindowController::findTargetInstance(const std::shared_ptr<norva::input::IGameAction>& pAction) const
{
    if (!pAction || !m_pRenderProvider || !m_pActionProvider || !m_pGameSession)
    {
        return nullptr;
    }
    const auto pStorage = m_pGameSession->getWorldMapStorage();
    return pStorage ? m_pActionProvider->findGameActionTargetInstance(pAction, *pStorage).get() : nullptr;
}

TDragAndDropController* TMapWindowController::findDragAndDropController() const
{
    return m_pQmlEngine == nullptr ? nullptr : TDragAndDropController::fromQmlContext(m_pQmlEngine->rootContext());
}

void TMapWindowController::onMapWindowStartDrag(int ScaledMouseX, int ScaledMouseY, QObject* pSource)
{
    const auto pMove = std::dynamic_pointer_cast<norva::input::TGameActionMoveObject>(
        firstOfType(getActionsAt(ScaledMouseX, ScaledMouseY), TypeMoveObject));
    TDragAndDropController* pDragAndDrop = findDragAndDropController();
    if (!pMove || pDragAndDrop == nullptr)
    {
        return;
    }
    pDragAndDrop->startDragAndDrop(pSource, pMove);
}

void TMapWindowController::onMapWindowDragDropped(int MouseX, int MouseY)
{
    TDragAndDropController* pDragAndDrop = findDragAndDropController();
    if (!m_pGameSession || !m_pPicker || pDragAndDrop == nullptr)
    {
        return;
    }
    const std::shared_ptr<norva::input::TGameActionMoveObject> pMove = pDragAndDrop->takeDragSource();
    if (!pMove)
    {
        return;
    }
    const QPointF Map = mapWindowPointToMapPixels(QPointF(MouseX, MouseY));
    const norva::worldmap::TWorldMapFoundField Found = m_pPicker->pickFieldAt(
        static_cast<std::int32_t>(std::floor(Map.x())), static_cast<std::int32_t>(std::floor(Map.y())));
    pMove->setDestination(std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(
        Found.found ? Found.coordinate : norva::worldmap::TWorldMapCoordinate(0, 0, 0)));
    // Shift moves one piece, Ctrl (or its absence, by the option) asks for the amount first.
    const bool MoveAll = m_pClientOptions && m_pClientOptions->getBoolOption(
                                                 norva::config::EClientOption::dragAndDropDefaultActionIsMoveAll);
    if (const auto pAction =
            norva::contracts::prepareDroppedMoveAction(pMove, pDragAndDrop->getDropKeyboardModifiers(), MoveAll))
    {
        emit publishGameAction(pAction);
    }
}

void TMapWindowController::onMapWindowTargetSelected(int MouseX, int MouseY)
{
    if (const auto pSelected = firstOfType(getActionsAt(MouseX, MouseY), TypeTargetSelected))
    {
        emit publishGameAction(pSelected);
    }
}

void TMapWindowController::onMapWindowEntered()
{
    if (const auto pCursor = TMouseCursorController::getSharedInstance())
    {
        pCursor->onEnterRegion(TMouseCursorController::RegionMapWindow);
    }
}

void TMapWindowController::onMapWindowExited()
{
    if (const auto pCursor = TMouseCursorController::getSharedInstance())
    {
        pCursor->onExitRegion(TMouseCursorController::RegionMapWindow);
        pCursor->updateCursor();
    }
    if (m_pRenderProvider)
    {
        m_pRenderProvider->setHoveredAppearanceInstance(nullptr);
        m_pRenderProvider->clearHighlightBaseplate();
    }
    // The frames stop while the pointer is elsewhere: the lens help of what it rested on on the map
    // goes with it now, as it would for a field without help.
    updateLensHelp({});
    // The creature the pointer highlighted on the map stays highlighted (its mark and its battle-list
    // row) until something else is highlighted: leaving the map for anything else ends it. The
    // pointer that moves into the context menu opened on it has not left it for anything else: the
    // highlight stays while the menu shows, as the map's own highlight of it does.
    if (contextMenuShown())
    {
        m_CreatureHighlightKeptByMenu = m_HighlightedCreatureId != 0;
        return;
    }
    endCreatureHighlight();
}

void TMapWindowController::endCreatureHighlight()
{
    m_CreatureHighlightKeptByMenu = false;
    if (m_HighlightedCreatureId != 0)
    {
        m_HighlightedCreatureId = 0;
        emit publishGameAction(std::make_shared<norva::input::TGameActionCreature>(TypeCreatureHighlight, 0));
    }
}

void TMapWindowController::onUnusedWidthChanged()
{
    if (m_pPaneItem)
    {
        emit unusedWidthChanged(m_pPaneItem->property("unusedWidth").toInt());
    }
}

void TMapWindowController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (m_pTutorialMarkerOverlayController)
    {
        m_pTutorialMarkerOverlayController->handleGameAction(std::move(pGameAction));
    }
}

void TMapWindowController::updateLightMap()
{
    if (!m_pPaneItem)
    {
        return;
    }
    const auto pLightMap = m_UseLightMap && m_pRenderProvider ? m_pRenderProvider->getLightMap() : nullptr;
    const bool Shown = pLightMap != nullptr && m_pViewport && m_pLightMapItem;
    if (m_pPaneItem->property("lightEffectsShown").toBool() != Shown)
    {
        m_pPaneItem->setProperty("lightEffectsShown", Shown);
    }
    if (!Shown)
    {
        return;
    }
    // The light map's first field, and the pixel offset of the map's visible top-left corner.
    const norva::worldmap::TWorldMapCoordinate Origin = pLightMap->getOrigin();
    const norva::worldmap::TWorldMapSubfieldCoordinate Offset = m_pViewport->getVisibleTopLeftSubfield();
    const QPointF Position(Origin.getX() * PixelsPerField - Offset.getX(),
                           Origin.getY() * PixelsPerField - Offset.getY());
    m_pPaneItem->setProperty("lightMapPosition", Position);
    m_pLightMapItem->takeLightMapSize();
    m_pLightMapItem->update(QRect());
}

void TMapWindowController::onFrame()
{
    updateScaleFactor();
    updateLightMap();
    if (m_pWorldMapItem)
    {
        m_pWorldMapItem->update();
    }
    if (m_pCreatureHUDOverlayController)
    {
        m_pCreatureHUDOverlayController->update();
    }
    if (m_pTutorialMarkerOverlayController)
    {
        m_pTutorialMarkerOverlayController->update();
    }
    if (m_pSpeechBubbleOverlay)
    {
        m_pSpeechBubbleOverlay->updateTextOverlays();
    }
    if (m_ShowNumericalEffects && m_pNumericalEffectOverlay)
    {
        m_pNumericalEffectOverlay->updateNumericalEffects();
    }

    const auto pCursor = TMouseCursorController::getSharedInstance();
    if (!pCursor || pCursor->getTopRegion() != TMouseCursorController::RegionMapWindow)
    {
        // A menu that kept the highlight has closed with the pointer off the map.
        if (m_CreatureHighlightKeptByMenu && !contextMenuShown())
        {
            endCreatureHighlight();
        }
        return;
    }
    m_CreatureHighlightKeptByMenu = false;
    // With the pointer, the keys and the view as in the last step, its results hold: they are
    // shown again without being worked out again.
    const TPointerFrameKey Key = makePointerFrameKey();
    if (!m_LastPointerFrame || !(m_LastPointerFrame->key == Key))
    {
        TPointerFrame Frame;
        Frame.key = Key;
        workOutPointerFrame(Frame);
        m_LastPointerFrame = std::move(Frame);
    }
    showPointerFrame(*m_LastPointerFrame);
}

TMapWindowController::TPointerFrameKey TMapWindowController::makePointerFrameKey() const
{
    TPointerFrameKey Key;
    Key.pointerInWindow = m_pPointerWindow && m_PointerInWindowKnown;
    Key.pointer = m_PointerInWindow;
    Key.modifiers = static_cast<int>(QGuiApplication::keyboardModifiers());
    const auto pStack = norva::contracts::TDialogStackController::getSharedInstance();
    Key.dialogsShown = pStack && !pStack->getDialogs().isEmpty();
    if (m_pClientOptions)
    {
        Key.highlightTarget = m_pClientOptions->getBoolOption(norva::config::EClientOption::mouseHighlightTarget);
        Key.animatedCursor = m_pClientOptions->getBoolOption(norva::config::EClientOption::mouseAnimatedCursor);
    }
    Key.lenshelp = m_pLenshelpManager && norva::qmlcomponents::TLenshelpManager::isLenshelpEnabled();
    if (m_pMapWindowItem)
    {
        Key.mapInScene = m_pMapWindowItem->mapToScene(QPointF(0, 0));
        Key.mapSize = m_pMapWindowItem->size();
        if (m_pWorldMapItem)
        {
            Key.worldMapInMap = m_pMapWindowItem->mapToItem(m_pWorldMapItem, QPointF(0, 0));
        }
    }
    if (m_pViewport)
    {
        Key.viewOrigin = getViewOrigin();
    }
    Key.scale = getScaleFactor();
    if (m_pRenderProvider)
    {
        // What the map shows, where: any thing that moves, comes or goes changes it.
        std::uint64_t Digest = 14695981039346656037ull;
        const auto mix = [&Digest](std::uint64_t Value) { Digest = (Digest ^ Value) * 1099511628211ull; };
        for (const auto& Entry : *m_pRenderProvider->getRenderEntries())
        {
            mix(Entry.sortKey);
            mix((std::uint64_t(std::uint32_t(Entry.screenX)) << 32) | std::uint32_t(Entry.screenY));
            mix(reinterpret_cast<std::uintptr_t>(Entry.spriteInfo.get()));
        }
        Key.pictureDigest = Digest;
    }
    Key.worldRevision = m_WorldRevision;
    return Key;
}

void TMapWindowController::workOutPointerFrame(TPointerFrame& Frame) const
{
    Frame.actions = getActionsUnderPointer();
    Frame.boundAction = leftClickAction(Frame.actions, Qt::KeyboardModifiers(Frame.key.modifiers));
    if (Frame.key.highlightTarget)
    {
        Frame.pTarget = findTargetInstance(Frame.boundAction);
    }
    if (m_pRenderProvider && Frame.key.highlightTarget)
    {
        Frame.field = getFieldUnderPointer();
    }
}

void TMapWindowController::showPointerFrame(const TPointerFrame& Frame)
{
    highlightCreatureUnderPointer(Frame.actions);
    updatePointerFeedback(Frame.boundAction, Frame.pTarget);
    if (m_pRenderProvider && Frame.key.highlightTarget)
    {
        m_pRenderProvider->setHighlightBaseplateField(Frame.field);
    }
    updateLensHelp(Frame.actions);
}

void TMapWindowController::highlightCreatureUnderPointer(const TGameActionList& Actions)
{
    const auto pCreature = firstOfType(Actions, TypeCreatureHighlight);
    if (pCreature && m_pClientOptions &&
        m_pClientOptions->getBoolOption(norva::config::EClientOption::mouseHighlightTarget))
    {
        const auto pHighlight = std::dynamic_pointer_cast<norva::input::TGameActionCreature>(pCreature);
        m_HighlightedCreatureId = pHighlight ? pHighlight->getCreatureID() : 0;
        emit publishGameAction(pCreature);
    }
}

void TMapWindowController::updatePointerFeedback(const std::shared_ptr<norva::input::IGameAction>& pAction,
                                                 const norva::appearances::TAppearanceInstance* pTarget)
{
    const auto pCursor = TMouseCursorController::getSharedInstance();
    if (!pAction)
    {
        if (pCursor)
        {
            pCursor->setRegionCursor(TMouseCursorController::RegionMapWindow, TMouseCursorController::CursorDefault);
        }
        if (m_pRenderProvider)
        {
            m_pRenderProvider->setHoveredAppearanceInstance(nullptr);
        }
        return;
    }
    if (pCursor && m_pClientOptions &&
        m_pClientOptions->getBoolOption(norva::config::EClientOption::mouseAnimatedCursor))
    {
        pCursor->setRegionCursor(TMouseCursorController::RegionMapWindow,
                                 TMouseCursorController::getCursorTypeForGameAction(pAction));
    }
    if (m_pClientOptions && m_pRenderProvider && m_pActionProvider && m_pGameSession &&
        m_pClientOptions->getBoolOption(norva::config::EClientOption::mouseHighlightTarget))
    {
        m_pRenderProvider->setHoveredAppearanceInstance(pTarget);
    }
}

void TMapWindowController::updateLensHelp(const TGameActionList& Actions)
{
    if (!m_pGameSession)
    {
        return;
    }
    bool Shown = false;
    if (m_pLenshelpManager && norva::qmlcomponents::TLenshelpManager::isLenshelpEnabled())
    {
        const auto pLenshelp =
            std::dynamic_pointer_cast<norva::input::TGameActionShowLenshelp>(firstOfType(Actions, TypeShowLenshelp));
        if (pLenshelp && m_pMapWindowItem)
        {
            const norva::worldmap::TWorldMapCoordinate& Field = pLenshelp->getCoordinate();
            const int FloorOffset = Field.getZ();
            const QPointF MapPoint((Field.getX() + FloorOffset) * PixelsPerField,
                                   (Field.getY() + FloorOffset) * PixelsPerField);
            const QPointF Scene = m_pMapWindowItem->mapToScene(mapPixelsToMapWindowPoint(MapPoint));
            const qreal Width = PixelsPerField * static_cast<qreal>(getScaleFactor()) + 4;
            pLenshelp->setTriggerRectangle(QRectF(Scene.x() - 2, Scene.y() - 2, Width, Width));
            emit publishGameAction(pLenshelp);
            Shown = true;
        }
    }
    if (!Shown && m_LensHelpShown)
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(TypeHideLenshelp));
    }
    m_LensHelpShown = Shown;
}

} // namespace norva::gamewindow

#include "moc_mapwindowcontroller.cpp"
