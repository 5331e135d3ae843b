#include "cyclopedia/ui/houses/housesinfodialogcontroller.h"

#include "config/clientoptions.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/formatting/amountformatters.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/staticdata.h"
#include "cyclopedia/ui/houses/houseerrortexts.h"
#include "cyclopedia/ui/houses/houssortoption.h"
#include "cyclopedia/ui/houses/housstatefilteroption.h"
#include "game/sessioninterface/igamesession.h"
#include "game/worldvolume/gameworldvolumestorage.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "qmlcomponents/worldmapcameraqmltypes.h"
#include "renderer/worldmapcameraviewport.h"
#include "shared/timeformatting.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/quickitem/worldmapquickitem.h"
#include "worldmap/worldmapcuboid.h"

#include <QDebug>

#include <algorithm>
#include <exception>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::cyclopedia
{

using namespace norva::cyclopedia;
using EnumsQml = norva::qmlcomponents::TNorvaEnumsQmlType;

namespace
{

// The daily server save of a date, in seconds since 1970-01-01 UTC; 0 for an invalid date.
uint32_t serverSaveOfDate(const QDate& Date)
{
    const QDateTime Moment(Date, ::shared::DAILY_RESET_TIME, ::shared::SERVER_TIME_ZONE);
    return uint32_t(Moment.toMSecsSinceEpoch() / 1000);
}

norva::worldmap::TWorldMapSubfieldCoordinate entranceInSubfields(const TStaticHouse& House)
{
    return norva::worldmap::TWorldMapSubfieldCoordinate(House.Entrance.getX() * 32, House.Entrance.getY() * 32,
                                                        House.Entrance.getZ());
}

// How far the preview keeps a plan from its frame, in view pixels.
constexpr int PreviewMargin = 10;
// The smallest scale the preview zooms out to for a plan.
constexpr float SmallestPreviewScale = 0.125F;

// The largest of 1, 1/2, 1/4 and 1/8 at which the house's fields and its entrance, drawn around
// the entrance in the middle of a view of Width by Height pixels, keep the margin to every edge;
// 1 without a view size or a map area. Fields of the floors above the entrance's are drawn one
// field up and left per floor, as the map draws them.
float previewScaleFitting(const norva::worldmap::TWorldMapCuboid& Cuboid, const TStaticHouse& House, int Width,
                          int Height)
{
    if (!Cuboid.isValid() || Width <= 2 * PreviewMargin || Height <= 2 * PreviewMargin)
    {
        return 1.0F;
    }
    const auto& First = Cuboid.getHighestTopLeftCoordinate();
    const auto& End = Cuboid.getLowestBottomRightCoordinate();
    const int EntranceFloor = House.Entrance.getZ();
    // The drawn box in fields, relative to the entrance field's corner that the view centres.
    int Left = 0;
    int Top = 0;
    int Right = 1;
    int Bottom = 1;
    for (int Floor = First.getZ(); Floor < End.getZ(); ++Floor)
    {
        const int Shift = Floor - EntranceFloor;
        Left = std::min(Left, First.getX() + Shift - House.Entrance.getX());
        Top = std::min(Top, First.getY() + Shift - House.Entrance.getY());
        Right = std::max(Right, End.getX() + Shift - House.Entrance.getX());
        Bottom = std::max(Bottom, End.getY() + Shift - House.Entrance.getY());
    }
    const double HalfWidth = 32.0 * std::max(-Left, Right);
    const double HalfHeight = 32.0 * std::max(-Top, Bottom);
    float Scale = 1.0F;
    while (Scale > SmallestPreviewScale && (HalfWidth * Scale > Width / 2.0 - PreviewMargin ||
                                            HalfHeight * Scale > Height / 2.0 - PreviewMargin))
    {
        Scale /= 2.0F;
    }
    return Scale;
}

} // namespace

THousesInfoDialogController::THousesInfoDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : ICyclopediaDialogTab(nullptr)
    , m_ResultDialog(pQmlEngine, pParentItem, nullptr)
    , m_ConfirmationDialog(pQmlEngine, pParentItem, nullptr)
{
    for (norva::contracts::TMessageDialogController* pDialog : {&m_ResultDialog, &m_ConfirmationDialog})
    {
        pDialog->setCloseOnButtonClick(true);
        pDialog->setUseStyledText(true);
    }
    connect(&m_ConfirmationDialog, &norva::contracts::TMessageDialogController::acceptClicked, this,
            &THousesInfoDialogController::onHouseActionConfirmed);
    connect(&m_ConfirmationDialog, &norva::contracts::TMessageDialogController::discardClicked, this,
            &THousesInfoDialogController::resetHouseActionData);

    connect(&m_Proxy, &THousesSortProxyModel::townFilterChanged, this, &THousesInfoDialogController::townFilterChanged);
    connect(&m_Proxy, &THousesSortProxyModel::stateFilterChanged, this,
            &THousesInfoDialogController::stateFilterChanged);
    connect(&m_Proxy, &THousesSortProxyModel::houseTypeFilterChanged, this,
            &THousesInfoDialogController::houseTypeFilterChanged);
    connect(&m_Proxy, &THousesSortProxyModel::sortOrderChanged, this, &THousesInfoDialogController::sortOrderChanged);
    for (auto Signal : {&THousesSortProxyModel::townFilterChanged, &THousesSortProxyModel::stateFilterChanged,
                        &THousesSortProxyModel::houseTypeFilterChanged, &THousesSortProxyModel::sortOrderChanged})
    {
        connect(&m_Proxy, Signal, this, &THousesInfoDialogController::currentHouseIdChanged);
    }

    // A child by name, so that what waits for the coalesced request can tell when it went out.
    m_RequestTimer.setParent(this);
    m_RequestTimer.setObjectName(QStringLiteral("townRequestTimer"));
    m_RequestTimer.setSingleShot(true);
    m_RequestTimer.setInterval(5);
    connect(&m_RequestTimer, &QTimer::timeout, this,
            &THousesInfoDialogController::onRequestDynamicDataForTownTimerTimeout);

    m_StateOptions << new THousStateFilterOption(qtTrId("houses_filter_all_states"), EnumsQml::HouseStateAllStates)
                   << new THousStateFilterOption(qtTrId("houses_filter_auctioned"), EnumsQml::HouseStateAuctioned)
                   << new THousStateFilterOption(qtTrId("houses_filter_rented"), EnumsQml::HouseStateRented);
    m_SortOptions << new THousSortOption(qtTrId("houses_sort_by_name"), EnumsQml::HouseSortByName)
                  << new THousSortOption(qtTrId("houses_sort_by_size"), EnumsQml::HouseSortBySize)
                  << new THousSortOption(qtTrId("houses_sort_by_rent"), EnumsQml::HouseSortByRent)
                  << new THousSortOption(qtTrId("houses_sort_by_bid"), EnumsQml::HouseSortByBid)
                  << new THousSortOption(qtTrId("houses_sort_by_auction_end"), EnumsQml::HouseSortByAuctionEnd);
    m_Towns << qtTrId("houses_my_houses_town_name");
}

THousesInfoDialogController::~THousesInfoDialogController()
{
    m_SessionConnections.disconnectAll();
    m_ViewportConnections.disconnectAll();
    m_ItemConnections.disconnectAll();
    const QList<QObject*> Options = m_StateOptions + m_SortOptions;
    m_StateOptions.clear();
    m_SortOptions.clear();
    emit staticDataChanged();
    qDeleteAll(Options);
}

void THousesInfoDialogController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pHousesStorage.reset();
    m_pProtocolHandler.reset();
    m_pVolumeStorage.reset();
    m_pAmbientLightStorage.reset();
    m_Towns.clear();
    // A confirmation asked in the old session must not be sent through the new one.
    dropPendingConfirmation();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);

    if (m_pGameSession)
    {
        m_pHousesStorage = m_SessionParts.get<THousesStorage>();
        m_pProtocolHandler = m_SessionParts.get<TCyclopediaProtocolMessageHandler>();
        if (m_pHousesStorage)
        {
            m_Towns = m_pHousesStorage->getTowns();
        }

        m_pAmbientLightStorage = m_pGameSession->getAmbientLightStorage();
        if (m_pAmbientLightStorage)
        {
            m_SessionConnections.add(connect(m_pAmbientLightStorage.get(),
                                             &norva::worldmap::TAmbientLightStorage::normalizedNorvaTimeOfDayWasChanged,
                                             this, &THousesInfoDialogController::updateTimeDisplay));
            m_SessionConnections.add(connect(m_pAmbientLightStorage.get(),
                                             &norva::worldmap::TAmbientLightStorage::interpolatedNorvaTimeOfDayChanged,
                                             this, &THousesInfoDialogController::updateTimeDisplay));
            updateTimeDisplay();
        }

        if (m_pHousesStorage)
        {
            m_SessionConnections.add(connect(m_pHousesStorage.get(), &THousesStorage::houseInformationChanged, this,
                                             &THousesInfoDialogController::onHouseInformationChanged));
            m_SessionConnections.add(connect(m_pHousesStorage.get(), &THousesStorage::characterHousesInfoChanged, this,
                                             &THousesInfoDialogController::onCharacterHousesInfoChanged));
            m_SessionConnections.add(connect(m_pHousesStorage.get(), &THousesStorage::housesLimitsChanged, this,
                                             &THousesInfoDialogController::onHousesLimitsChanged));
            m_SessionConnections.add(connect(m_pHousesStorage.get(), &THousesStorage::rentAdjusmentPercentChanaged,
                                             this, &THousesInfoDialogController::onRentAdjustmentPercentChanged));
        }
        if (m_pProtocolHandler)
        {
            m_SessionConnections.add(connect(m_pProtocolHandler.get(),
                                             &TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog, this,
                                             &THousesInfoDialogController::onRequestHouseActionResultDialog));
        }

        // The preview is drawn with default options, whatever the player chose for the game view.
        if (m_pGameSession->getAppearancesManager() && m_pGameSession->getAppearanceInstanceFactory())
        {
            m_pVolumeStorage = std::make_shared<norva::game::TGameWorldVolumeStorage>(
                m_pGameSession->getAppearancesManager(), m_pGameSession->getAppearanceInstanceFactory(),
                std::make_shared<norva::config::TClientOptions>(), m_pGameSession->getClockService());
            if (m_pWorldMapQuickItem)
            {
                m_pWorldMapQuickItem->setRenderSources(m_pVolumeStorage->getRenderProvider(),
                                                       m_pVolumeStorage->getCameraViewport());
            }
        }
        emit currentHouseIdChanged();
    }

    m_Towns.sort(Qt::CaseInsensitive);
    m_Towns.prepend(qtTrId("houses_my_houses_town_name"));
    emit staticDataChanged();

    onHouseInformationChanged();
    onCharacterHousesInfoChanged();
    onHousesLimitsChanged();
    onRentAdjustmentPercentChanged();
}

