#include "container/ui/containercontroller.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "appearances/objectappearanceinstance.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "config/sharedconstants.h"
#include "config/sidebaroptions.h"
#include "config/widgetoptions.h"
#include "container/containerstorage.h"
#include "container/gameactions/containergameactionprovider.h"
#include "container/protocol/containerprotocolmessagehandler.h"
#include "container/render/containerrenderprovider.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "contracts/listmodels/appearanceinstancelistmodel.h"
#include "contracts/window/idraganddrop.h"
#include "contracts/window/imousecursor.h"
#include "cyclopedia/itempricestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/mouseinputtogameactionmapper.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QUrl>

namespace norva::container
{

namespace ActionType = norva::input::GameActionType;
using TInfoQmlType = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

std::shared_ptr<norva::input::TGameActionMoveObject>
findMoveObjectAction(const std::vector<std::shared_ptr<norva::input::IGameAction>>& Actions, std::int32_t TypeID)
{
    for (const auto& pAction : Actions)
    {
        auto pMove = std::dynamic_pointer_cast<norva::input::TGameActionMoveObject>(pAction);
        if (pMove && pMove->getType() == TypeID)
        {
            return pMove;
        }
    }
    return nullptr;
}

TContainerController::TContainerController(norva::container::TContainerID ContainerID,
                                           std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper,
                                           std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                           QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : contracts::TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
    , m_ContainerID(ContainerID)
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pListModel(std::make_unique<contracts::TAppearanceInstanceListModel>(m_pClientOptions, 0, false))
{
    m_NotificationTimer.setSingleShot(true);
    m_NotificationTimer.setInterval(0);
    connect(&m_NotificationTimer, &QTimer::timeout, this, &TContainerController::containerPropertyChanged);

    QQuickItem* pItem = getWidgetItem();
    if (!pItem)
    {
        return;
    }
    pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    m_OwnConnections.add(connect(pItem, SIGNAL(slotClicked(int, int, int)), this, SLOT(onSlotClicked(int, int, int))));
    m_OwnConnections.add(connect(pItem, SIGNAL(slotEntered(int)), this, SLOT(onSlotEntered(int))));
    m_OwnConnections.add(connect(pItem, SIGNAL(slotExited(int)), this, SLOT(onSlotExited(int))));
    m_OwnConnections.add(connect(pItem, SIGNAL(nextPageClicked()), this, SLOT(onNextPageClicked())));
    m_OwnConnections.add(connect(pItem, SIGNAL(previousPageClicked()), this, SLOT(onPreviousPageClicked())));
    m_OwnConnections.add(
        connect(pItem, SIGNAL(slotStartDrag(int, QObject*)), this, SLOT(onSlotStartDrag(int, QObject*))));
    m_OwnConnections.add(connect(pItem, SIGNAL(slotDragDropped(int)), this, SLOT(onSlotDragDropped(int))));
    m_OwnConnections.add(connect(pItem, SIGNAL(slotTargetSelected(int)), this, SLOT(onSlotTargetSelected(int))));
    m_OwnConnections.add(connect(pItem, SIGNAL(searchButtonClicked()), this, SLOT(onSearchButtonClicked())));
    QMetaObject::invokeMethod(pItem, "resetScrollView");
}

TContainerController::~TContainerController()
{
    if (m_HoveredSlot >= 0)
    {
        leaveHoveredSlot();
    }
    m_OwnConnections.disconnectAll();
    m_SessionConnections.disconnectAll();
}

void TContainerController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    setGameSession(pGameSession);
}

void TContainerController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pListModel->resetStorages();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
    {
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
    }
    if (m_pSidebarOptions)
    {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &norva::config::TSidebarOptions::optionsForAllContainersChanged, this,
                                         &TContainerController::onWidgetOptionsChanged));
    }
    m_pListModel->setStorages(m_pGameSession->getItemPriceStorage(), nullptr);
    onWidgetOptionsChanged();
}

template <typename T>
void TContainerController::updateField(T& Field, const T& Value)
{
    if (!(Field == Value))
    {
        Field = Value;
        m_NotificationTimer.start();
    }
}

