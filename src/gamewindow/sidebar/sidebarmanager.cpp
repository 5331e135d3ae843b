#include "gamewindow/sidebar/sidebarmanager.h"

#include "contracts/sidebar/sidebarpanelcontrollerbase.h"
#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "shared/timerservice.h"

#include <QQuickItem>
#include <QVariant>

namespace norva::gamewindow
{

using contracts::ESidebarSide;
using contracts::FirstLeftSidebarId;
using contracts::NoSidebarId;
using contracts::TSidebarID;
using contracts::TSidebarPanelControllerBase;
using contracts::TSidebarWidgetControllerBase;
using contracts::registerSidebarMetaTypes;

TSidebarManager::TSidebarManager(QQmlEngine* pQmlEngine, QQuickItem* pRightPlaceholder,
                                 QQuickItem* pRightSidebarManagerItem, QQuickItem* pLeftPlaceholder,
                                 QQuickItem* pLeftSidebarManagerItem)
    : QObject(nullptr)
    , m_pQmlEngine(pQmlEngine)
    , m_pRightPlaceholder(pRightPlaceholder)
    , m_pRightSidebarManagerItem(pRightSidebarManagerItem)
    , m_pLeftPlaceholder(pLeftPlaceholder)
    , m_pLeftSidebarManagerItem(pLeftSidebarManagerItem)
    , m_NumberOfSidebars{{ESidebarSide::RIGHT_SIDE, 0}, {ESidebarSide::LEFT_SIDE, 0}}
{
    registerSidebarMetaTypes();
    setTimerService(norva::shared::TQtTimerService::instance());
    setNumberOfSidebars(ESidebarSide::RIGHT_SIDE, 1);
    for (QQuickItem* pItem : {m_pRightSidebarManagerItem, m_pLeftSidebarManagerItem})
    {
        if (pItem)
        {
            pItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
        }
    }
}

void TSidebarManager::setTimerService(const std::shared_ptr<norva::shared::ITimerService>& pTimerService)
{
    norva::shared::ITimerService& Service =
        pTimerService ? *pTimerService : *norva::shared::TQtTimerService::instance();
    const bool PanelsPending = m_pPanelConfigurationTimer && m_pPanelConfigurationTimer->isActive();
    const bool WidgetsPending = m_pWidgetConfigurationTimer && m_pWidgetConfigurationTimer->isActive();
    m_pPanelConfigurationTimer =
        Service.makeSingleShotTimer(ConfigurationSettleMilliseconds, [this] { emit panelConfigurationChanged(); });
    m_pWidgetConfigurationTimer =
        Service.makeSingleShotTimer(ConfigurationSettleMilliseconds, [this] { emit widgetConfigurationChanged(); });
    // A change still settling settles on the new service, from the start of its delay.
    if (PanelsPending)
    {
        m_pPanelConfigurationTimer->start();
    }
    if (WidgetsPending)
    {
        m_pWidgetConfigurationTimer->start();
    }
}

void TSidebarManager::dropPendingWidgetConfigurationChange()
{
    m_pWidgetConfigurationTimer->stop();
}

bool TSidebarManager::flushPendingConfigurationChanges()
{
    bool Settled = false;
    if (m_pPanelConfigurationTimer->isActive())
    {
        m_pPanelConfigurationTimer->stop();
        emit panelConfigurationChanged();
        Settled = true;
    }
    if (m_pWidgetConfigurationTimer->isActive())
    {
        m_pWidgetConfigurationTimer->stop();
        emit widgetConfigurationChanged();
        Settled = true;
    }
    return Settled;
}

TSidebarManager::~TSidebarManager()
{
    m_Connections.disconnectAll();
    m_pPanelConfigurationTimer->stop();
    m_pWidgetConfigurationTimer->stop();
    for (QQuickItem* pItem : {m_pRightSidebarManagerItem, m_pLeftSidebarManagerItem})
    {
        if (pItem)
        {
            pItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
        }
    }
    m_Sidebars.clear();
}

QQuickItem* TSidebarManager::getPlaceholder(ESidebarSide Side) const
{
    return Side == ESidebarSide::LEFT_SIDE ? m_pLeftPlaceholder : m_pRightPlaceholder;
}

quint8 TSidebarManager::getNumberOfSidebars(ESidebarSide Side) const
{
    return m_NumberOfSidebars.at(Side);
}

bool TSidebarManager::isValidSidebarId(TSidebarID SidebarId) const
{
    if (SidebarId < getNumberOfSidebars(ESidebarSide::RIGHT_SIDE))
    {
        return true;
    }
    if (SidebarId < FirstLeftSidebarId)
    {
        return false;
    }
    return SidebarId < FirstLeftSidebarId + getNumberOfSidebars(ESidebarSide::LEFT_SIDE);
}

std::shared_ptr<TSidebarController> TSidebarManager::getSidebar(TSidebarID SidebarId) const
{
    const auto Found = m_Sidebars.find(SidebarId);
    return Found != m_Sidebars.end() ? Found->second : nullptr;
}

void TSidebarManager::openSidebar(ESidebarSide Side)
{
    quint8& Count = m_NumberOfSidebars[Side];
    const TSidebarID Id = Side == ESidebarSide::LEFT_SIDE ? static_cast<TSidebarID>(FirstLeftSidebarId + Count) : Count;
    m_Sidebars[Id] = std::make_shared<TSidebarController>(Id, m_pQmlEngine, getPlaceholder(Side));
    ++Count;
    m_pWidgetConfigurationTimer->start();
}

void TSidebarManager::closeSidebar(ESidebarSide Side)
{
    quint8& Count = m_NumberOfSidebars[Side];
    const int Id = (Side == ESidebarSide::LEFT_SIDE ? FirstLeftSidebarId : 0) + Count - 1;
    if (Id >= 0 && m_Sidebars.erase(static_cast<TSidebarID>(Id)) > 0)
    {
        --Count;
    }
    m_pWidgetConfigurationTimer->start();
}

void TSidebarManager::setNumberOfSidebars(ESidebarSide Side, quint8 Count)
{
    if (getNumberOfSidebars(Side) == Count)
    {
        return;
    }
    while (getNumberOfSidebars(Side) < Count)
    {
        openSidebar(Side);
    }
    while (getNumberOfSidebars(Side) > Count)
    {
        const quint8 Before = getNumberOfSidebars(Side);
        closeSidebar(Side);
        if (getNumberOfSidebars(Side) == Before)
        {
            break;
        }
    }
    emit numberOfSidebarsChanged(getTotalNumberOfSidebars());
    emit sidebarMangerOptionsChanged();
}

void TSidebarManager::openAdditionalSidebar(const QString& Position)
{
    openSidebar(Position == QLatin1String("left") ? ESidebarSide::LEFT_SIDE : ESidebarSide::RIGHT_SIDE);
    emit numberOfSidebarsChanged(getTotalNumberOfSidebars());
}

void TSidebarManager::closeSidebarClosestToGamewindow(const QString& Position)
{
    if (Position == QLatin1String("left"))
    {
        if (getNumberOfSidebars(ESidebarSide::LEFT_SIDE) == 0)
        {
            return;
        }
        closeSidebar(ESidebarSide::LEFT_SIDE);
    }
    else
    {
        if (getNumberOfSidebars(ESidebarSide::RIGHT_SIDE) <= 1)
        {
            return;
        }
        closeSidebar(ESidebarSide::RIGHT_SIDE);
    }
    emit numberOfSidebarsChanged(getTotalNumberOfSidebars());
}

void TSidebarManager::onUnusedWidthChanged(int UnusedWidth)
{
    if (m_UnusedWidth == UnusedWidth)
    {
        return;
    }
    m_UnusedWidth = UnusedWidth;
    emit sidebarMangerOptionsChanged();
}

void TSidebarManager::addWidget(TSidebarID SidebarId, TSidebarWidgetControllerBase& Widget)
{
    if (SidebarId != NoSidebarId && isValidSidebarId(SidebarId))
    {
        addWidgetToSidebar(SidebarId, Widget);
    }
    else
    {
        addWidgetToSidebarWithFreeSpace(Widget);
    }
}

void TSidebarManager::addWidgetToSidebar(TSidebarID SidebarId, TSidebarWidgetControllerBase& Widget)
{
    const auto pSidebar = getSidebar(SidebarId);
    if (!isValidSidebarId(SidebarId) || !pSidebar)
    {
        return;
    }
    connect(&Widget, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
            &TSidebarManager::onWidgetWantsToMoveToSidebar, Qt::UniqueConnection);
    connect(&Widget, &TSidebarWidgetControllerBase::widgetDragChanged, this, &TSidebarManager::onWidgetDragChanged,
            Qt::UniqueConnection);
    connect(&Widget, &TSidebarWidgetControllerBase::positionInSidebarChanged, this,
            &TSidebarManager::enqueueWidgetConfigurationChangedToBeEmitted, Qt::UniqueConnection);
    connect(pSidebar.get(), &QObject::destroyed, &Widget, &TSidebarWidgetControllerBase::onSidebarDestroyed,
            Qt::UniqueConnection);
    if (QQuickItem* pItem = Widget.getWidgetItem())
    {
        pItem->setProperty("identifier", pSidebar->takeNextWidgetIdentifier());
        if (m_BringingBackLayout)
        {
            pItem->setProperty("bringIntoViewOnArrival", false);
        }
        Widget.setParentSidebarId(SidebarId);
        pItem->setParentItem(pSidebar->getLowerPane());
    }
    else
    {
        Widget.setParentSidebarId(SidebarId);
        pSidebar->takeNextWidgetIdentifier();
    }
    m_pWidgetConfigurationTimer->start();
}

void TSidebarManager::addWidgetToSidebarWithFreeSpace(TSidebarWidgetControllerBase& Widget)
{
    if (m_Sidebars.empty())
    {
        return;
    }
    const int MinimumHeight = Widget.getMinimumHeight();
    for (const auto& [Id, pSidebar] : m_Sidebars)
    {
        if (pSidebar->getRemainingHeight() >= MinimumHeight)
        {
            addWidgetToSidebar(Id, Widget);
            return;
        }
    }
    // No column has room: the widget squeezes into the column closest to the map; columns open
    // only at the player's request or with a restored layout.
    const quint8 Left = getNumberOfSidebars(ESidebarSide::LEFT_SIDE);
    const TSidebarID Fallback = Left > 0 ? static_cast<TSidebarID>(FirstLeftSidebarId + Left - 1)
                                         : static_cast<TSidebarID>(getNumberOfSidebars(ESidebarSide::RIGHT_SIDE) - 1);
    addWidgetToSidebar(Fallback, Widget);
}

void TSidebarManager::removeWidget(TSidebarID SidebarId, TSidebarWidgetControllerBase& Widget)
{
    if (const auto pSidebar = getSidebar(SidebarId))
    {
        pSidebar->removeWidget(Widget);
    }
}

void TSidebarManager::addPanel(TSidebarPanelControllerBase& Panel)
{
    const auto pSidebar = getSidebar(0);
    if (!pSidebar)
    {
        return;
    }
    connect(&Panel, &TSidebarPanelControllerBase::positionInSidebarChanged, this,
            &TSidebarManager::enqueuePanelConfigurationChangedToBeEmitted, Qt::UniqueConnection);
    connect(pSidebar.get(), &QObject::destroyed, &Panel, &TSidebarPanelControllerBase::onSidebarDestroyed,
            Qt::UniqueConnection);
    const int Identifier = pSidebar->takeNextPanelIdentifier();
    if (QQuickItem* pItem = Panel.getPanelItem())
    {
        // The pane only shows the item: the panel's controller, which the panels manager owns,
        // keeps and deletes it.
        pItem->setProperty("identifier", Identifier);
        pItem->setParentItem(pSidebar->getUpperPane());
    }
    m_pPanelConfigurationTimer->start();
}

void TSidebarManager::assignPanelIdentifier(TSidebarPanelControllerBase& Panel)
{
    const auto pSidebar = getSidebar(0);
    if (!pSidebar)
    {
        return;
    }
    const int Identifier = pSidebar->takeNextPanelIdentifier();
    if (QQuickItem* pItem = Panel.getPanelItem())
    {
        pItem->setProperty("identifier", Identifier);
    }
}

void TSidebarManager::onWidgetWantsToMoveToSidebar(TSidebarID TargetSidebarId,
                                                   TSidebarWidgetControllerBase* pWidgetToMove)
{
    if (!pWidgetToMove || !isValidSidebarId(TargetSidebarId))
    {
        return;
    }
    for (const auto& [Id, pSidebar] : m_Sidebars)
    {
        if (pSidebar->removeWidget(*pWidgetToMove))
        {
            disconnect(pWidgetToMove, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
                       &TSidebarManager::onWidgetWantsToMoveToSidebar);
            addWidget(TargetSidebarId, *pWidgetToMove);
            return;
        }
    }
}

void TSidebarManager::onWidgetDragChanged(TSidebarID StartSidebarId, bool IsDragging)
{
    for (const auto& [Id, pSidebar] : m_Sidebars)
    {
        pSidebar->setAcceptsWidgetDrops(Id == StartSidebarId ? false : IsDragging);
    }
}

void TSidebarManager::enqueuePanelConfigurationChangedToBeEmitted()
{
    m_pPanelConfigurationTimer->start();
}

void TSidebarManager::enqueueWidgetConfigurationChangedToBeEmitted()
{
    m_pWidgetConfigurationTimer->start();
}

} // namespace norva::gamewindow

#include "moc_sidebarmanager.cpp"
