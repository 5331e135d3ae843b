#pragma once

#include "contracts/sidebar/sidebartypes.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;
class QUrl;

namespace norva::config
{
class TSidebarOptions;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::contracts
{

// The base of every movable sidebar widget. It creates the widget's QML item at once and owns it,
// remembers the column that holds the widget, and offers the sidebar managers a fixed set of
// operations on the item. Resizing and maximising become one contentSizeChanged (which saves the
// widget's options on the next turn); the item's close and move requests become signals that the
// managers follow. Derived classes add the feature, follow the game session and keep their own
// per-character options.
//
// The widget's QML root item provides the int properties "identifier", "minContentHeight",
// "maxContentHeight", "initialContentHeight", "initialHeight", "minHeight" and
// "maximizedContentHeight", "currentContentHeight", the bool "maximized", the function "applyInitialContentHeight()",
// the signals "maximizedChanged()", "manuallyResizing()" and "positionInSidebarChanged()", and the property
// "widgetController".
class TSidebarWidgetControllerBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* gameWindowQuickItem READ getGameWindowQuickItem CONSTANT)
    Q_PROPERTY(uint parentSidebarId READ getParentSidebarIdAsUInt NOTIFY sidebarIdChanged)

public:
    // The height a widget reports when neither its item nor its QML names one.
    static constexpr int DefaultMinimumHeight = 57;
    // How long the item's resizing must rest before the new size is saved.
    static constexpr int ContentSizeSettleMilliseconds = 100;

    // Creates the widget item from Url; a QML error throws std::runtime_error with the
    // component's error string.
    TSidebarWidgetControllerBase(const QUrl& Url, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TSidebarWidgetControllerBase() override;

    virtual void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) = 0;
    virtual void hideWidgetItem();
    virtual void showWidgetItem();
    virtual QQmlEngine* getQmlEngine() const;
    virtual QQuickItem* getWidgetItem() const;
    virtual void setParentSidebarId(TSidebarID SidebarId);
    virtual void resetParentSidebarId();
    virtual TSidebarID getParentSidebarId() const;
    // The item's "identifier"; -1 without an item.
    virtual int getPositionInSidebar() const;
    virtual void setMinContentHeight(int Height);
    virtual void setMaxContentHeight(int Height);
    // Ignored for a height of 0 or less and while the player is resizing the widget.
    virtual void setInitialContentHeight(int Height);
    virtual void setMaximized(bool Maximized);
    virtual void setInitialContentHeightAndMaximized(int Height, bool Maximized);
    virtual void minimize();
    virtual void maximize();
    virtual int getMinimumHeight() const;
    virtual int getMaximizedContentHeight() const;
    // The height the content has now, as the player left it; what a widget's options store.
    virtual int getContentHeight() const;
    virtual bool isMaximized() const;

    QQuickItem* getGameWindowQuickItem() const { return m_pGameWindowQuickItem; }
    bool isContentSizeTimerActive() const { return m_ContentSizeTimer.isActive(); }

    // Asks the process-wide mouse cursor for the vertical-resize shape, or gives it back.
    Q_INVOKABLE void setCursorToResizeVertical(bool Enabled);
    // What carries those requests to the process-wide mouse cursor; the game window's sidebar sets
    // it with its QML types. Without one a request changes nothing.
    static void setResizeCursorHandler(std::function<void(bool Enabled)> Handler);

signals:
    void widgetClosed();
    void widgetWantsToMoveToSidebar(norva::contracts::TSidebarID TargetSidebarId,
                                    norva::contracts::TSidebarWidgetControllerBase* pWidgetToMove);
    void widgetDragChanged(norva::contracts::TSidebarID SidebarId, bool IsDragging);
    void contentSizeChanged();
    void positionInSidebarChanged();
    void sidebarIdChanged();

public slots:
    virtual void onCloseClicked();
    virtual void onRequestClose();
    // A negative target does nothing.
    virtual void onRequestMoveToSidebar(int TargetSidebar);
    virtual void onSetDragActive(bool Active);
    // The column that held the widget is going away: the widget closes.
    virtual void onSidebarDestroyed();
    virtual void onLevelUpClicked();
    virtual void saveWidgetOptions() = 0;

protected slots:
    virtual void onWidgetOptionsChanged() = 0;

private slots:
    void onWidgetQuickItemDestroyed();
    void onManuallyResizing();

protected:
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::config::TSidebarOptions> m_pSidebarOptions;

private:
    uint getParentSidebarIdAsUInt() const { return getParentSidebarId(); }
    int intProperty(const char* Name) const;

    QQuickItem* m_pGameWindowQuickItem = nullptr;
    QQmlEngine* m_pQmlEngine = nullptr;
    ::shared::TQtConnectionManager m_ItemConnections;
    QQuickItem* m_pWidgetItem = nullptr;
    QTimer m_ContentSizeTimer;
    TSidebarID m_ParentSidebarId = NoSidebarId;
};

} // namespace norva::contracts
