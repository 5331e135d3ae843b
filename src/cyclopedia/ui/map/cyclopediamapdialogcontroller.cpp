#include "cyclopedia/ui/map/cyclopediamapdialogcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/formatting/amountformatters.h"
#include "contracts/window/imousecursor.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/cyclopediamapgameactionprovider.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/staticdata.h"
#include "cyclopedia/ui/map/cyclopediamapselectioninfo.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactioncyclopediamapselectionitem.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/movementintenttargetcoordinate.h"
#include "input/mouseinputtogameactionmapper.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "qmlcomponents/minimap/minimaprendererquickitem.h"
#include "worldmap/ambientlightstorage.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlEngine>

#include <cmath>
#include <cstdlib>
#include <limits>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::cyclopedia
{

namespace
{

namespace ActionType = norva::input::GameActionType;

// The cyclopedia's pages that the map opens.
constexpr int32_t CyclopediaPageMonsters = 1;
constexpr int32_t CyclopediaPageHouses = 5;
using norva::worldmap::TGenericWorldMapAreaData;
using norva::worldmap::TWorldMapCoordinate;

// The entries a context menu of the map offers, in this order: create, edit and delete a marker.
const std::vector<int32_t>& cyclopediaMapContextMenuTypes()
{
    static const std::vector<int32_t> Types{ActionType::ShowDialogCreateMinimapMarker,
                                            ActionType::ShowDialogEditMinimapMarker, ActionType::DeleteMinimapMarker};
    return Types;
}

QString houseStateTooltip(int32_t State)
{
    switch (State)
    {
    case 0:
        return qtTrId("house_owned_tooltip");
    case 1:
        return qtTrId("house_auctioned_tooltip");
    case 2:
        return qtTrId("house_not_auctionable_tooltip");
    default:
        return {};
    }
}

template <typename TInfo>
TInfo* reuseOrCreate(ICyclopediaMapSelectionInfo* pCurrent)
{
    if (pCurrent && pCurrent->metaObject() == &TInfo::staticMetaObject)
    {
        return static_cast<TInfo*>(pCurrent);
    }
    return new TInfo();
}

} // namespace

TCyclopediaMapDialogController::TCyclopediaMapDialogController(
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem)
    : m_pMouseInputMapper(std::move(pMouseInputMapper))
    , m_pConfirmDialog(std::make_shared<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pGameActionProvider(std::make_shared<norva::cyclopedia::TCyclopediaMapGameActionProvider>())
{
    m_pConfirmDialog->setCloseOnButtonClick(true);
    m_TooltipTimer.setSingleShot(true);
    m_TooltipTimer.setInterval(500);
    m_MouseCursorTimer.setInterval(50);
    connect(m_pConfirmDialog.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TCyclopediaMapDialogController::onConfirmDialogAccepted);
    connect(&m_TooltipTimer, &QTimer::timeout, this, &TCyclopediaMapDialogController::showTooltip);
    connect(&m_MouseCursorTimer, &QTimer::timeout, this, &TCyclopediaMapDialogController::onMouseCursorTimerTimeout);
}

TCyclopediaMapDialogController::~TCyclopediaMapDialogController()
{
    m_SessionConnections.disconnectAll();
    m_ItemConnections.disconnectAll();
    delete m_pSelectedItem;
}

TCyclopediaDialogContext TCyclopediaMapDialogController::captureContext() const
{
    const auto View = captureMapView();
    return TMapInfoCyclopediaContext{View.first, View.second};
}

void TCyclopediaMapDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto& Context = getCyclopediaContextOfKind<TMapInfoCyclopediaContext>(CyclopediaContext);
    restoreMapView(Context.mapCenter, Context.scaleFactor);
}

void TCyclopediaMapDialogController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    closeConfirmation();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pAmbientLightStorage.reset();
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
    {
        m_SessionConnections.add(
            connect(pManager.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                    this, &TCyclopediaMapDialogController::restoreSelection));
    }
    m_pAmbientLightStorage = m_pGameSession->getAmbientLightStorage();
    if (m_pAmbientLightStorage)
    {
        using norva::worldmap::TAmbientLightStorage;
        m_SessionConnections.add(connect(m_pAmbientLightStorage.get(),
                                         &TAmbientLightStorage::normalizedNorvaTimeOfDayWasChanged, this,
                                         &TCyclopediaMapDialogController::updateTimeDisplay));
        m_SessionConnections.add(connect(m_pAmbientLightStorage.get(),
                                         &TAmbientLightStorage::interpolatedNorvaTimeOfDayChanged, this,
                                         &TCyclopediaMapDialogController::updateTimeDisplay));
        updateTimeDisplay();
    }
    if (const auto pMapStorage = mapStorage())
    {
        using norva::cyclopedia::TCyclopediaMapStorage;
        m_SessionConnections.add(connect(pMapStorage.get(), &TCyclopediaMapStorage::viewpointsChanged, this,
                                         &TCyclopediaMapDialogController::onViewpointsChanged));
        m_SessionConnections.add(connect(pMapStorage.get(), &TCyclopediaMapStorage::areaAndSubAreaDataChanged, this,
                                         &TCyclopediaMapDialogController::onAreaOrSubAreaChanged));
        m_SessionConnections.add(connect(pMapStorage.get(), &TCyclopediaMapStorage::areaDonationsChanged, this,
                                         &TCyclopediaMapDialogController::onAreaDonationsChanged));
        m_SessionConnections.add(connect(pMapStorage.get(), &TCyclopediaMapStorage::playerAreaChanged, this,
                                         &TCyclopediaMapDialogController::currentPlayerAreaChanged));
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
    {
        m_SessionConnections.add(connect(pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                         &TCyclopediaMapDialogController::goldBalanceChanged));
    }
}

void TCyclopediaMapDialogController::setMinimapMarkerStorage(
    std::shared_ptr<norva::minimap::TMinimapMarkerStorage> pStorage)
{
    m_pMarkerStorage = std::move(pStorage);
}

void TCyclopediaMapDialogController::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> pStorage)
{
    m_pStaticData = std::move(pStorage);
}