void TContainerController::updateFromRenderInformation(const norva::container::TContainerRenderInfo& Information)
{
    updateField(m_IndexOfFirstVisibleObject, Information.indexOfFirstVisibleObject);
    updateField(m_TutorialMarkerIDs, Information.tutorialMarkerIds);
    updateField(m_Caption, Information.caption);
    updateField(m_NumberOfPages, uint(Information.numberOfPages));
    updateField(m_CurrentPage, uint(Information.currentPage));
    updateField(m_NumberOfContainerSlots, uint(Information.numberOfContainerSlots));
    updateField(m_NumberOfFilledContainerSlots, uint(Information.numberOfFilledContainerSlots));
    updateField(m_LevelUpButtonVisible, Information.levelUpButtonVisible);
    updateField(m_SearchButtonVisible, Information.searchButtonVisible);
    if (m_IsUpdatable != Information.isUpdatable && m_HoveredSlot >= 0)
    {
        // The cursor region follows the flag: leave the old one before it changes.
        leaveHoveredSlot();
    }
    updateField(m_IsUpdatable, Information.isUpdatable);
    updateField(m_HasPossiblyMorePages, Information.hasPossiblyMorePages);
    if (m_pIcon != Information.containerObject)
    {
        m_pIcon = Information.containerObject;
        emit containerIconChanged();
    }

    m_pListModel->setMinimumRowCount(int(m_NumberOfContainerSlots));
    contracts::TAppearanceInstanceListModel::TInstances Instances;
    for (const auto& pObject : Information.objects)
    {
        Instances.push_back(std::dynamic_pointer_cast<norva::appearances::TObjectAppearanceInstance>(pObject));
    }
    m_pListModel->setInstances(Instances);

    if (Information.callerFlag)
    {
        if (QQuickItem* pItem = getWidgetItem())
        {
            QMetaObject::invokeMethod(pItem, "resetScrollView");
        }
    }
    updateHoveredSlotCursor();
}

std::vector<std::shared_ptr<norva::input::IGameAction>> TContainerController::slotActions(int Slot) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    return pProvider ? pProvider->getGameActionsForContainerSlot(m_ContainerID, Slot)
                     : std::vector<std::shared_ptr<norva::input::IGameAction>>{};
}

int TContainerController::cursorRegion() const
{
    return m_IsUpdatable ? norva::contracts::IMouseCursor::RegionContainer
                         : norva::contracts::IMouseCursor::RegionContainerNoDrop;
}

void TContainerController::updateHoveredSlotCursor()
{
    if (m_HoveredSlot < 0)
    {
        return;
    }
    const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance();
    if (!pCursor)
    {
        return;
    }
    int CursorType = norva::contracts::IMouseCursor::CursorDefault;
    if (m_pMouseMapper && m_pGameSession)
    {
        const auto Bound = m_pMouseMapper->getAvailableGameActionsForMouseInput(
            InputContextContainerSlot, Qt::LeftButton, QGuiApplication::queryKeyboardModifiers(),
            slotActions(m_HoveredSlot));
        if (!Bound.empty() && Bound.front())
        {
            CursorType = norva::contracts::IMouseCursor::getCursorTypeForGameAction(Bound.front());
        }
    }
    pCursor->setRegionCursor(cursorRegion(), CursorType);
}

void TContainerController::leaveHoveredSlot()
{
    m_HoveredSlot = -1;
    if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursor->onExitRegion(static_cast<norva::contracts::IMouseCursor::EMouseCursorRegion>(cursorRegion()));
    }
}

void TContainerController::onSlotEntered(int SlotIDRaw)
{
    m_HoveredSlot = SlotIDRaw;
    if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursor->onEnterRegion(static_cast<norva::contracts::IMouseCursor::EMouseCursorRegion>(cursorRegion()));
    }
    updateHoveredSlotCursor();
}

void TContainerController::onSlotExited(int SlotIDRaw)
{
    // The pointer may already have entered the next slot, whose enter came first.
    if (SlotIDRaw == m_HoveredSlot)
    {
        m_HoveredSlot = -1;
    }
    if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursor->onExitRegion(static_cast<norva::contracts::IMouseCursor::EMouseCursorRegion>(cursorRegion()));
    }
    updateHoveredSlotCursor();
}

void TContainerController::onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pMouseMapper)
    {
        return;
    }
    const auto Actions = slotActions(SlotIDRaw);
    const auto Bound = m_pMouseMapper->getAvailableGameActionsForMouseInput(
        InputContextContainerSlot, static_cast<Qt::MouseButton>(MouseButtonRaw),
        static_cast<Qt::KeyboardModifiers>(KeyboardModifiersRaw), Actions);
    if (Bound.empty() || !Bound.front())
    {
        return;
    }
    if (Bound.front()->getType() == ActionType::ContextMenu)
    {
        const auto Menu =
            norva::input::buildContextMenuGameActions(Actions, norva::config::ContainerObjectContextMenuActionTypes);
        const auto pMenu = contracts::IContextMenuController::getSharedInstance();
        if (!Menu.empty() && pMenu)
        {
            pMenu->showGameActions(Menu, InputContextContainerSlot, *m_pMouseMapper);
        }
        return;
    }
    emit publishGameAction(Bound.front());
}

