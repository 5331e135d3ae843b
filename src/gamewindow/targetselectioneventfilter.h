#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace norva::gamewindow
{

// Installed on the application while a target selection runs: swallows the clicks meant for
// ordinary items, and on the release of a mouse button ends the selection. A left release over a
// target-selection item makes that item report the point as the chosen target first. Releases of
// buttons already held when the selection began pass on, so the item that saw the press sees its
// release. Releasing Escape ends the selection without a target. GUI thread only.
class TTargetSelectionEventFilter : public QObject
{
    Q_OBJECT

public:
    // Target-selection items are searched under the root item (the game window's root).
    explicit TTargetSelectionEventFilter(QQuickItem* pRootItem, QObject* pParent = nullptr);
    ~TTargetSelectionEventFilter() override;

    void setRootItem(QQuickItem* pRootItem) { m_pRootItem = pRootItem; }
    QQuickItem* getRootItem() const { return m_pRootItem; }
    void setHeldMouseButtons(Qt::MouseButtons Buttons) { m_HeldMouseButtons = Buttons; }
    Qt::MouseButtons getHeldMouseButtons() const { return m_HeldMouseButtons; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void targetSelectionFinished();

private:
    QPointer<QQuickItem> m_pRootItem;
    Qt::MouseButtons m_HeldMouseButtons = Qt::NoButton;
};

} // namespace norva::gamewindow