void TCyclopediaMapDialogController::showDialogTab()
{
    restoreSelection();
    emit showMapMarkerPanelChanged();
    emit showNavigationPanelChanged();
}

void TCyclopediaMapDialogController::hideDialogTab()
{
    m_ItemConnections.disconnectAll();
    m_pMapViewItem = nullptr;
    leaveCursorRegion();
    // A hidden view reports no leaving of the pointer: the timers would run on for nothing.
    m_TooltipTimer.stop();
    m_MouseCursorTimer.stop();
}

std::pair<norva::worldmap::TWorldMapSubfieldCoordinate, float> TCyclopediaMapDialogController::captureMapView() const
{
    if (const auto pCamera = camera())
    {
        return {pCamera->getPosition(), pCamera->getScaleFactor()};
    }
    return {norva::worldmap::TWorldMapSubfieldCoordinate(0, 0, 0), 1.0f};
}

void TCyclopediaMapDialogController::restoreMapView(const norva::worldmap::TWorldMapSubfieldCoordinate& Position,
                                                    float ScaleFactor)
{
    const auto pCamera = camera();
    if (!pCamera)
    {
        return;
    }
    if (!std::isnan(ScaleFactor))
    {
        emit requestSetScaleFactor(ScaleFactor);
        pCamera->setScaleFactor(ScaleFactor);
    }
    if (Position == norva::worldmap::TWorldMapSubfieldCoordinate(0, 0, 0))
    {
        centerToPlayer();
        return;
    }
    std::weak_ptr<norva::renderer::TWorldMapCamera> pWeakCamera = pCamera;
    QTimer::singleShot(0, pCamera.get(),
                       [pWeakCamera, Position]()
                       {
                           const auto pTarget = pWeakCamera.lock();
                           if (!pTarget || pTarget->getPosition() == Position)
                           {
                               return;
                           }
                           pTarget->setPosition(Position);
                           pTarget->updateMatrices();
                       });
}

// --- panels, gold, area, time ---

norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage* TCyclopediaMapDialogController::configuration() const
{
    if (!m_pGameSession)
    {
        return nullptr;
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getCyclopediaMapCharacterConfigurationStorage().get() : nullptr;
}

std::shared_ptr<norva::cyclopedia::TCyclopediaMapStorage> TCyclopediaMapDialogController::mapStorage() const
{
    return m_pGameSession ? m_pGameSession->getCyclopediaMapStorage() : nullptr;
}

bool TCyclopediaMapDialogController::getShowMapMarkerPanel() const
{
    const auto* pConfiguration = configuration();
    return pConfiguration ? pConfiguration->showDisplay : true;
}

bool TCyclopediaMapDialogController::getShowNavigationPanel() const
{
    const auto* pConfiguration = configuration();
    return pConfiguration ? pConfiguration->showNavigation : true;
}

bool TCyclopediaMapDialogController::getShowAreaAndSubAreaInfoPanel() const
{
    const auto* pConfiguration = configuration();
    return pConfiguration ? pConfiguration->showAreaAndSubAreaInfo : true;
}

bool TCyclopediaMapDialogController::writePanelSwitch(
    bool norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*pField, bool Show)
{
    auto* pConfiguration = configuration();
    if (!pConfiguration || pConfiguration->*pField == Show)
    {
        return false;
    }
    pConfiguration->*pField = Show;
    emit pConfiguration->configurationChangedFromUserInput();
    return true;
}

void TCyclopediaMapDialogController::setShowMapMarkerPanel(bool Show)
{
    if (writePanelSwitch(&norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::showDisplay, Show))
    {
        emit showMapMarkerPanelChanged();
    }
}

void TCyclopediaMapDialogController::setShowNavigationPanel(bool Show)
{
    if (writePanelSwitch(&norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::showNavigation, Show))
    {
        emit showNavigationPanelChanged();
    }
}

void TCyclopediaMapDialogController::setShowAreaAndSubAreaInfoPanel(bool Show)
{
    if (writePanelSwitch(&norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::showAreaAndSubAreaInfo, Show))
    {
        emit showAreaAndSubAreaInfoPanelChanged();
    }
}

qlonglong TCyclopediaMapDialogController::getTotalGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getBankGoldBalance() + pPlayerData->getInventoryGoldBalance() : 0;
}

