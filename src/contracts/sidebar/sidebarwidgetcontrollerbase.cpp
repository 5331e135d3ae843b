#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"

#include "qmlcomponents/qmlcomponentloader.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <utility>

namespace norva::contracts
{

namespace
{

std::function<void(bool)>& resizeCursorHandler()
{
    static std::function<void(bool)> Handler;
    return Handler;
}

} // namespace

TSidebarWidgetControllerBase::TSidebarWidgetControllerBase(const QUrl& Url, QQuickItem* pGameWindowQuickItem,
                                                           QQmlEngine* pQmlEngine)
    : QObject(nullptr)
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pQmlEngine(pQmlEngine)
{
    registerSidebarMetaTypes();
    m_pWidgetItem = norva::qmlcomponents::createQuickItem(Url, pQmlEngine, nullptr, this);

    m_ContentSizeTimer.setInterval(ContentSizeSettleMilliseconds);
    m_ContentSizeTimer.setSingleShot(true);
    m_ItemConnections.add(
        connect(&m_ContentSizeTimer, &QTimer::timeout, this, &TSidebarWidgetControllerBase::contentSizeChanged));
    // The save runs on the next turn, after the item has finished changing.
    m_ItemConnections.add(connect(this, &TSidebarWidgetControllerBase::contentSizeChanged, this,
                                  &TSidebarWidgetControllerBase::saveWidgetOptions, Qt::QueuedConnection));
    m_ItemConnections.add(
        connect(m_pWidgetItem, &QObject::destroyed, this, &TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed));
    m_ItemConnections.add(connect(m_pWidgetItem, SIGNAL(maximizedChanged()), this, SIGNAL(contentSizeChanged())));
    m_ItemConnections.add(connect(m_pWidgetItem, SIGNAL(manuallyResizing()), this, SLOT(onManuallyResizing())));
    m_ItemConnections.add(
        connect(m_pWidgetItem, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
}

TSidebarWidgetControllerBase::~TSidebarWidgetControllerBase()
{
    m_ItemConnections.disconnectAll();
    m_ContentSizeTimer.stop();
    if (m_pWidgetItem)
    {
        m_pWidgetItem->setVisible(false);
        m_pWidgetItem->deleteLater();
        m_pWidgetItem = nullptr;
    }
    m_SessionConnections.disconnectAll();
}

void TSidebarWidgetControllerBase::hideWidgetItem()
{
    if (m_pWidgetItem)
    {
        m_pWidgetItem->setVisible(false);
    }
}

void TSidebarWidgetControllerBase::showWidgetItem()
{
    if (m_pWidgetItem)
    {
        m_pWidgetItem->setVisible(true);
    }
}

QQmlEngine* TSidebarWidgetControllerBase::getQmlEngine() const
{
    return m_pQmlEngine;
}

QQuickItem* TSidebarWidgetControllerBase::getWidgetItem() const
{
    return m_pWidgetItem;
}

void TSidebarWidgetControllerBase::setParentSidebarId(TSidebarID SidebarId)
{
    if (m_ParentSidebarId == SidebarId)
    {
        return;
    }
    m_ParentSidebarId = SidebarId;
    emit sidebarIdChanged();
}

void TSidebarWidgetControllerBase::resetParentSidebarId()
{
    setParentSidebarId(NoSidebarId);
}

TSidebarID TSidebarWidgetControllerBase::getParentSidebarId() const
{
    return m_ParentSidebarId;
}

int TSidebarWidgetControllerBase::intProperty(const char* Name) const
{
    return m_pWidgetItem ? m_pWidgetItem->property(Name).toInt() : 0;
}

int TSidebarWidgetControllerBase::getPositionInSidebar() const
{
    return m_pWidgetItem ? intProperty("identifier") : -1;
}

void TSidebarWidgetControllerBase::setMinContentHeight(int Height)
{
    if (m_pWidgetItem)
    {
        m_pWidgetItem->setProperty("minContentHeight", Height);
    }
}

void TSidebarWidgetControllerBase::setMaxContentHeight(int Height)
{
    if (m_pWidgetItem)
    {
        m_pWidgetItem->setProperty("maxContentHeight", Height);
    }
}

void TSidebarWidgetControllerBase::setInitialContentHeight(int Height)
{
    if (!m_pWidgetItem || Height <= 0 || m_ContentSizeTimer.isActive())
    {
        return;
    }
    m_pWidgetItem->setProperty("initialContentHeight", Height);
    QMetaObject::invokeMethod(m_pWidgetItem, "applyInitialContentHeight");
}

void TSidebarWidgetControllerBase::setMaximized(bool Maximized)
{
    if (!m_pWidgetItem)
    {
        return;
    }
    m_pWidgetItem->setProperty("maximized", Maximized);
    QMetaObject::invokeMethod(m_pWidgetItem, "applyInitialContentHeight");
}

void TSidebarWidgetControllerBase::setInitialContentHeightAndMaximized(int Height, bool Maximized)
{
    if (!m_pWidgetItem || Height <= 0 || m_ContentSizeTimer.isActive())
    {
        return;
    }
    m_pWidgetItem->setProperty("maximized", Maximized);
    m_pWidgetItem->setProperty("initialContentHeight", Height);
    QMetaObject::invokeMethod(m_pWidgetItem, "applyInitialContentHeight");
}

void TSidebarWidgetControllerBase::minimize()
{
    if (m_pWidgetItem)
    {
        m_pWidgetItem->setProperty("maximized", false);
    }
}

void TSidebarWidgetControllerBase::maximize()
{
    if (m_pWidgetItem)
    {
        m_pWidgetItem->setProperty("maximized", true);
    }
}

int TSidebarWidgetControllerBase::getMinimumHeight() const
{
    if (!m_pWidgetItem)
    {
        return DefaultMinimumHeight;
    }
    if (const int InitialHeight = intProperty("initialHeight"); InitialHeight > 0)
    {
        return InitialHeight;
    }
    if (const int MinHeight = intProperty("minHeight"); MinHeight > 0)
    {
        return MinHeight;
    }
    return DefaultMinimumHeight;
}

int TSidebarWidgetControllerBase::getMaximizedContentHeight() const
{
    return intProperty("maximizedContentHeight");
}

int TSidebarWidgetControllerBase::getContentHeight() const
{
    return intProperty("currentContentHeight");
}

bool TSidebarWidgetControllerBase::isMaximized() const
{
    return m_pWidgetItem ? m_pWidgetItem->property("maximized").toBool() : true;
}

void TSidebarWidgetControllerBase::setCursorToResizeVertical(bool Enabled)
{
    if (const auto& Handler = resizeCursorHandler())
    {
        Handler(Enabled);
    }
}

void TSidebarWidgetControllerBase::setResizeCursorHandler(std::function<void(bool Enabled)> Handler)
{
    resizeCursorHandler() = std::move(Handler);
}

void TSidebarWidgetControllerBase::onCloseClicked()
{
    onRequestClose();
}

void TSidebarWidgetControllerBase::onRequestClose()
{
    emit widgetClosed();
}

void TSidebarWidgetControllerBase::onRequestMoveToSidebar(int TargetSidebar)
{
    if (TargetSidebar < 0)
    {
        return;
    }
    onSetDragActive(false);
    emit widgetWantsToMoveToSidebar(static_cast<TSidebarID>(TargetSidebar & 0xFF), this);
}

void TSidebarWidgetControllerBase::onSetDragActive(bool Active)
{
    emit widgetDragChanged(m_ParentSidebarId, Active);
}

void TSidebarWidgetControllerBase::onSidebarDestroyed()
{
    if (!m_pWidgetItem)
    {
        return;
    }
    onRequestClose();
    m_pWidgetItem->setParentItem(nullptr);
    emit widgetClosed();
}

void TSidebarWidgetControllerBase::onLevelUpClicked() {}

void TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed()
{
    m_pWidgetItem = nullptr;
    emit widgetClosed();
}

void TSidebarWidgetControllerBase::onManuallyResizing()
{
    m_ContentSizeTimer.start();
}

} // namespace norva::contracts

#include "moc_sidebarwidgetcontrollerbase.cpp"