int THousesInfoDialogController::getTownFilterCurrentIndex() const
{
    return std::max(0, int(m_Towns.indexOf(m_Proxy.getTownFilter())));
}

int THousesInfoDialogController::getStateFilterCurrentIndex() const
{
    for (int Index = 0; Index < m_StateOptions.size(); ++Index)
    {
        if (int(static_cast<THousStateFilterOption*>(m_StateOptions[Index])->getState()) == m_Proxy.getStateFilter())
        {
            return Index;
        }
    }
    return 0;
}

EnumsQml::EHouseType THousesInfoDialogController::getHouseType() const
{
    return EnumsQml::EHouseType(m_Proxy.getHouseTypeFilter());
}

int THousesInfoDialogController::getSortOrderCurrentIndex() const
{
    for (int Index = 0; Index < m_SortOptions.size(); ++Index)
    {
        if (int(static_cast<THousSortOption*>(m_SortOptions[Index])->getSortOrder()) == m_Proxy.getSortOrder())
        {
            return Index;
        }
    }
    return 0;
}

uint THousesInfoDialogController::getCurrentHouseId() const
{
    return m_Proxy.rowCount() == 0 ? 0 : m_CurrentHouseId;
}

QDateTime THousesInfoDialogController::getLastServerSave() const
{
    return ::shared::lastDailyResetTime();
}

