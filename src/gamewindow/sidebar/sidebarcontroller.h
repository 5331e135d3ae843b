#pragma once

#include "contracts/sidebar/sidebartypes.h"

#include <QObject>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TSidebarWidgetControllerBase;
}

namespace norva::gamewindow
{

// One sidebar column: the item of "qrc:/qml/sidebar.qml" under its side's placeholder, with an
// upper pane for the fixed panels ("sidebarUpperPane") and a lower pane for the movable widgets
// ("sidebarLowerPane"). Panes show their items in ascending "identifier"; the column hands out
// the identifiers, which only grow. The root item offers "controller", "remainingHeight" (the free
// height of the lower pane) and "onApplyWindowBounds()".
class TSidebarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint sidebarId READ getSidebarIdAsUInt CONSTANT)
    Q_PROPERTY(bool acceptsWidgetDrops READ getAcceptsWidgetDrops NOTIFY acceptsWidgetDropsChanged)

public:
    // Throws std::runtime_error with the component's error string when the QML fails.
    TSidebarController(contracts::TSidebarID SidebarId, QQmlEngine* pQmlEngine, QQuickItem* pPlaceholder);
    ~TSidebarController() override;

    contracts::TSidebarID getSidebarId() const { return m_SidebarId; }
    bool getAcceptsWidgetDrops() const { return m_AcceptsWidgetDrops; }
    // Emits acceptsWidgetDropsChanged only on a change.
    void setAcceptsWidgetDrops(bool Accepts);

    // The next identifier for a widget or a panel put into this column; each call counts up.
    int takeNextWidgetIdentifier() { return m_NextWidgetIdentifier++; }
    int takeNextPanelIdentifier() { return m_NextPanelIdentifier++; }
    int getNextWidgetIdentifier() const { return m_NextWidgetIdentifier; }
    int getNextPanelIdentifier() const { return m_NextPanelIdentifier; }

    QQuickItem* getSidebarItem() const { return m_pSidebarItem; }
    QQuickItem* getUpperPane() const { return m_pUpperPane; }
    QQuickItem* getLowerPane() const { return m_pLowerPane; }
    int getRemainingHeight() const;

    // Takes the widget out of the lower pane: the column no longer closes it, its size stays as
    // it is, it belongs to no column. False when the widget's item is not in this column.
    bool removeWidget(contracts::TSidebarWidgetControllerBase& Widget);

signals:
    void checkBounds();
    void acceptsWidgetDropsChanged();

private:
    uint getSidebarIdAsUInt() const { return m_SidebarId; }

    QQmlEngine* m_pQmlEngine = nullptr;
    contracts::TSidebarID m_SidebarId = 0;
    bool m_AcceptsWidgetDrops = false;
    int m_NextWidgetIdentifier = 1;
    int m_NextPanelIdentifier = 1;
    QQuickItem* m_pSidebarItem = nullptr;
    QQuickItem* m_pUpperPane = nullptr;
    QQuickItem* m_pLowerPane = nullptr;
};

} // namespace norva::gamewindow
