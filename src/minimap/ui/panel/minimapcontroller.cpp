#include "minimap/ui/panel/minimapcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "contracts/dialogs/dialogstackcontroller.h"
#include "contracts/window/imousecursor.h"
#include "creatures/creature.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactiontype.h"
#include "input/mouseinputtogameactionmapper.h"
#include "minimap/minimapgameactionprovider.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerrenderprovider.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaprenderprovider.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"
#include "minimap/ui/minimapmarkeroverlaycontroller.h"
#include "minimap/ui/minimapmarkerqmlrenderinfo.h"
#include "minimap/ui/minimapquickitem.h"
#include "worldmap/ambientlightstorage.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <cmath>
#include <limits>

namespace norva::minimap
{
namespace
{

namespace Type = norva::input::GameActionType;

constexpr int CyclopediaMapTab = 4;
// The cyclopedia map opened from the minimap shows the player's surroundings at this scale.
constexpr float CyclopediaMapScaleAtPlayer = 0.0625F;

} // namespace

const norva::worldmap::TWorldMapCoordinate TMinimapController::StartCenter(32369, 32215, 7);

TMinimapController::TMinimapController(std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper,
                                       QObject* pParent)
    : contracts::TSidebarPanelControllerBase(pParent)
    , m_pMouseInputMapper(std::move(pMouseInputMapper))
    , m_pVisibleArea(std::make_shared<norva::minimap::TMinimapVisibleArea>())
    , m_pGameActionProvider(std::make_shared<norva::minimap::TMinimapGameActionProvider>())
    , m_RoseX(std::numeric_limits<double>::quiet_NaN())
    , m_RoseY(std::numeric_limits<double>::quiet_NaN())
{
    qRegisterMetaType<std::shared_ptr<norva::input::IGameAction>>();
    qRegisterMetaType<norva::worldmap::TWorldMapCoordinate>();
    m_pVisibleArea->centerOn(StartCenter);
}

TMinimapController::~TMinimapController()
{
    m_SessionConnections.disconnectAll();
    m_TileStorageConnections.disconnectAll();
    m_MarkerStorageConnections.disconnectAll();
    m_ItemConnections.disconnectAll();
    m_pMarkerOverlay.reset();
}

norva::minimap::TMinimapQuickItem* TMinimapController::getMinimapItem() const
{
    return m_pMinimapItem.data();
}

void TMinimapController::setPanelItem(QQuickItem* pItem)
{
    contracts::TSidebarPanelControllerBase::setPanelItem(pItem);
    m_ItemConnections.disconnectAll();
    m_pMinimapItem = pItem ? pItem->findChild<norva::minimap::TMinimapQuickItem*>(QStringLiteral("minimap")) : nullptr;
    m_pTimeDisplayItem = pItem ? pItem->findChild<QQuickItem*>(QStringLiteral("timedisplay")) : nullptr;
    if (m_pMinimapItem)
    {
        m_ItemConnections.add(connect(m_pMinimapItem, &QQuickItem::widthChanged, this,
                                      &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
        m_ItemConnections.add(connect(m_pMinimapItem, &QQuickItem::heightChanged, this,
                                      &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
        m_ItemConnections.add(connect(m_pMinimapItem, &norva::minimap::TMinimapQuickItem::mouseCursorRegionEntered,
                                      this,
                                      []
                                      {
                                          if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
                                              pCursor->onEnterRegion(norva::contracts::IMouseCursor::RegionMinimap);
                                      }));
        m_ItemConnections.add(connect(m_pMinimapItem, &norva::minimap::TMinimapQuickItem::mouseCursorRegionExited, this,
                                      []
                                      {
                                          if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
                                              pCursor->onExitRegion(norva::contracts::IMouseCursor::RegionMinimap);
                                      }));
        if (m_pRenderProvider)
            m_pMinimapItem->setProviders(m_pRenderProvider, m_pVisibleArea);
    }
    setItemSizeFromMinimapItem();
    refresh();
}

void TMinimapController::destroyPanelItem()
{
    m_ItemConnections.disconnectAll();
    m_pMinimapItem = nullptr;
    m_pTimeDisplayItem = nullptr;
    m_pMarkerOverlay.reset();
    contracts::TSidebarPanelControllerBase::destroyPanelItem();
}

void TMinimapController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    m_pAmbientLightStorage.reset();
    std::shared_ptr<norva::config::TSidebarOptions> pSidebarOptions;
    if (pGameSession)
    {
        m_pAmbientLightStorage = pGameSession->getAmbientLightStorage();
        if (m_pAmbientLightStorage)
        {
            m_SessionConnections.add(connect(m_pAmbientLightStorage.get(),
                                             &norva::worldmap::TAmbientLightStorage::normalizedNorvaTimeOfDayWasChanged,
                                             this, &TMinimapController::updateTimeDisplay));
            m_SessionConnections.add(connect(m_pAmbientLightStorage.get(),
                                             &norva::worldmap::TAmbientLightStorage::interpolatedNorvaTimeOfDayChanged,
                                             this, &TMinimapController::updateTimeDisplay));
        }
        if (const auto pPlayer = pGameSession->getPlayerCreature().lock())
        {
            takePlayerCreature(pPlayer);
        }
        else
        {
            m_pPlayer.reset();
            m_SessionConnections.add(connect(
                pGameSession.get(), &norva::game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                [this](std::weak_ptr<norva::creatures::TCreature> pPlayer) { takePlayerCreature(pPlayer.lock()); }));
        }
        if (const auto pConfiguration = pGameSession->getCharacterConfigurationManager())
            pSidebarOptions = pConfiguration->getSidebarOptions();
    }
    else
    {
        if (m_pTileStorage)
            m_pTileStorage->saveAllTilesToDisk();
        m_pPlayer.reset();
    }
    m_pVisibleArea->setSidebarOptions(pSidebarOptions);
}

void TMinimapController::takePlayerCreature(const std::shared_ptr<norva::creatures::TCreature>& pPlayer)
{
    m_pPlayer = pPlayer;
    if (!m_pPlayer)
        return;
    // Queued: the view follows once the move has been fully handled.
    m_SessionConnections.add(connect(m_pPlayer.get(), &norva::creatures::TCreature::positionWasUpdated, this,
                                     &TMinimapController::onPlayerPositionChanged, Qt::QueuedConnection));
    onPlayerPositionChanged(m_pPlayer->getPosition());
}

void TMinimapController::setMinimapStorages(
    const std::shared_ptr<norva::minimap::TMinimapTileStorage>& pTileStorage,
    const std::shared_ptr<norva::minimap::TMinimapMarkerStorage>& pMarkerStorage)
{
    if (pTileStorage)
    {
        m_TileStorageConnections.disconnectAll();
        m_pTileStorage = pTileStorage;
        m_pRenderProvider = std::make_shared<norva::minimap::TMinimapRenderProvider>(m_pTileStorage, m_pVisibleArea);
        if (m_pMinimapItem)
            m_pMinimapItem->setProviders(m_pRenderProvider, m_pVisibleArea);
        m_TileStorageConnections.add(connect(m_pTileStorage.get(),
                                             &norva::minimap::TMinimapTileStorage::minimapTileChanged, this,
                                             &TMinimapController::onMinimapDataChanged));
        m_TileStorageConnections.add(connect(
            m_pTileStorage.get(), &norva::minimap::TMinimapTileStorage::reloadVisibleMinimap, this,
            [this] { m_pTileStorage->reloadArea(m_pVisibleArea->getTopLeft(), m_pVisibleArea->getBottomRight()); }));
    }
    if (pMarkerStorage)
    {
        m_MarkerStorageConnections.disconnectAll();
        m_pMarkerStorage = pMarkerStorage;
        m_pMarkerRenderProvider =
            std::make_shared<norva::minimap::TMinimapMarkerRenderProvider>(m_pVisibleArea, m_pMarkerStorage);
        QQuickItem* pOverlay =
            getPanelItem() ? getPanelItem()->findChild<QQuickItem*>(QStringLiteral("minimapMarkerOverlay")) : nullptr;
        m_pMarkerOverlay.reset();
        if (pOverlay)
        {
            m_pMarkerOverlay = std::make_unique<norva::minimap::TMinimapMarkerOverlayController>(
                pOverlay, m_pMarkerRenderProvider, m_pVisibleArea);
        }
        m_MarkerStorageConnections.add(connect(m_pMarkerStorage.get(),
                                               &norva::minimap::TMinimapMarkerStorage::markersChanged, this,
                                               &TMinimapController::onMinimapDataChanged));
    }
    setItemSizeFromMinimapItem();
    refresh();
}

void TMinimapController::setItemSizeFromMinimapItem()
{
    if (m_pMinimapItem)
    {
        m_pVisibleArea->setItemSize(static_cast<int>(m_pMinimapItem->width()),
                                    static_cast<int>(m_pMinimapItem->height()));
    }
}

int TMinimapController::getScrollStep() const
{
    return static_cast<int>(std::lround(12.0F / m_pVisibleArea->getScale()));
}

void TMinimapController::refresh()
{
    if (m_pTileStorage)
        m_pTileStorage->setVisibleArea(m_pVisibleArea->getOrigin(), m_pVisibleArea->getExtent());

    bool CrosshairVisible = false;
    if (m_pPlayer)
    {
        m_LastPlayerPosition = m_pPlayer->getPosition();
        CrosshairVisible = m_LastPlayerPosition.getZ() == m_pVisibleArea->getFloor();
        if (CrosshairVisible && m_pMinimapItem)
        {
            const QPoint Point =
                m_pVisibleArea->mapCoordinateToItemPoint(m_LastPlayerPosition.getX(), m_LastPlayerPosition.getY());
            m_pMinimapItem->setProperty("crosshairX", Point.x());
            m_pMinimapItem->setProperty("crosshairY", Point.y());
            bool Dark = false;
            if (m_pTileStorage)
            {
                const auto& Tiles = m_pTileStorage->getTiles();
                const auto Found = Tiles.find(norva::minimap::TMinimapTile::tileIDContaining(m_LastPlayerPosition));
                Dark = Found != Tiles.end() && Found->second &&
                       Found->second->getColor(m_LastPlayerPosition).blue() == 255;
            }
            m_pMinimapItem->setProperty("crosshairIsDark", Dark);
        }
    }
    if (m_pMinimapItem)
    {
        m_pMinimapItem->setProperty("crosshairVisible", CrosshairVisible);
        m_pMinimapItem->update();
    }
    if (m_pMarkerOverlay)
        m_pMarkerOverlay->update();
    updateMouseCursor();
    emit currentLayerChanged();
}

void TMinimapController::updateMinimapVisibleAreaFromQuickitemSize()
{
    setItemSizeFromMinimapItem();
    refresh();
}

void TMinimapController::onPlayerPositionChanged(norva::worldmap::TWorldMapCoordinate Position)
{
    if (!m_pPlayer || Position == m_pVisibleArea->getCenter())
        return;
    m_LastPlayerPosition = Position;
    m_pVisibleArea->centerOn(Position);
    refresh();
}

void TMinimapController::onMinimapDataChanged()
{
    refresh();
}

void TMinimapController::onZoomOutButtonClicked()
{
    m_pVisibleArea->zoomOut();
    refresh();
}

void TMinimapController::onZoomInButtonClicked()
{
    m_pVisibleArea->zoomIn();
    refresh();
}

void TMinimapController::onCyclopediaMapButtonClicked()
{
    std::optional<norva::worldmap::TWorldMapCoordinate> Position;
    float MapScale = std::numeric_limits<float>::quiet_NaN();
    if (m_pPlayer)
    {
        Position = m_pPlayer->getPosition();
        MapScale = CyclopediaMapScaleAtPlayer;
    }
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionOpenCyclopedia>(CyclopediaMapTab, 0, Position, MapScale));
}

void TMinimapController::onMoveUpButtonClicked()
{
    m_pVisibleArea->changeFloor(-1);
    refresh();
}

void TMinimapController::onMoveDownButtonClicked()
{
    m_pVisibleArea->changeFloor(+1);
    refresh();
}

void TMinimapController::onCenterButtonClicked()
{
    centerOnPlayer();
}

void TMinimapController::centerOnPlayer()
{
    if (!m_pPlayer)
        return;
    m_LastPlayerPosition = m_pPlayer->getPosition();
    if (m_LastPlayerPosition != m_pVisibleArea->getCenter())
        m_pVisibleArea->centerOn(m_LastPlayerPosition);
    refresh();
}

void TMinimapController::emulateClickOnAutomapRose()
{
    if (!std::isnan(m_RoseX) && !std::isnan(m_RoseY))
    {
        const double X = 2.0 * m_RoseX - 1.0;
        const double Y = 2.0 * m_RoseY - 1.0;
        if (std::hypot(X, Y) < 0.33)
        {
            centerOnPlayer();
            return;
        }
        const int Step = getScrollStep();
        if (m_RoseX >= 0.66)
            m_pVisibleArea->moveX(Step);
        else if (m_RoseX <= 0.33)
            m_pVisibleArea->moveX(-Step);
        if (m_RoseY >= 0.66)
            m_pVisibleArea->moveY(Step);
        else if (m_RoseY <= 0.33)
            m_pVisibleArea->moveY(-Step);
    }
    refresh();
}

void TMinimapController::onMinimapRoseButtonClicked(int offsetX, int offsetY)
{
    if (offsetX == 0 && offsetY == 0)
    {
        if (m_pPlayer)
            centerOnPlayer();
        else
            refresh();
        return;
    }
    const int Step = getScrollStep();
    if (offsetX != 0)
        m_pVisibleArea->moveX(offsetX * Step);
    if (offsetY != 0)
        m_pVisibleArea->moveY(offsetY * Step);
    refresh();
}

void TMinimapController::onMinimapDragged(int DeltaX, int DeltaY)
{
    const float Scale = m_pVisibleArea->getScale();
    const float FieldsX = static_cast<float>(DeltaX) / Scale + m_DragRemainderX;
    const float FieldsY = static_cast<float>(DeltaY) / Scale + m_DragRemainderY;
    const int MoveX = static_cast<int>(std::lround(FieldsX));
    const int MoveY = static_cast<int>(std::lround(FieldsY));
    m_pVisibleArea->moveX(MoveX);
    m_pVisibleArea->moveY(MoveY);
    // Slow drags add up until they make a whole field.
    m_DragRemainderX = FieldsX - static_cast<float>(MoveX);
    m_DragRemainderY = FieldsY - static_cast<float>(MoveY);
    refresh();
}

void TMinimapController::onMinimapClick(int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers)
{
    m_LastMouseX = x;
    m_LastMouseY = y;
    const auto Field = m_pVisibleArea->mapItemPointToCoordinate(x, y);
    dispatchMouseInput(m_pGameActionProvider->getGameActionsForCoordinate(Field), {Type::ShowDialogCreateMinimapMarker},
                       TriggeringMouseButton, Modifiers);
}

void TMinimapController::onMinimapMarkerClick(QObject* pMinimapMarkerQmlRenderInfo, int TriggeringMouseButton,
                                              Qt::KeyboardModifiers Modifiers)
{
    const auto* pInfo = qobject_cast<norva::minimap::TMinimapMarkerQmlRenderInfo*>(pMinimapMarkerQmlRenderInfo);
    if (!pInfo)
        return;
    norva::minimap::TMinimapMarker Marker;
    Marker.coordinate = pInfo->getCoordinate();
    Marker.symbol = pInfo->getSymbol();
    Marker.text = pInfo->getTooltipText();
    Marker.lastModifiedTimestamp = pInfo->getLastModifiedTimestamp();
    dispatchMouseInput(m_pGameActionProvider->getGameActionsForMarker(Marker),
                       {Type::ShowDialogEditMinimapMarker, Type::DeleteMinimapMarker}, TriggeringMouseButton,
                       Modifiers);
}

void TMinimapController::dispatchMouseInput(const TGameActions& Actions, const std::vector<int32_t>& ContextMenuTypes,
                                            int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers)
{
    if (!m_pMouseInputMapper)
        return;
    const TGameActions Bound = m_pMouseInputMapper->getAvailableGameActionsForMouseInput(
        InputContextMinimap, static_cast<Qt::MouseButton>(TriggeringMouseButton), Modifiers, Actions);
    if (Bound.empty() || !Bound.front())
        return;
    if (Bound.front()->getType() == Type::ContextMenu)
    {
        const TGameActions Entries = norva::input::buildContextMenuGameActions(Actions, ContextMenuTypes);
        const auto pMenu = contracts::IContextMenuController::getSharedInstance();
        if (!Entries.empty() && pMenu)
            pMenu->showGameActions(Entries, InputContextMinimap, *m_pMouseInputMapper);
        return;
    }
    emit publishGameAction(Bound.front());
}

void TMinimapController::onMinimapMouseMoved(int x, int y)
{
    m_LastMouseX = x;
    m_LastMouseY = y;
    updateMouseCursor();
}

void TMinimapController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    const int Step = getScrollStep();
    switch (pGameAction->getType())
    {
    case Type::MinimapFloorUp:
        m_pVisibleArea->changeFloor(-1);
        break;
    case Type::MinimapFloorDown:
        m_pVisibleArea->changeFloor(+1);
        break;
    case Type::MinimapZoomIn:
        m_pVisibleArea->zoomIn();
        break;
    case Type::MinimapZoomOut:
        m_pVisibleArea->zoomOut();
        break;
    case Type::MinimapScrollNorth:
        m_pVisibleArea->moveY(-Step);
        break;
    case Type::MinimapScrollEast:
        m_pVisibleArea->moveX(Step);
        break;
    case Type::MinimapScrollSouth:
        m_pVisibleArea->moveY(Step);
        break;
    case Type::MinimapScrollWest:
        m_pVisibleArea->moveX(-Step);
        break;
    case Type::MinimapCenter:
        centerOnPlayer();
        return;
    default:
        return;
    }
    refresh();
}

void TMinimapController::updateMouseCursor()
{
    const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance();
    if (!pCursor)
        return;
    TGameActions Actions;
    const auto pStack = norva::contracts::TDialogStackController::getSharedInstance();
    if (!pStack || pStack->getDialogs().isEmpty())
    {
        Actions = m_pGameActionProvider->getGameActionsForCoordinate(
            m_pVisibleArea->mapItemPointToCoordinate(m_LastMouseX, m_LastMouseY));
    }
    std::shared_ptr<norva::input::IGameAction> pAction;
    if (m_pMouseInputMapper && !Actions.empty())
    {
        const TGameActions Bound = m_pMouseInputMapper->getAvailableGameActionsForMouseInput(
            InputContextMinimap, Qt::LeftButton, QGuiApplication::queryKeyboardModifiers(), Actions);
        if (!Bound.empty())
            pAction = Bound.front();
    }
    pCursor->setRegionCursor(norva::contracts::IMouseCursor::RegionMinimap,
                             pAction ? norva::contracts::IMouseCursor::getCursorTypeForGameAction(pAction)
                                     : norva::contracts::IMouseCursor::CursorDefault);
}

void TMinimapController::updateTimeDisplay()
{
    if (!m_pTimeDisplayItem || !m_pAmbientLightStorage)
        return;
    m_TimeOfDay = m_pAmbientLightStorage->getInterpolatedTimeOfDay();
    emit timeOfDayChanged();
}

int TMinimapController::currentLayer() const
{
    return m_pVisibleArea->getFloor();
}

void TMinimapController::setCurrentLayer(int value)
{
    if (value == m_pVisibleArea->getFloor())
        return;
    m_pVisibleArea->setFloor(value);
    refresh();
    emit currentLayerChanged();
}

double TMinimapController::timeOfDayNormalized() const
{
    return m_TimeOfDay;
}

} // namespace norva::minimap

#include "moc_minimapcontroller.cpp"