QDateTime THousesInfoDialogController::getIn30DaysServerSave() const
{
    return getLastServerSave().addDays(30);
}

void THousesInfoDialogController::showDialogTab() {}

void THousesInfoDialogController::hideDialogTab()
{
    m_Proxy.resetTownTypeAndSort();
    m_Proxy.refilterAndResort();
    if (m_pHousesStorage)
    {
        m_pHousesStorage->resetHouseStates();
    }
    m_CurrentHouseId = 0;
    emit currentHouseIdChanged();
}

void THousesInfoDialogController::dropPendingConfirmation()
{
    m_ConfirmationDialog.close();
    resetHouseActionData();
}

void THousesInfoDialogController::onHouseInformationChanged()
{
    m_Proxy.getModel().setValues(m_pHousesStorage ? m_pHousesStorage->getHouses() : THousesStorage::THouses());
    m_Proxy.refilterAndResort();
    emit currentHouseIdChanged();
}

void THousesInfoDialogController::onCharacterHousesInfoChanged()
{
    m_Proxy.getModel().setCharacterHousesInfo(m_pHousesStorage ? m_pHousesStorage->getCharacterHousesInfo()
                                                               : TCharacterHousesInfo());
}

void THousesInfoDialogController::onHousesLimitsChanged()
{
    m_Proxy.getModel().setHousesLimits(m_pHousesStorage ? m_pHousesStorage->getHousesLimits() : THousesLimits());
}