int TCyclopediaMapDialogController::getCurrentPlayerArea() const
{
    const auto pMapStorage = mapStorage();
    return pMapStorage ? pMapStorage->getPlayerArea() : 0;
}

QString TCyclopediaMapDialogController::getCurrentPlayerAreaName() const
{
    const int AreaId = getCurrentPlayerArea();
    if (!m_pStaticData || AreaId == 0)
    {
        return {};
    }
    return m_pStaticData->getAreaName(static_cast<uint16_t>(AreaId));
}

void TCyclopediaMapDialogController::updateTimeDisplay()
{
    if (!m_pAmbientLightStorage)
    {
        return;
    }
    m_TimeOfDayNormalized = m_pAmbientLightStorage->getInterpolatedTimeOfDay();
    emit timeOfDayChanged();
}

// --- the map view ---

void TCyclopediaMapDialogController::setMinimapRendererQuickItem(QObject* pItem)
{
    m_ItemConnections.disconnectAll();
    m_pMapViewItem = qobject_cast<norva::qmlcomponents::TMinimapRendererQuickItem*>(pItem);
    if (!m_pMapViewItem)
    {
        return;
    }
    m_pRenderInfoStorage = m_pMapViewItem->getRenderInfoStorage();
    if (m_pRenderInfoStorage)
    {
        onSelectedItemChanged();
    }
    m_ItemConnections.add(connect(m_pMapViewItem.data(), &norva::qmlcomponents::TMinimapRendererQuickItem::areaClicked,
                                  this, &TCyclopediaMapDialogController::onAreaClicked));
    m_pMapViewItem->setGameSession(m_pGameSession);
    centerToPlayer();
}

std::shared_ptr<norva::renderer::TWorldMapCamera> TCyclopediaMapDialogController::camera() const
{
    if (!m_pMapViewItem || !m_pMapViewItem->getCamera())
    {
        return nullptr;
    }
    return m_pMapViewItem->getCamera()->getCamera();
}

void TCyclopediaMapDialogController::centerAtWorldMapCoordinate(const TWorldMapCoordinate& Coordinate,
                                                                norva::cyclopedia::TMapScaleFactor ScaleFactor)
{
    const auto pCamera = camera();
    if (!pCamera)
    {
        return;
    }
    if (!std::isnan(ScaleFactor))
    {
        emit requestSetScaleFactor(ScaleFactor);
        pCamera->setScaleFactor(ScaleFactor);
    }
    std::weak_ptr<norva::renderer::TWorldMapCamera> pWeakCamera = pCamera;
    const norva::worldmap::TWorldMapSubfieldCoordinate Centre(Coordinate);
    QTimer::singleShot(0, pCamera.get(),
                       [pWeakCamera, Centre]()
                       {
                           if (const auto pTarget = pWeakCamera.lock())
                           {
                               const QPoint ViewCentre(qRound(pTarget->getViewWidth() / 2.0),
                                                       qRound(pTarget->getViewHeight() / 2.0));
                               pTarget->moveSubfieldCoordinateToViewPoint(Centre, ViewCentre);
                           }
                       });
}

void TCyclopediaMapDialogController::centerAtWorldMapCoordinate(const TWorldMapCoordinate& Coordinate)
{
    centerAtWorldMapCoordinate(Coordinate, std::numeric_limits<float>::quiet_NaN());
}

void TCyclopediaMapDialogController::centerToPlayer()
{
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock())
    {
        centerAtWorldMapCoordinate(pPlayer->getPosition());
    }
}

