#pragma once

#include "shared/qtconnectionmanager.h"

#include <QObject>

class QQuickItem;

namespace norva::gamewindow
{

// The base of the fixed sidebar panels' controllers: it adopts the panel's QML item, owns and
// deletes it, and reports the item's place in its column. The item gets the controller as its
// property "panelController" and declares the signal "positionInSidebarChanged()".
class TSidebarPanelControllerBase : public QObject
{
    Q_OBJECT

public:
    explicit TSidebarPanelControllerBase(QObject* pParent = nullptr);
    ~TSidebarPanelControllerBase() override;

    virtual void hidePanelItem();
    virtual void showPanelItem();
    virtual void setPanelItem(QQuickItem* pPanelItem);
    virtual void destroyPanelItem();
    QQuickItem* getPanelItem() const { return m_pPanelItem; }
    // The item's "identifier"; -1 without an item.
    int getPanelItemIdentifier() const;

signals:
    void requestClose();
    void positionInSidebarChanged();

public slots:
    virtual void onSidebarDestroyed();
    virtual void onPanelQuickItemDestroyed();

private:
    ::shared::TQtConnectionManager m_ItemConnections;
    QQuickItem* m_pPanelItem = nullptr;
};

} // namespace norva::gamewindow