void THousesInfoDialogController::onRentAdjustmentPercentChanged()
{
    m_Proxy.getModel().setRentAdjustmentPercent(m_pHousesStorage ? m_pHousesStorage->getRentAdjustmentPercent() : 1.0);
}

void THousesInfoDialogController::requestDynamicDataForTown()
{
    m_RequestTimer.start();
}

void THousesInfoDialogController::setTownFilter(QString Town)
{
    m_RequestTimer.start();
    m_Proxy.setTownFilter(Town);
}

void THousesInfoDialogController::selectAdjacentTown(int Step)
{
    if (Step == 0 || m_Towns.isEmpty())
    {
        return;
    }
    // Past either end of the box the walk goes on at its other end, so every key press shows a town.
    const int Count = int(m_Towns.size());
    const int Next = ((getTownFilterCurrentIndex() + Step) % Count + Count) % Count;
    if (m_Towns.at(Next) != m_Proxy.getTownFilter())
    {
        setTownFilter(m_Towns.at(Next));
    }
}

void THousesInfoDialogController::setStateFilter(int State)
{
    m_Proxy.setStateFilter(State);
}

void THousesInfoDialogController::setHouseTypeFilter(int HouseType)
{
    m_Proxy.setHouseTypeFilter(HouseType);
}

void THousesInfoDialogController::setSortOrder(int SortOrder)
{
    m_Proxy.setSortOrder(SortOrder);
}

void THousesInfoDialogController::refresh()
{
    if (m_pHousesStorage)
    {
        m_pHousesStorage->resetHouseStates();
    }
    m_RequestTimer.start();
}

void THousesInfoDialogController::onRequestDynamicDataForTownTimerTimeout()
{
    if (m_pProtocolHandler)
    {
        m_pProtocolHandler->requestHousesOfTown(QString(m_Proxy.getTownFilter()));
    }
}

void THousesInfoDialogController::updateTimeDisplay()
{
    if (m_pAmbientLightStorage)
    {
        m_TimeOfDayNormalized = double(m_pAmbientLightStorage->getInterpolatedTimeOfDay());
        emit timeOfDayChanged();
    }
}

void THousesInfoDialogController::setDisableQmlSelect(bool Disable)
{
    if (Disable != m_DisableQmlSelect)
    {
        m_DisableQmlSelect = Disable;
        emit disableQmlSelectChanged();
    }
}

void THousesInfoDialogController::selectHouse(uint HouseId)
{
    if (HouseId == m_CurrentHouseId)
    {
        return;
    }
    m_CurrentHouseId = HouseId;
    const TStaticHouse House = findStaticHouseData(HouseId);
    const TStaticMapArea Area = findStaticMapArea(HouseId);
    norva::protobuf::protocol::MapFields Fields;
    if (!Area.PackedFieldData.isEmpty() &&
        !Fields.ParsePartialFromArray(Area.PackedFieldData.constData(), Area.PackedFieldData.size()))
    {
        qWarning().noquote() << "The map fields of house" << HouseId << "could not be read";
        Fields.Clear();
    }
    const norva::worldmap::TWorldMapCuboid Cuboid(
        norva::worldmap::TWorldMapCoordinate(Area.FirstCorner.getX(), Area.FirstCorner.getY(), Area.FirstCorner.getZ()),
        norva::worldmap::TWorldMapExtent(Area.Extent.getX(), Area.Extent.getY(), Area.Extent.getZ()));
    if (Cuboid.isValid())
    {
        m_MinimumHouseLayer = Cuboid.getHighestTopLeftCoordinate().getZ();
        m_MaximumHouseLayer = Cuboid.getLowestBottomRightCoordinate().getZ() - 1;
    }
    else
    {
        m_MinimumHouseLayer = 0;
        m_MaximumHouseLayer = 0;
    }
    emit restrictingLayersChanged();
    if (m_pCameraViewport)
    {
        norva::renderer::TWorldMapCameraViewport& Viewport = m_pCameraViewport->getViewport();
        Viewport.setCenter(entranceInSubfields(House));
        // The whole plan shows inside its frame rather than touching or passing it.
        setPreviewScale(previewScaleFitting(Cuboid, House, Viewport.getWidth(), Viewport.getHeight()));
    }
    if (m_pVolumeStorage)
    {
        try
        {
            // A house without field data shows an empty preview.
            m_pVolumeStorage->loadArea(Area.PackedFieldData.isEmpty() ? norva::worldmap::TWorldMapCuboid() : Cuboid,
                                       Fields);
        }
        catch (const std::exception& Error)
        {
            // Damaged static data leaves the preview empty rather than ending the client.
            qWarning().noquote() << "The preview of house" << HouseId << "could not be built:" << Error.what();
            m_pVolumeStorage->loadArea(norva::worldmap::TWorldMapCuboid(), norva::protobuf::protocol::MapFields());
        }
        m_pVolumeStorage->updateStoredVolume();
    }
    emit currentHouseIdChanged();
}