void TContainerController::onSlotTargetSelected(int SlotIDRaw)
{
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pSelected = norva::input::findGameActionByType(slotActions(SlotIDRaw), ActionType::TargetSelected))
    {
        emit publishGameAction(pSelected);
    }
}

void TContainerController::onSlotStartDrag(int SlotIDRaw, QObject* pSource)
{
    if (!m_pGameSession || !getWidgetItem())
    {
        return;
    }
    const auto pMove = findMoveObjectAction(slotActions(SlotIDRaw), ActionType::MoveObject);
    norva::contracts::IDragAndDrop* pDragAndDrop =
        norva::contracts::IDragAndDrop::fromQmlContext(qmlContext(getWidgetItem()));
    if (pMove && pDragAndDrop)
    {
        pDragAndDrop->startDragAndDrop(pSource, pMove);
    }
}

void TContainerController::onSlotDragDropped(int SlotIDRaw)
{
    if (!getWidgetItem())
    {
        return;
    }
    norva::contracts::IDragAndDrop* pDragAndDrop =
        norva::contracts::IDragAndDrop::fromQmlContext(qmlContext(getWidgetItem()));
    const auto pMove = pDragAndDrop ? pDragAndDrop->takeDragSource() : nullptr;
    if (!pMove)
    {
        return;
    }
    const auto pStorage = m_pGameSession ? m_pGameSession->getContainerStorage() : nullptr;
    std::uint32_t Index = WholeContainerIndex;
    if (SlotIDRaw != -1)
    {
        Index = pStorage ? pStorage->getPositionInPage(m_ContainerID, std::uint32_t(SlotIDRaw)) : 0;
    }
    pMove->setDestination(
        std::make_shared<norva::input::TLocationContainerWithSlotGameActionContext>(m_ContainerID, int(Index)));
    const bool MoveAll = m_pClientOptions && m_pClientOptions->getBoolOption(
                                                 norva::config::EClientOption::dragAndDropDefaultActionIsMoveAll);
    emit publishGameAction(
        norva::contracts::prepareDroppedMoveAction(pMove, pDragAndDrop->getDropKeyboardModifiers(), MoveAll));
}

void TContainerController::onRequestClose()
{
    if (!m_pGameSession)
    {
        return;
    }
    removeThisContainersOptions();
    if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler())
    {
        pHandler->requestCloseContainer(m_ContainerID);
    }
    hideWidgetItem();
    emit widgetClosed();
}

void TContainerController::onCloseClicked()
{
    onRequestClose();
}

void TContainerController::onLevelUpClicked()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr)
    {
        pHandler->requestUpContainer(m_ContainerID);
    }
}

void TContainerController::onNextPageClicked()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr)
    {
        pHandler->requestNextPageForContainer(m_ContainerID);
    }
}

void TContainerController::onPreviousPageClicked()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr)
    {
        pHandler->requestPreviousPageForContainer(m_ContainerID);
    }
}

void TContainerController::onSearchButtonClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::RequestDepotSearch));
}

void TContainerController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const auto& Options = m_pSidebarOptions->getOptionsForAllContainers();
    const auto Found = Options.find(m_ContainerID);
    if (Found != Options.end() && !isContentSizeTimerActive())
    {
        setInitialContentHeightAndMaximized(Found->second.contentHeight, Found->second.contentMaximized);
    }
}

void TContainerController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    auto Options = m_pSidebarOptions->getOptionsForAllContainers();
    norva::config::TWidgetOptions& Entry = Options[m_ContainerID];
    Entry.contentHeight = getContentHeight();
    Entry.contentMaximized = isMaximized();
    m_pSidebarOptions->setOptionsForAllContainers(Options);
}

void TContainerController::removeThisContainersOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    auto Options = m_pSidebarOptions->getOptionsForAllContainers();
    if (Options.erase(m_ContainerID) != 0)
    {
        m_pSidebarOptions->setOptionsForAllContainers(Options);
    }
}

QVariant TContainerController::getAppearanceTypeListModel() const
{
    return QVariant::fromValue<QObject*>(m_pListModel.get());
}

uint TContainerController::getObjectID() const
{
    return m_pIcon ? m_pIcon->getAppearanceType().getId() : 0;
}

uint TContainerController::getObjectCount() const
{
    return uint(TInfoQmlType::getQmlCumulativeCount(m_pIcon));
}

TInfoQmlType::ELiquidType TContainerController::getLiquidType() const
{
    return TInfoQmlType::getQmlLiquidType(m_pIcon);
}

TInfoQmlType::EHookDirection TContainerController::getHookDirection() const
{
    return TInfoQmlType::getQmlHookDirection(m_pIcon);
}

} // namespace norva::container

#include "moc_containercontroller.cpp"
