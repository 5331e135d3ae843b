#include "gamewindow/sidebar/sidebarpanelcontrollerbase.h"

#include <QQuickItem>
#include <QVariant>

namespace norva::gamewindow
{

TSidebarPanelControllerBase::TSidebarPanelControllerBase(QObject* pParent)
    : QObject(pParent)
{
}

TSidebarPanelControllerBase::~TSidebarPanelControllerBase()
{
    TSidebarPanelControllerBase::destroyPanelItem();
}

void TSidebarPanelControllerBase::hidePanelItem()
{
    if (m_pPanelItem)
    {
        m_pPanelItem->setVisible(false);
    }
}

void TSidebarPanelControllerBase::showPanelItem()
{
    if (m_pPanelItem)
    {
        m_pPanelItem->setVisible(true);
    }
}

void TSidebarPanelControllerBase::setPanelItem(QQuickItem* pPanelItem)
{
    m_pPanelItem = pPanelItem;
    if (!m_pPanelItem)
    {
        return;
    }
    m_pPanelItem->setProperty("panelController", QVariant::fromValue<QObject*>(this));
    m_ItemConnections.add(
        connect(m_pPanelItem, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
    m_ItemConnections.add(
        connect(m_pPanelItem, &QObject::destroyed, this, &TSidebarPanelControllerBase::onPanelQuickItemDestroyed));
}

void TSidebarPanelControllerBase::destroyPanelItem()
{
    if (!m_pPanelItem)
    {
        return;
    }
    m_ItemConnections.disconnectAll();
    m_pPanelItem->setParentItem(nullptr);
    m_pPanelItem->setProperty("panelController", QVariant::fromValue<QObject*>(nullptr));
    delete m_pPanelItem;
    m_pPanelItem = nullptr;
}

int TSidebarPanelControllerBase::getPanelItemIdentifier() const
{
    return m_pPanelItem ? m_pPanelItem->property("identifier").toInt() : -1;
}

void TSidebarPanelControllerBase::onSidebarDestroyed()
{
    destroyPanelItem();
    emit requestClose();
}

void TSidebarPanelControllerBase::onPanelQuickItemDestroyed()
{
    m_ItemConnections.disconnectAll();
    m_pPanelItem = nullptr;
}

} // namespace norva::gamewindow