void THousesInfoDialogController::centerHouse()
{
    const uint32_t Previous = m_CurrentHouseId;
    m_CurrentHouseId = 0;
    if (Previous != 0)
    {
        selectHouse(Previous);
    }
}

int THousesInfoDialogController::getHouseLayer() const
{
    return m_pCameraViewport ? m_pCameraViewport->getViewport().getCenter().getZ() : 0;
}

void THousesInfoDialogController::moveHouseLayer(int Steps)
{
    // A house of one floor, or without a map area, has no other floor to show.
    if (!m_pCameraViewport || m_MaximumHouseLayer <= m_MinimumHouseLayer)
    {
        return;
    }
    const int Layer = std::clamp(getHouseLayer() + Steps, m_MinimumHouseLayer, m_MaximumHouseLayer);
    if (Layer != getHouseLayer())
    {
        m_pCameraViewport->translateToLayer(Layer);
    }
}

void THousesInfoDialogController::selectAdjacentHouse(int Step)
{
    const int Rows = m_Proxy.rowCount();
    if (Step == 0 || Rows == 0 || m_DisableQmlSelect)
    {
        return;
    }
    int Current = -1;
    for (int Row = 0; Row < Rows && Current < 0; ++Row)
    {
        if (m_Proxy.index(Row, 0).data(THousesModel::HouseIdRole).toUInt() == m_CurrentHouseId)
        {
            Current = Row;
        }
    }
    const int Next = Current < 0 ? (Step > 0 ? 0 : Rows - 1) : std::clamp(Current + Step, 0, Rows - 1);
    selectHouse(m_Proxy.index(Next, 0).data(THousesModel::HouseIdRole).toUInt());
}

void THousesInfoDialogController::showOnCyclopediaMap()
{
    if (!m_pHousesStorage)
    {
        return;
    }
    const ::shared::TCoordinate Entrance = m_pHousesStorage->getHouse(m_CurrentHouseId).staticData.Entrance;
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenCyclopedia>(
        4, 0, norva::worldmap::TWorldMapCoordinate(Entrance.getX(), Entrance.getY(), Entrance.getZ()), 0.5F));
}

void THousesInfoDialogController::makeHouseVisible(THouseID HouseID)
{
    if (HouseID == 0 || !m_pHousesStorage)
    {
        return;
    }
    const THouseInformation& House = m_pHousesStorage->getHouse(HouseID);
    THousesInfoCyclopediaContext Context;
    Context.townFilter = House.staticData.Town;
    Context.stateFilter = HouseStateAllStates;
    Context.houseTypeFilter = House.staticData.GuildHall ? 1 : 0;
    Context.sortOrder = 0;
    Context.currentHouseId = HouseID;
    Context.cameraCenter = entranceInSubfields(House.staticData);
    Context.cameraScale = 0.5F;
    restoreContext(Context);
}

void THousesInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const THousesInfoCyclopediaContext& Context =
        getCyclopediaContextOfKind<THousesInfoCyclopediaContext>(CyclopediaContext);
    setDisableQmlSelect(true);
    setTownFilter(Context.townFilter);
    m_Proxy.setStateFilter(Context.stateFilter);
    m_Proxy.setHouseTypeFilter(Context.houseTypeFilter);
    m_Proxy.setSortOrder(Context.sortOrder);
    selectHouse(Context.currentHouseId);
    if (m_pCameraViewport)
    {
        m_pCameraViewport->getViewport().setCenter(Context.cameraCenter);
        setPreviewScale(Context.cameraScale);
    }
    setDisableQmlSelect(false);
}

void THousesInfoDialogController::setPreviewScale(float ScaleFactor)
{
    norva::renderer::TWorldMapCameraViewport& Viewport = m_pCameraViewport->getViewport();
    if (Viewport.getScaleFactor() != ScaleFactor)
    {
        Viewport.setScaleFactor(ScaleFactor);
        Viewport.updateMatrix();
        emit Viewport.viewportChanged();
    }
}

