#include "worldmap/tutorialmarkers/worldmaptutorialmarkeroverlaycontroller.h"

#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "qmlcomponents/qmlcomponentloader.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "renderer/worldmapcamera.h"
#include "worldmap/worldmapviewport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <optional>

namespace norva::worldmap
{

namespace
{

constexpr int FieldSize = 32;

std::optional<TWorldMapCoordinate> fieldOf(const std::shared_ptr<input::IGameActionContext>& pContext)
{
    if (!pContext)
    {
        return std::nullopt;
    }
    switch (pContext->getContextType())
    {
    case input::IGameActionContext::LocationWorldMapCoordinate:
        return static_cast<const input::TLocationWorldMapCoordinateContext&>(*pContext).getCoordinate();
    case input::IGameActionContext::LocationWorldMapCoordinateWithStackPosition:
        return static_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext&>(*pContext)
            .getCoordinate();
    default:
        return std::nullopt;
    }
}

} // namespace

TWorldMapTutorialMarkerOverlayController::TWorldMapTutorialMarkerOverlayController(QQuickItem* pContainerItem)
    : m_pContainerItem(pContainerItem)
{
}

TWorldMapTutorialMarkerOverlayController::~TWorldMapTutorialMarkerOverlayController() = default;

void TWorldMapTutorialMarkerOverlayController::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    m_pViewport = pSession ? pSession->getWorldMapViewport() : nullptr;
    m_pCamera = pSession ? pSession->getWorldMapCamera() : nullptr;
}

void TWorldMapTutorialMarkerOverlayController::update()
{
    if (!m_pViewport || !m_pCamera)
    {
        return;
    }
    const qreal Size = m_pCamera->getScaleFactor() * FieldSize;
    QQmlEngine* pEngine = m_pContainerItem ? qmlEngine(m_pContainerItem) : nullptr;
    for (const auto& [MarkerID, Field] : m_Markers)
    {
        // A field is drawn at the map pixel of its top-left corner, shifted one field per floor.
        const QPointF Position = m_pCamera->getScaledViewMatrix().map(
            QPointF((Field.getX() + Field.getZ()) * FieldSize, (Field.getY() + Field.getZ()) * FieldSize));

        auto Found = m_Items.find(MarkerID);
        if (Found == m_Items.end())
        {
            // Without an engine of its container the overlay is not part of a QML scene.
            if (pEngine == nullptr)
            {
                continue;
            }
            QQuickItem* pItem = qmlcomponents::createQuickItem(
                QUrl(QStringLiteral("qrc:/qmlcomponents/NorvaTutorialMarkerTemplate.qml")), pEngine, m_pContainerItem,
                this);
            if (auto* pMarker = qobject_cast<qmlcomponents::TTutorialMarkerQuickItem*>(pItem))
            {
                pMarker->setMarkerID(MarkerID);
            }
            pItem->setParent(this);
            Found = m_Items.emplace(MarkerID, pItem).first;
        }
        Found->second->setPosition(Position);
        Found->second->setSize(QSizeF(Size, Size));
    }
}

void TWorldMapTutorialMarkerOverlayController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case input::GameActionType::AddGUITutorialMarker:
    {
        const auto& Marker = static_cast<const input::TGameActionAddGUITutorialMarker&>(*pGameAction);
        if (const std::optional<TWorldMapCoordinate> Field = fieldOf(Marker.getContext()))
        {
            m_Markers.insert_or_assign(Marker.getMarkerId(), *Field);
        }
        update();
        return;
    }
    case input::GameActionType::RemoveAllTutorialMarkers:
        for (const auto& Entry : m_Items)
        {
            Entry.second->deleteLater();
        }
        m_Items.clear();
        m_Markers.clear();
        return;
    default:
        return;
    }
}

} // namespace norva::worldmap

#include "moc_worldmaptutorialmarkeroverlaycontroller.cpp"
