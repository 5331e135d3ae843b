#include "contracts/sidebar/sidebarpanelcontrollerbase.h"

#include <QQuickItem>
#include <QVariant>

namespace norva::contracts
{

TSidebarPanelControllerBase::TSidebarPanelControllerBase(QObject* pParent)
    : QObject(pParent)
{
}

TSidebarPanelControllerBase::~TSidebarPanelControllerBase()
{
    // The base's own version: a derived class's override no longer exists here.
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

void TSidebarPanelControllerBase::setPanelItem(QQuickItem* pItem)
{
    m_pPanelItem = pItem;
    if (!m_pPanelItem)
    {
        return;
    }
    m_pPanelItem->setProperty("panelController", QVariant::fromValue<QObject*>(this));
    m_Connections.add(
        QObject::connect(m_pPanelItem, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
    m_Connections.add(QObject::connect(m_pPanelItem, &QObject::destroyed, this,
                                       &TSidebarPanelControllerBase::onPanelQuickItemDestroyed));
}

void TSidebarPanelControllerBase::destroyPanelItem()
{
    if (!m_pPanelItem)
    {
        return;
    }
    m_Connections.disconnectAll();
    QQuickItem* pItem = m_pPanelItem;
    m_pPanelItem = nullptr;
    if (m_PanelItemBeingDestroyed)
    {
        return;
    }
    pItem->setParentItem(nullptr);
    pItem->setProperty("panelController", QVariant::fromValue<QObject*>(nullptr));
    delete pItem;
}

void TSidebarPanelControllerBase::onSidebarDestroyed()
{
    destroyPanelItem();
    emit requestClose();
}

void TSidebarPanelControllerBase::onPanelQuickItemDestroyed()
{
    m_PanelItemBeingDestroyed = true;
    destroyPanelItem();
    m_PanelItemBeingDestroyed = false;
}

int TSidebarPanelControllerBase::getPanelItemIdentifier() const
{
    if (!m_pPanelItem)
    {
        return -1;
    }
    return m_pPanelItem->property("identifier").toInt();
}

} // namespace norva::contracts

#include "moc_sidebarpanelcontrollerbase.cpp"