TCyclopediaDialogContext THousesInfoDialogController::captureContext() const
{
    THousesInfoCyclopediaContext Context;
    Context.townFilter = m_Proxy.getTownFilter();
    Context.stateFilter = m_Proxy.getStateFilter();
    Context.houseTypeFilter = m_Proxy.getHouseTypeFilter();
    Context.sortOrder = m_Proxy.getSortOrder();
    Context.currentHouseId = m_CurrentHouseId;
    norva::renderer::TWorldMapCameraViewport View;
    if (m_pCameraViewport)
    {
        View.setCenter(m_pCameraViewport->getViewport().getCenter());
        View.setScaleFactor(m_pCameraViewport->getViewport().getScaleFactor());
    }
    Context.cameraCenter = View.getCenter();
    Context.cameraScale = View.getScaleFactor();
    return Context;
}

void THousesInfoDialogController::setHouseWorldMapQuickItem(norva::worldmap::TWorldMapQuickItem* pWorldMapQuickItem)
{
    m_pWorldMapQuickItem = pWorldMapQuickItem;
    m_ItemConnections.disconnectAll();
    if (m_pWorldMapQuickItem && m_pVolumeStorage)
    {
        m_pVolumeStorage->updateStoredVolume();
        m_pWorldMapQuickItem->setRenderSources(m_pVolumeStorage->getRenderProvider(),
                                               m_pVolumeStorage->getCameraViewport());
    }
    if (m_pWorldMapQuickItem)
    {
        m_ItemConnections.add(connect(m_pWorldMapQuickItem, &QObject::destroyed, this,
                                      [this]
                                      {
                                          m_ItemConnections.disconnectAll();
                                          m_pWorldMapQuickItem = nullptr;
                                      }));
    }
}

void THousesInfoDialogController::setHouseCameraViewport(
    norva::qmlcomponents::TWorldMapCameraViewportQmlType* pCameraViewport)
{
    m_pCameraViewport = pCameraViewport;
    m_ViewportConnections.disconnectAll();
    if (m_pCameraViewport)
    {
        m_ViewportConnections.add(connect(&m_pCameraViewport->getViewport(),
                                          &norva::renderer::TWorldMapCameraViewport::viewportChanged, this,
                                          &THousesInfoDialogController::onHouseViewportChanged));
        m_ViewportConnections.add(connect(&m_pCameraViewport->getViewport(),
                                          &norva::renderer::TWorldMapCameraViewport::viewportChanged, this,
                                          &THousesInfoDialogController::houseLayerChanged));
        m_ViewportConnections.add(connect(m_pCameraViewport, &QObject::destroyed, this,
                                          [this]
                                          {
                                              m_ViewportConnections.disconnectAll();
                                              m_pCameraViewport = nullptr;
                                              emit houseLayerChanged();
                                          }));
    }
    emit houseLayerChanged();
}

void THousesInfoDialogController::onHouseViewportChanged()
{
    if (!m_pWorldMapQuickItem || !m_pVolumeStorage || !m_pCameraViewport)
    {
        return;
    }
    const norva::renderer::TWorldMapCameraViewport& QmlViewport = m_pCameraViewport->getViewport();
    const std::shared_ptr<norva::renderer::TWorldMapCameraViewport> pViewport = m_pVolumeStorage->getCameraViewport();
    const bool HasSize = QmlViewport.getWidth() >= 1 && QmlViewport.getHeight() >= 1;
    pViewport->setSize(HasSize ? QmlViewport.getWidth() : 0, HasSize ? QmlViewport.getHeight() : 0);
    if (pViewport->getScaleFactor() != QmlViewport.getScaleFactor())
    {
        pViewport->setScaleFactor(QmlViewport.getScaleFactor());
        pViewport->updateMatrix();
        emit pViewport->viewportChanged();
    }
    if (QmlViewport.getCenter().getZ() < 8)
    {
        pViewport->setLayerRange(0, 7);
    }
    else
    {
        pViewport->setLayerRange(8, 15);
    }
    pViewport->setCenter(pViewport->getCenter());
    emit pViewport->viewportChanged();
    pViewport->setCenter(QmlViewport.getCenter());
    m_pWorldMapQuickItem->setRenderScaleFactor(QmlViewport.getScaleFactor());
    m_pVolumeStorage->updateStoredVolume();
    m_pWorldMapQuickItem->update();
}

QString THousesInfoDialogController::formatRentText(uint Rent)
{
    if (Rent > 999999)
    {
        return formatNumberWithThousandSeparators(Rent / 1000000) + QStringLiteral(" kk");
    }
    if (Rent > 9999)
    {
        return formatNumberWithThousandSeparators(Rent / 1000) + QStringLiteral(" k");
    }
    return formatNumberWithThousandSeparators(Rent);
}

