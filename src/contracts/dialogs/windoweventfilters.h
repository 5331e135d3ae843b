#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace norva::contracts
{

// Watches the whole application for player input: any key event, wheel turns, mouse button
// presses and releases; mouse moves and hovering do not count. It never consumes an event. The
// character selection installs it on the application while it is shown and restarts its
// auto-close timer on every report.
class TPreventAutoCloseEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TPreventAutoCloseEventFilter(QObject* pParent = nullptr);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void preventAutoClose();
};

// Reports a mouse press, release or double click whose window position lies outside the watched
// item's rectangle in scene coordinates (its edges count as inside). Without a watched item
// nothing is reported. It never consumes an event; its owner installs it on the application
// while it wants to know, e.g. while one of its fields holds the keyboard focus.
class TClickedOutsideEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TClickedOutsideEventFilter(QObject* pParent = nullptr);

    // Not owned; forgotten when the item is destroyed.
    void setWatchedItem(QQuickItem* pItem);
    QQuickItem* getWatchedItem() const;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void clickedOutside();

private:
    QPointer<QQuickItem> m_pWatchedItem;
};

} // namespace norva::contracts
