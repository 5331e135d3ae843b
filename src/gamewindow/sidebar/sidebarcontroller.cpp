#include "gamewindow/sidebar/sidebarcontroller.h"

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <stdexcept>

namespace norva::gamewindow
{

using contracts::TSidebarID;
using contracts::TSidebarWidgetControllerBase;

TSidebarController::TSidebarController(TSidebarID SidebarId, QQmlEngine* pQmlEngine, QQuickItem* pPlaceholder)
    : QObject(nullptr)
    , m_pQmlEngine(pQmlEngine)
    , m_SidebarId(SidebarId)
{
    QQmlComponent Component(m_pQmlEngine, QUrl(QStringLiteral("qrc:/qml/sidebar.qml")));
    if (Component.isError())
    {
        throw std::runtime_error(Component.errorString().toStdString());
    }
    QObject* pObject = Component.beginCreate(m_pQmlEngine->rootContext());
    m_pSidebarItem = qobject_cast<QQuickItem*>(pObject);
    if (!m_pSidebarItem)
    {
        delete pObject;
        throw std::runtime_error(Component.isError() ? Component.errorString().toStdString()
                                                     : "sidebar.qml has no item as its root");
    }
    m_pSidebarItem->setParent(this);
    m_pSidebarItem->setParentItem(pPlaceholder);
    Component.completeCreate();
    m_pSidebarItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    m_pUpperPane = m_pSidebarItem->findChild<QQuickItem*>(QStringLiteral("sidebarUpperPane"));
    m_pLowerPane = m_pSidebarItem->findChild<QQuickItem*>(QStringLiteral("sidebarLowerPane"));
    connect(this, SIGNAL(checkBounds()), m_pSidebarItem, SLOT(onApplyWindowBounds()));
}

TSidebarController::~TSidebarController()
{
    // The item goes with the column, after the column's destroyed() has let go its widgets and
    // panels.
    if (m_pSidebarItem)
    {
        m_pSidebarItem->setParentItem(nullptr);
    }
}

void TSidebarController::setAcceptsWidgetDrops(bool Accepts)
{
    if (m_AcceptsWidgetDrops == Accepts)
    {
        return;
    }
    m_AcceptsWidgetDrops = Accepts;
    emit acceptsWidgetDropsChanged();
}

int TSidebarController::getRemainingHeight() const
{
    return m_pSidebarItem ? m_pSidebarItem->property("remainingHeight").toInt() : 0;
}

bool TSidebarController::removeWidget(TSidebarWidgetControllerBase& Widget)
{
    QQuickItem* pItem = Widget.getWidgetItem();
    if (!pItem || !m_pLowerPane || !m_pLowerPane->childItems().contains(pItem))
    {
        return false;
    }
    disconnect(this, &QObject::destroyed, &Widget, &TSidebarWidgetControllerBase::onSidebarDestroyed);
    Widget.setInitialContentHeightAndMaximized(Widget.getContentHeight(), Widget.isMaximized());
    Widget.resetParentSidebarId();
    pItem->setParentItem(nullptr);
    return true;
}

} // namespace norva::gamewindow

#include "moc_sidebarcontroller.cpp"