const THouseInformation* THousesInfoDialogController::beginConfirmation(EHouseAction Action)
{
    m_PendingAction = Action;
    m_PendingHouseId = m_CurrentHouseId;
    if (!m_pHousesStorage)
    {
        return nullptr;
    }
    return &m_pHousesStorage->getHouse(m_PendingHouseId);
}

void THousesInfoDialogController::showConfirmation(const QString& Message)
{
    m_ConfirmationDialog.showDialog(qtTrId("houses_action_confirm_caption"), Message,
                                    norva::contracts::createYesNoButtons());
}

void THousesInfoDialogController::onActionBidClicked(qulonglong Limit)
{
    const THouseInformation* pHouse = beginConfirmation(HouseActionBid);
    m_PendingAmount = Limit;
    if (!pHouse)
    {
        return;
    }
    const uint Rent = THousesModel::adjustedRent(*pHouse, m_pHousesStorage->getRentAdjustmentPercent());
    showConfirmation(qtTrId("houses_action_confirm_bid_message")
                         .arg(pHouse->staticData.Name.toHtmlEscaped(),
                              formatNumberWithThousandSeparators(quint64(Limit)), formatRentText(Rent)));
}

void THousesInfoDialogController::onActionMoveOutClicked(QDate Date)
{
    const THouseInformation* pHouse = beginConfirmation(HouseActionMoveOut);
    m_PendingTimestamp = serverSaveOfDate(Date);
    if (!pHouse)
    {
        return;
    }
    showConfirmation(qtTrId("houses_action_confirm_move_out_message")
                         .arg(pHouse->staticData.Name.toHtmlEscaped(), formatHouseDate(m_PendingTimestamp)));
}

void THousesInfoDialogController::onActionTransferClicked(QDate Date, QString NewOwner, qulonglong Price)
{
    const THouseInformation* pHouse = beginConfirmation(HouseActionTransfer);
    m_PendingTimestamp = serverSaveOfDate(Date);
    m_PendingNewOwner = NewOwner;
    m_PendingAmount = Price;
    if (!pHouse)
    {
        return;
    }
    showConfirmation(qtTrId("houses_action_confirm_transfer_message")
                         .arg(pHouse->staticData.Name.toHtmlEscaped(), NewOwner.toHtmlEscaped(),
                              formatHouseDate(m_PendingTimestamp), formatNumberWithThousandSeparators(quint64(Price))));
}

void THousesInfoDialogController::onActionCancelMoveOutClicked()
{
    const THouseInformation* pHouse = beginConfirmation(HouseActionCancelMoveOut);
    if (!pHouse)
    {
        return;
    }
    showConfirmation(qtTrId("houses_action_confirm_cancel_move_out_message")
                         .arg(pHouse->staticData.Name.toHtmlEscaped(),
                              formatHouseDate(pHouse->getMoveOutInformation().moveOutTimestamp)));
}

void THousesInfoDialogController::onActionCancelTransferClicked()
{
    const THouseInformation* pHouse = beginConfirmation(HouseActionCancelTransfer);
    if (!pHouse)
    {
        return;
    }
    const THouseTransferInformation Transfer = pHouse->getTransferInformation();
    showConfirmation(qtTrId("houses_action_confirm_cancel_transfer_message")
                         .arg(pHouse->staticData.Name.toHtmlEscaped(), formatHouseDate(Transfer.transferTimestamp),
                              Transfer.newOwnerName.toHtmlEscaped()));
}

void THousesInfoDialogController::onActionAcceptTransferClicked()
{
    const THouseInformation* pHouse = beginConfirmation(HouseActionAcceptTransfer);
    if (!pHouse)
    {
        return;
    }
    const THouseTransferInformation Transfer = pHouse->getTransferInformation();
    showConfirmation(
        qtTrId("houses_action_confirm_accept_transfer_message")
            .arg(pHouse->staticData.Name.toHtmlEscaped(), pHouse->getRentInformation().renterName.toHtmlEscaped(),
                 formatHouseDate(Transfer.transferTimestamp),
                 formatNumberWithThousandSeparators(quint64(std::max<int64_t>(0, Transfer.transferPrice)))));
}

void THousesInfoDialogController::onActionRejectTransferClicked()
{
    const THouseInformation* pHouse = beginConfirmation(HouseActionRejectTransfer);
    if (!pHouse)
    {
        return;
    }
    showConfirmation(
        qtTrId("houses_action_confirm_reject_transfer_message")
            .arg(pHouse->staticData.Name.toHtmlEscaped(), pHouse->getRentInformation().renterName.toHtmlEscaped()));
}

