#pragma once

#include "contracts/sidebar/isidebarmanager.h"
#include "contracts/sidebar/sidebartypes.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <map>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::shared
{
class ISingleShotTimer;
class ITimerService;
} // namespace norva::shared

namespace norva::contracts
{
class TSidebarPanelControllerBase;
class TSidebarWidgetControllerBase;
} // namespace norva::contracts

namespace norva::gamewindow
{

class TSidebarController;

// Owns the sidebar columns on both sides of the map: opens and closes them, places widgets and
// panels into them, moves widgets between them, marks the drop targets while a widget is dragged
// and coalesces layout changes into panelConfigurationChanged and widgetConfigurationChanged,
// 100 ms after the last change. Right column 0 always exists and carries the panels. The two
// sidebar-manager items of the game window get the manager as their property "controller".
class TSidebarManager : public QObject, public contracts::ISidebarManager
{
    Q_OBJECT
    Q_PROPERTY(bool canOpenSidebar READ canOpenSidebar NOTIFY sidebarMangerOptionsChanged)
    Q_PROPERTY(bool canCloseRightSidebar READ canCloseRightSidebar NOTIFY sidebarMangerOptionsChanged)
    Q_PROPERTY(bool canCloseLeftSidebar READ canCloseLeftSidebar NOTIFY sidebarMangerOptionsChanged)

public:
    // The unused width of the map window that a further column needs.
    static constexpr int SidebarWidth = 176;
    static constexpr int ConfigurationSettleMilliseconds = 100;

    TSidebarManager(QQmlEngine* pQmlEngine, QQuickItem* pRightPlaceholder, QQuickItem* pRightSidebarManagerItem,
                    QQuickItem* pLeftPlaceholder, QQuickItem* pLeftSidebarManagerItem);
    ~TSidebarManager() override;

    // Runs the settle delays of the layout signals on the given service (null: the event loop's
    // timers, which the manager starts with); a change still settling restarts its delay there.
    void setTimerService(const std::shared_ptr<norva::shared::ITimerService>& pTimerService);

    bool isValidSidebarId(contracts::TSidebarID SidebarId) const override;
    QQmlEngine* getQmlEngine() const { return m_pQmlEngine; }
    // The column of a valid id; null for any other.
    std::shared_ptr<TSidebarController> getSidebar(contracts::TSidebarID SidebarId) const;
    const std::map<contracts::TSidebarID, std::shared_ptr<TSidebarController>>& getSidebars() const { return m_Sidebars; }

    // Puts the widget into the column, or into the first column with room when the id is 255 or
    // names no column.
    void addWidget(contracts::TSidebarID SidebarId, contracts::TSidebarWidgetControllerBase& Widget) override;
    void addWidgetToSidebar(contracts::TSidebarID SidebarId, contracts::TSidebarWidgetControllerBase& Widget);
    void addWidgetToSidebarWithFreeSpace(contracts::TSidebarWidgetControllerBase& Widget) override;
    void removeWidget(contracts::TSidebarID SidebarId, contracts::TSidebarWidgetControllerBase& Widget) override;
    // Panels always go to column 0, below the panels already there. The column shows the panel's
    // item; the panel keeps owning it.
    void addPanel(contracts::TSidebarPanelControllerBase& Panel);
    // Gives the panel the next identifier of column 0, so it comes after every panel so far.
    void assignPanelIdentifier(contracts::TSidebarPanelControllerBase& Panel);

    // Drops a widget layout change still settling: widgetConfigurationChanged does not come for it.
    void dropPendingWidgetConfigurationChange();
    // While the character's stored layout is brought back, the widgets that arrive are not scrolled
    // into view: each column opens showing its top.
    void setBringingBackLayout(bool BringingBack) { m_BringingBackLayout = BringingBack; }
    // Settles every layout change still settling at once: its signal comes now, not after the
    // delay; whether one was settling. The sidebars call it before their session goes, so a change
    // just made is stored.
    bool flushPendingConfigurationChanges();

    void setNumberOfSidebars(contracts::ESidebarSide Side, quint8 Count);
    void openSidebar(contracts::ESidebarSide Side);
    // Closes the side's column closest to the map.
    void closeSidebar(contracts::ESidebarSide Side);
    quint8 getNumberOfSidebars(contracts::ESidebarSide Side) const;
    std::size_t getTotalNumberOfSidebars() const { return m_Sidebars.size(); }

    bool canOpenSidebar() const { return m_UnusedWidth >= SidebarWidth; }
    bool canCloseRightSidebar() const { return getNumberOfSidebars(contracts::ESidebarSide::RIGHT_SIDE) > 1; }
    bool canCloseLeftSidebar() const { return getNumberOfSidebars(contracts::ESidebarSide::LEFT_SIDE) > 0; }

    // "left" opens a left column, any other text a right one.
    Q_INVOKABLE void openAdditionalSidebar(const QString& Position);
    Q_INVOKABLE void closeSidebarClosestToGamewindow(const QString& Position);

signals:
    void sidebarMangerOptionsChanged();
    void numberOfSidebarsChanged(std::size_t NewNumber);
    void panelConfigurationChanged();
    void widgetConfigurationChanged();

public slots:
    void onUnusedWidthChanged(int UnusedWidth);
    void onWidgetWantsToMoveToSidebar(norva::contracts::TSidebarID TargetSidebarId,
                                      norva::contracts::TSidebarWidgetControllerBase* pWidgetToMove);
    void onWidgetDragChanged(norva::contracts::TSidebarID StartSidebarId, bool IsDragging);
    void enqueuePanelConfigurationChangedToBeEmitted();
    void enqueueWidgetConfigurationChangedToBeEmitted();

private:
    QQuickItem* getPlaceholder(contracts::ESidebarSide Side) const;

    ::shared::TQtConnectionManager m_Connections;
    std::unique_ptr<norva::shared::ISingleShotTimer> m_pPanelConfigurationTimer;
    std::unique_ptr<norva::shared::ISingleShotTimer> m_pWidgetConfigurationTimer;
    bool m_BringingBackLayout = false;
    QQmlEngine* m_pQmlEngine = nullptr;
    QQuickItem* m_pRightPlaceholder = nullptr;
    QQuickItem* m_pRightSidebarManagerItem = nullptr;
    QQuickItem* m_pLeftPlaceholder = nullptr;
    QQuickItem* m_pLeftSidebarManagerItem = nullptr;
    std::map<contracts::TSidebarID, std::shared_ptr<TSidebarController>> m_Sidebars;
    std::map<contracts::ESidebarSide, quint8> m_NumberOfSidebars;
    int m_UnusedWidth = 0;
};

} // namespace norva::gamewindow