// --- confirmations ---

void TCyclopediaMapDialogController::closeConfirmation()
{
    if (m_pConfirmDialog->getDialogItem())
    {
        m_pConfirmDialog->close();
    }
}

void TCyclopediaMapDialogController::showConfirmation(int32_t OwnerTag, const QString& Caption, const QString& Question)
{
    m_ConfirmationOwnerTag = OwnerTag;
    m_pConfirmDialog->showDialog(Caption, Question, norva::contracts::createYesNoButtons());
}

void TCyclopediaMapDialogController::startExploring(int SubAreaID)
{
    if (!m_pStaticData)
    {
        return;
    }
    m_PendingExplorationSubArea = static_cast<uint16_t>(SubAreaID);
    const QString Name = m_pStaticData->getSubAreaName(m_PendingExplorationSubArea);
    uint16_t Exploring = 0;
    bool ExploringDone = false;
    if (const auto pMapStorage = mapStorage())
    {
        Exploring = pMapStorage->getExploringSubAreaId();
        ExploringDone = pMapStorage->isSubAreaExplored(Exploring);
    }
    QString Question;
    if (Exploring != 0 && !ExploringDone)
    {
        Question = Exploring == m_PendingExplorationSubArea ? qtTrId("cyclopediamap_confirm_reset_viewpoints").arg(Name)
                                                            : qtTrId("cyclopediamap_confirm_reset_viewpoints_other")
                                                                  .arg(Name, m_pStaticData->getSubAreaName(Exploring));
    }
    else
    {
        Question = qtTrId("cyclopediamap_confirm_generate_viewpoints").arg(Name);
    }
    showConfirmation(ConfirmExploration, qtTrId("cyclopediamap_confirm_reset_viewpoints_caption"), Question);
}

void TCyclopediaMapDialogController::requestResetViewpoints()
{
    if (!m_pStaticData)
    {
        return;
    }
    showConfirmation(ConfirmExploration, qtTrId("cyclopediamap_confirm_reset_viewpoints_caption"),
                     qtTrId("cyclopediamap_confirm_reset_viewpoints")
                         .arg(m_pStaticData->getSubAreaName(m_PendingExplorationSubArea)));
}

void TCyclopediaMapDialogController::donateMoneyForArea(int AreaID, int Value)
{
    // Nothing or a negative amount is no donation: the server would read a negative amount as a
    // huge one.
    if (!m_pStaticData || Value < 1)
    {
        return;
    }
    m_PendingDonationArea = static_cast<uint16_t>(AreaID);
    m_PendingDonationAmount = static_cast<int64_t>(Value);
    const QString Amount = formatNumberWithThousandSeparators(std::int64_t(m_PendingDonationAmount));
    showConfirmation(
        ConfirmDonation, qtTrId("cyclopediamap_confirm_donate_caption"),
        qtTrId("cyclopediamap_confirm_donate_area").arg(m_pStaticData->getAreaName(m_PendingDonationArea), Amount));
}

void TCyclopediaMapDialogController::onConfirmDialogAccepted()
{
    if (!m_pGameSession)
    {
        return;
    }
    const auto pHandler = m_SessionParts.get<norva::cyclopedia::TCyclopediaProtocolMessageHandler>();
    if (!pHandler)
    {
        return;
    }
    if (m_ConfirmationOwnerTag == ConfirmExploration)
    {
        pHandler->startExploringArea(m_PendingExplorationSubArea);
    }
    else if (m_ConfirmationOwnerTag == ConfirmDonation && m_PendingDonationAmount >= 1)
    {
        pHandler->donateToArea(m_PendingDonationArea, static_cast<uint64_t>(m_PendingDonationAmount));
    }
}

// --- game actions ---

void TCyclopediaMapDialogController::onCreatureClicked(int RaceIDRaw)
{
    auto pAction = std::make_shared<norva::input::TGameActionOpenCyclopedia>(CyclopediaPageMonsters, 0, std::nullopt);
    pAction->setMonsterRaceID(static_cast<quint16>(RaceIDRaw));
    emit publishGameAction(pAction);
}

void TCyclopediaMapDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    if (pGameAction->getType() == ActionType::RemoveSpriteIdentifierFromCache)
    {
        if (m_pMapViewItem)
        {
            if (m_pRenderInfoStorage)
            {
                m_pRenderInfoStorage->markRenderInfosDirty();
            }
            m_pMapViewItem->polish();
        }
        return;
    }
    if (pGameAction->getType() != ActionType::CyclopediaMapSelectionItem)
    {
        return;
    }
    const auto* pItem = dynamic_cast<const norva::input::TGameActionCyclopediaMapSelectionItem*>(pGameAction.get());
    if (!pItem)
    {
        return;
    }
    const auto& Payload = pItem->getAreaData().payload;
    if (const auto* pPassage = std::get_if<norva::worldmap::TPassageMapAreaData>(&Payload))
    {
        selectPassage(pPassage->position);
        if (m_pGameSession)
        {
            saveSelection(m_Selection);
        }
    }
    else if (const auto* pSubArea = std::get_if<norva::worldmap::TSubAreaWorldMapAreaData>(&Payload))
    {
        selectSubArea(pSubArea->subAreaId);
        if (m_pGameSession)
        {
            saveSelection(m_Selection);
        }
    }
    else if (const auto* pHouse = std::get_if<norva::worldmap::THouseMarkerWorldMapAreaData>(&Payload))
    {
        const uint32_t HouseId = pHouse->houseId;
        QTimer::singleShot(0, this,
                           [this, HouseId]()
                           {
                               auto pAction = std::make_shared<norva::input::TGameActionOpenCyclopedia>(
                                   CyclopediaPageHouses, 0, std::nullopt);
                               pAction->setHouseID(HouseId);
                               emit publishGameAction(pAction);
                           });
    }
}

void TCyclopediaMapDialogController::onAreaClicked(norva::cyclopedia::TAreaData AreaData)
{
    if (!m_pStaticData || !m_pGameSession)
    {
        replaceSelectedItem(nullptr);
        emit selectedItemChanged();
        return;
    }
    if (AreaData.isArea)
    {
        selectArea(AreaData.areaId);
    }
    else
    {
        selectSubArea(AreaData.areaId);
    }
    saveSelection(m_Selection);
}

// --- the selection ---

TCyclopediaMapSelectionRecords TCyclopediaMapDialogController::records() const
{
    const auto pMapStorage = mapStorage();
    return TCyclopediaMapSelectionRecords(m_pGameSession ? m_pStaticData.get() : nullptr, pMapStorage.get());
}