void THousesInfoDialogController::onHouseActionConfirmed()
{
    if (m_pProtocolHandler)
    {
        switch (m_PendingAction)
        {
        case HouseActionBid:
            m_pProtocolHandler->bidOnHouse(m_PendingHouseId, m_PendingAmount);
            break;
        case HouseActionMoveOut:
            m_pProtocolHandler->moveOutOfHouse(m_PendingHouseId, m_PendingTimestamp);
            break;
        case HouseActionTransfer:
            m_pProtocolHandler->transferHouse(m_PendingHouseId, m_PendingTimestamp, m_PendingNewOwner, m_PendingAmount);
            break;
        case HouseActionCancelMoveOut:
            m_pProtocolHandler->cancelMoveOut(m_PendingHouseId);
            break;
        case HouseActionCancelTransfer:
            m_pProtocolHandler->cancelHouseTransfer(m_PendingHouseId);
            break;
        case HouseActionAcceptTransfer:
            m_pProtocolHandler->acceptHouseTransfer(m_PendingHouseId);
            break;
        case HouseActionRejectTransfer:
            m_pProtocolHandler->rejectHouseTransfer(m_PendingHouseId);
            break;
        default:
            break;
        }
    }
    resetHouseActionData();
    emit houseActionConfirmed();
}

void THousesInfoDialogController::resetHouseActionData()
{
    m_PendingAction = HouseActionNone;
    m_PendingHouseId = 0;
    m_PendingAmount = 0;
    m_PendingTimestamp = 0;
    m_PendingNewOwner.clear();
}

void THousesInfoDialogController::onRequestHouseActionResultDialog(THouseID HouseID, EHouseAction Action,
                                                                   THouseActionErrorCode ErrorCode,
                                                                   bool HasBeenOutbidden)
{
    if (!m_pHousesStorage)
    {
        return;
    }
    QString Message;
    if (ErrorCode == 0)
    {
        switch (Action)
        {
        case HouseActionBid:
            Message = HasBeenOutbidden ? qtTrId("houses_actions_bid_success_outbidden")
                                       : qtTrId("houses_actions_bid_success");
            break;
        case HouseActionMoveOut:
            Message = qtTrId("houses_actions_move_out_success");
            break;
        case HouseActionTransfer:
            Message = qtTrId("houses_actions_transfer_success");
            break;
        case HouseActionCancelMoveOut:
            Message = qtTrId("houses_actions_cancel_move_out_success");
            break;
        case HouseActionCancelTransfer:
            Message = qtTrId("houses_actions_cancel_transfer_success");
            break;
        case HouseActionAcceptTransfer:
            Message = qtTrId("houses_actions_accept_transfer_success");
            break;
        case HouseActionRejectTransfer:
            Message = qtTrId("houses_actions_reject_transfer_success");
            break;
        default:
            break;
        }
    }
    else
    {
        QString Heading;
        QString Detail;
        switch (Action)
        {
        case HouseActionBid:
            Heading = qtTrId("houses_actions_bid_failed");
            Detail = houseBidErrorText(ErrorCode, m_pHousesStorage->getCharacterHousesInfo(),
                                       m_pHousesStorage->getHousesLimits(),
                                       m_pHousesStorage->getHouse(HouseID).staticData.GuildHall);
            break;
        case HouseActionMoveOut:
            Heading = qtTrId("houses_actions_move_out_failed");
            Detail = ownHouseErrorText(ErrorCode);
            break;
        case HouseActionTransfer:
            Heading = qtTrId("houses_actions_transfer_failed");
            Detail = ownHouseErrorText(ErrorCode);
            break;
        case HouseActionCancelMoveOut:
            Heading = qtTrId("houses_actions_cancel_move_out_failed");
            Detail = ownHouseErrorText(ErrorCode);
            break;
        case HouseActionCancelTransfer:
            Heading = qtTrId("houses_actions_cancel_transfer_failed");
            Detail = ownHouseErrorText(ErrorCode);
            break;
        case HouseActionAcceptTransfer:
            Heading = qtTrId("houses_actions_accept_transfer_failed");
            Detail = incomingTransferErrorText(ErrorCode);
            break;
        case HouseActionRejectTransfer:
            Heading = qtTrId("houses_actions_reject_transfer_failed");
            Detail = incomingTransferErrorText(ErrorCode);
            break;
        default:
            Detail = qtTrId("error_code_internal");
            break;
        }
        Message = Heading + QStringLiteral("<br>") + Detail;
    }
    m_ResultDialog.showDialog(qtTrId("houses_actions_result_caption"), Message, norva::contracts::createOkButtons());
}

} // namespace norva::cyclopedia

#include "moc_housesinfodialogcontroller.cpp"
