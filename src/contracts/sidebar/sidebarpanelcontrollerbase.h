#pragma once

#include "shared/qtconnectionmanager.h"

#include <QObject>

class QQuickItem;

namespace norva::contracts
{

// The common base of the fixed sidebar panels' controllers. It owns the panel's QML item once
// the item is handed over, gives the item the controller as its property "panelController" and
// forwards the item's own "positionInSidebarChanged()" signal.
class TSidebarPanelControllerBase : public QObject
{
    Q_OBJECT

public:
    explicit TSidebarPanelControllerBase(QObject* pParent = nullptr);
    ~TSidebarPanelControllerBase() override;

    virtual void hidePanelItem();
    virtual void showPanelItem();
    virtual void setPanelItem(QQuickItem* pItem);
    // Detaches and deletes the item; nothing without one. While the item is already being
    // destroyed (isPanelItemBeingDestroyed) it only disconnects and forgets it; panel controllers
    // that extend the teardown check the same before they touch the item.
    virtual void destroyPanelItem();

    QQuickItem* getPanelItem() const { return m_pPanelItem; }
    // The item's QML property "identifier"; -1 without an item.
    int getPanelItemIdentifier() const;
    bool isPanelItemBeingDestroyed() const { return m_PanelItemBeingDestroyed; }

signals:
    void requestClose();
    void positionInSidebarChanged();

public slots:
    // The column that holds the panel is going away: the item goes with it, and the panel asks
    // its manager to close it.
    virtual void onSidebarDestroyed();
    // The item is already being deleted elsewhere: the teardown (with the panel controller's
    // extension) runs, and forgets the item without touching it.
    virtual void onPanelQuickItemDestroyed();

private:
    ::shared::TQtConnectionManager m_Connections;
    QQuickItem* m_pPanelItem = nullptr;
    bool m_PanelItemBeingDestroyed = false;
};

} // namespace norva::contracts