void TCyclopediaMapDialogController::selectArea(uint16_t AreaId)
{
    TCyclopediaMapAreaRecord Record;
    Record.id = AreaId;
    m_Selection = Record;
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::selectSubArea(uint16_t SubAreaId)
{
    TCyclopediaMapSubAreaRecord Record;
    Record.id = SubAreaId;
    m_Selection = Record;
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::selectPassage(const TWorldMapCoordinate& Position)
{
    TCyclopediaMapPassageRecord Record;
    Record.position = Position;
    m_Selection = Record;
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::rebuildSelectedItem()
{
    replaceSelectedItem(buildSelectedItem());
    onSelectedItemChanged();
    emit selectedItemChanged();
}

ICyclopediaMapSelectionInfo* TCyclopediaMapDialogController::buildSelectedItem()
{
    const TCyclopediaMapSelectionRecords Records = records();
    const auto pMapStorage = mapStorage();
    if (auto* pArea = std::get_if<TCyclopediaMapAreaRecord>(&m_Selection))
    {
        Records.refresh(*pArea);
        if (pMapStorage)
        {
            pMapStorage->setClickedArea(pArea->id);
        }
        auto* pInfo = reuseOrCreate<TCyclopediaMapSelectionInfoArea>(m_pSelectedItem);
        pInfo->setAreaRecord(*pArea);
        emit pInfo->infoChanged();
        return pInfo;
    }
    if (auto* pSubArea = std::get_if<TCyclopediaMapSubAreaRecord>(&m_Selection))
    {
        Records.refresh(*pSubArea);
        if (pMapStorage)
        {
            pMapStorage->setClickedArea(pSubArea->id);
        }
        auto* pInfo = reuseOrCreate<TCyclopediaMapSelectionInfoSubArea>(m_pSelectedItem);
        pInfo->update(*pSubArea);
        return pInfo;
    }
    if (auto* pPassage = std::get_if<TCyclopediaMapPassageRecord>(&m_Selection))
    {
        Records.refresh(*pPassage);
        auto* pInfo = reuseOrCreate<TCyclopediaMapSelectionInfoPassage>(m_pSelectedItem);
        pInfo->update(*pPassage);
        return pInfo;
    }
    return nullptr;
}

void TCyclopediaMapDialogController::replaceSelectedItem(ICyclopediaMapSelectionInfo* pItem)
{
    if (pItem == m_pSelectedItem)
    {
        return;
    }
    if (pItem)
    {
        QQmlEngine::setObjectOwnership(pItem, QQmlEngine::CppOwnership);
    }
    // QML may still hold the old object until it has handled selectedItemChanged.
    if (m_pSelectedItem)
    {
        m_pSelectedItem->deleteLater();
    }
    m_pSelectedItem = pItem;
}

void TCyclopediaMapDialogController::onSelectedItemChanged()
{
    if (!m_pRenderInfoStorage)
    {
        return;
    }
    if (const auto* pPassage = std::get_if<TCyclopediaMapPassageRecord>(&m_Selection))
    {
        m_pRenderInfoStorage->setSelectedAreaIds({});
        m_pRenderInfoStorage->setSelectedPassage(pPassage->position);
    }
    else if (const auto* pArea = std::get_if<TCyclopediaMapAreaRecord>(&m_Selection))
    {
        m_pRenderInfoStorage->setSelectedAreaIds(pArea->subAreaIds);
        m_pRenderInfoStorage->setSelectedPassage(TWorldMapCoordinate(0, 0, 0));
    }
    else if (const auto* pSubArea = std::get_if<TCyclopediaMapSubAreaRecord>(&m_Selection))
    {
        m_pRenderInfoStorage->setSelectedAreaIds({pSubArea->id});
        m_pRenderInfoStorage->setSelectedPassage(TWorldMapCoordinate(0, 0, 0));
    }
    else
    {
        return;
    }
    m_pRenderInfoStorage->markRenderInfosDirty();
    emit m_pRenderInfoStorage->renderInfosChanged();
}

void TCyclopediaMapDialogController::onViewpointsChanged()
{
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::onAreaOrSubAreaChanged()
{
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::onAreaDonationsChanged()
{
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::saveSelection(const TCyclopediaMapSelection& Selection)
{
    auto* pConfiguration = configuration();
    if (!pConfiguration)
    {
        return;
    }
    if (const auto* pPassage = std::get_if<TCyclopediaMapPassageRecord>(&Selection))
    {
        pConfiguration->selectPassage(pPassage->position);
    }
    else if (const auto* pArea = std::get_if<TCyclopediaMapAreaRecord>(&Selection))
    {
        pConfiguration->selectArea(pArea->id);
    }
    else if (const auto* pSubArea = std::get_if<TCyclopediaMapSubAreaRecord>(&Selection))
    {
        pConfiguration->selectArea(pSubArea->id);
    }
    else
    {
        return;
    }
    emit pConfiguration->configurationChangedFromUserInput();
}

void TCyclopediaMapDialogController::restoreSelection()
{
    if (!m_pGameSession)
    {
        return;
    }
    const auto* pConfiguration = configuration();
    if (!pConfiguration)
    {
        return;
    }
    const auto& Saved = pConfiguration->getSelection();
    if (const auto* pPassage = std::get_if<::shared::TCoordinate>(&Saved))
    {
        selectPassage(TWorldMapCoordinate(pPassage->getX(), pPassage->getY(), pPassage->getZ()));
        return;
    }
    const uint16_t Id = std::get<norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::TAreaId>(Saved);
    if (Id != 0)
    {
        if (m_pStaticData && m_pStaticData->findArea(Id))
        {
            selectArea(Id);
        }
        else if (m_pStaticData && m_pStaticData->findSubArea(Id))
        {
            selectSubArea(Id);
        }
        return;
    }
    m_Selection = std::monostate();
    rebuildSelectedItem();
}

// --- pointer input ---

std::optional<TWorldMapCoordinate> TCyclopediaMapDialogController::mapPixelToField(int x, int y) const
{
    const auto pCamera = camera();
    if (!pCamera)
    {
        return std::nullopt;
    }
    const QPoint MapPixel = pCamera->getScaledViewMatrix().inverted().map(QPoint(x, y));
    const int32_t Floor = pCamera->getPosition().getZ();
    const int32_t Pixels = norva::worldmap::TWorldMapSubfieldCoordinate::PixelsPerField;
    return TWorldMapCoordinate((MapPixel.x() - Pixels * Floor) / Pixels, (MapPixel.y() - Pixels * Floor) / Pixels,
                               Floor);
}

std::vector<TCyclopediaMapDialogController::TMapElement>
TCyclopediaMapDialogController::elementsAt(const TWorldMapCoordinate& Field) const
{
    return m_pRenderInfoStorage ? m_pRenderInfoStorage->getRenderInfosAt(Field) : std::vector<TMapElement>();
}

QString TCyclopediaMapDialogController::getElementTooltip(const TGenericWorldMapAreaData& Element) const
{
    using namespace norva::worldmap;
    switch (Element.getKind())
    {
    case TGenericWorldMapAreaData::NPCMarker:
        return std::get<TNPCMarkerWorldMapAreaData>(Element.payload).name;
    case TGenericWorldMapAreaData::MinimapMarker:
        return std::get<TMinimapMarkerWorldMapAreaData>(Element.payload).description;
    case TGenericWorldMapAreaData::Passage:
    {
        QString Names;
        if (m_pStaticData)
        {
            for (const uint16_t SubAreaId : std::get<TPassageMapAreaData>(Element.payload).subAreaIds)
            {
                const QString Name = m_pStaticData->getSubAreaName(SubAreaId);
                if (!Names.isEmpty())
                {
                    Names += QStringLiteral(", ");
                }
                Names += Name;
            }
        }
        return qtTrId("passage_tooltip").arg(Names);
    }
    case TGenericWorldMapAreaData::Viewpoint:
        return qtTrId("viewpoint_tooltip");
    case TGenericWorldMapAreaData::ActiveRaid:
        return qtTrId("active_raid_tooltip");
    case TGenericWorldMapAreaData::PlayerPosition:
        return qtTrId("player_position_tooltip");
    case TGenericWorldMapAreaData::HouseMarker:
    {
        const auto& House = std::get<THouseMarkerWorldMapAreaData>(Element.payload);
        return QStringLiteral("%1\n%2").arg(norva::cyclopedia::findStaticHouseData(House.houseId).Name,
                                            houseStateTooltip(House.staticValue));
    }
    default:
        return {};
    }
}

void TCyclopediaMapDialogController::hoverAtPixelCoordinate(int x, int y)
{
    m_TooltipTimer.stop();
    const auto Field = mapPixelToField(x, y);
    if (!Field)
    {
        return;
    }
    QString Text;
    for (const auto& Element : elementsAt(*Field))
    {
        Text = getElementTooltip(Element.second);
        if (!Text.isEmpty())
        {
            m_TooltipTimer.start();
            break;
        }
    }
    if (Text != m_CurrentTooltip)
    {
        m_CurrentTooltip = Text;
        emit currentTooltipChanged();
    }
    if (!m_MouseCursorTimer.isActive())
    {
        m_MouseCursorTimer.start();
    }
}

int TCyclopediaMapDialogController::targetFloor() const
{
    if (!m_pGameSession)
    {
        return std::numeric_limits<int32_t>::max();
    }
    const auto pCamera = camera();
    const int CameraFloor = pCamera ? pCamera->getPosition().getZ() : 0;
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock())
    {
        const int PlayerFloor = pPlayer->getPosition().getZ();
        if (PlayerFloor <= GroundFloor && CameraFloor <= GroundFloor)
        {
            return PlayerFloor;
        }
    }
    return CameraFloor;
}

TCyclopediaMapDialogController::TGameActions TCyclopediaMapDialogController::pickAvailableGameActions(int x,
                                                                                                      int y) const
{
    const auto Field = mapPixelToField(x, y);
    if (!Field)
    {
        return {};
    }
    const int Floor = targetFloor();
    TGameActions SelectionItems;
    TGameActions ElementActions;
    for (const auto& Element : elementsAt(*Field))
    {
        const int Kind = Element.second.getKind();
        if (Kind == TGenericWorldMapAreaData::MinimapMarker && ElementActions.empty())
        {
            if (m_pMarkerStorage)
            {
                const auto pMarker = m_pMarkerStorage->getMarker(Element.second.area.getHighestTopLeftCoordinate());
                if (pMarker)
                {
                    ElementActions = m_pGameActionProvider->getGameActionsForMarker(*pMarker, Floor);
                }
            }
        }
        else if (Kind == TGenericWorldMapAreaData::Passage || Kind == TGenericWorldMapAreaData::HouseMarker)
        {
            SelectionItems.push_back(
                std::make_shared<norva::input::TGameActionCyclopediaMapSelectionItem>(Element.first, Element.second));
            break;
        }
    }
    if (ElementActions.empty())
    {
        ElementActions = m_pGameActionProvider->getGameActionsForCoordinate(*Field, Floor);
    }
    const int CameraFloor = Field->getZ();
    if (SelectionItems.empty() && CameraFloor <= GroundFloor)
    {
        const int Shift = CameraFloor - GroundFloor;
        const TWorldMapCoordinate Projected(Field->getX() + Shift, Field->getY() + Shift, GroundFloor);
        for (const auto& Element : elementsAt(Projected))
        {
            if (Element.second.getKind() != TGenericWorldMapAreaData::SubArea)
            {
                continue;
            }
            const auto& SubArea = std::get<norva::worldmap::TSubAreaWorldMapAreaData>(Element.second.payload);
            if (m_pStaticData && m_pStaticData->isPositionInSubArea(SubArea.subAreaId, Projected))
            {
                SelectionItems.push_back(std::make_shared<norva::input::TGameActionCyclopediaMapSelectionItem>(
                    Element.first, Element.second));
            }
            break;
        }
    }
    SelectionItems.insert(SelectionItems.end(), ElementActions.begin(), ElementActions.end());
    return SelectionItems;
}

void TCyclopediaMapDialogController::onClickAtPixelCoordinate(int x, int y, int TriggeringMouseButton,
                                                              Qt::KeyboardModifiers Modifiers)
{
    if (!m_pMapViewItem)
    {
        return;
    }
    dispatchMouseInput(pickAvailableGameActions(x, y), TriggeringMouseButton, Modifiers);
}

void TCyclopediaMapDialogController::dispatchMouseInput(const TGameActions& Actions, int TriggeringMouseButton,
                                                        Qt::KeyboardModifiers Modifiers)
{
    if (!m_pMouseInputMapper)
    {
        return;
    }
    const TGameActions Bound = m_pMouseInputMapper->getAvailableGameActionsForMouseInput(
        InputContextCyclopediaMap, static_cast<Qt::MouseButton>(TriggeringMouseButton), Modifiers, Actions);
    if (Bound.empty() || !Bound.front())
    {
        return;
    }
    if (Bound.front()->getType() == ActionType::ContextMenu)
    {
        const TGameActions Entries =
            norva::input::buildContextMenuGameActions(Actions, cyclopediaMapContextMenuTypes());
        const auto pMenu = contracts::IContextMenuController::getSharedInstance();
        if (!Entries.empty() && pMenu)
        {
            pMenu->showGameActions(Entries, InputContextCyclopediaMap, *m_pMouseInputMapper);
        }
        return;
    }
    emit publishGameAction(Bound.front());
}

int TCyclopediaMapDialogController::cursorTypeFor(const std::shared_ptr<norva::input::IGameAction>& pAction) const
{
    if (!pAction || pAction->getType() != ActionType::PlayerMovementIntent)
    {
        return CursorTypeDefault;
    }
    const auto* pMovement = dynamic_cast<const norva::input::TGameActionPlayerMovementIntent*>(pAction.get());
    const auto* pTarget =
        pMovement ? dynamic_cast<const norva::input::TMovementIntentTargetCoordinate*>(pMovement->getIntent().get())
                  : nullptr;
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    if (!pTarget || !pPlayer)
    {
        return CursorTypeUnreachable;
    }
    const TWorldMapCoordinate Player = pPlayer->getPosition();
    const TWorldMapCoordinate& Target = pTarget->getCoordinate();
    if (Target.getZ() != Player.getZ() || std::abs(Target.getX() - Player.getX()) > MaximumWalkCursorDistance ||
        std::abs(Target.getY() - Player.getY()) > MaximumWalkCursorDistance)
    {
        return CursorTypeUnreachable;
    }
    return norva::contracts::IMouseCursor::getCursorTypeForGameAction(pAction);
}

void TCyclopediaMapDialogController::onMouseCursorTimerTimeout()
{
    if (!m_pMapViewItem)
    {
        return;
    }
    const QPointF Point = m_pMapViewItem->mapFromGlobal(QCursor::pos());
    if (!m_pMapViewItem->boundingRect().contains(Point))
    {
        return;
    }
    const auto pCursors = norva::contracts::IMouseCursor::getSharedInstance();
    if (pCursors)
    {
        pCursors->onEnterRegion(norva::contracts::IMouseCursor::RegionCyclopediaMap);
    }
    std::shared_ptr<norva::input::IGameAction> pBound;
    if (m_pMouseInputMapper)
    {
        const TGameActions Bound = m_pMouseInputMapper->getAvailableGameActionsForMouseInput(
            InputContextCyclopediaMap, Qt::LeftButton, QGuiApplication::queryKeyboardModifiers(),
            pickAvailableGameActions(static_cast<int>(Point.x()), static_cast<int>(Point.y())));
        if (!Bound.empty())
        {
            pBound = Bound.front();
        }
    }
    if (pCursors)
    {
        pCursors->setRegionCursor(CursorRegionCyclopediaMap, cursorTypeFor(pBound));
    }
}

void TCyclopediaMapDialogController::leaveCursorRegion()
{
    if (const auto pCursors = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursors->onExitRegion(norva::contracts::IMouseCursor::RegionCyclopediaMap);
    }
}

void TCyclopediaMapDialogController::onMouseExited()
{
    m_TooltipTimer.stop();
    leaveCursorRegion();
    m_MouseCursorTimer.stop();
}

} // namespace norva::cyclopedia

#include "moc_cyclopediamapdialogcontroller.cpp"
