#include "contracts/dialogs/windoweventfilters.h"

#include <QEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QRectF>

namespace norva::contracts
{

TPreventAutoCloseEventFilter::TPreventAutoCloseEventFilter(QObject* pParent)
    : QObject(pParent)
{
}

bool TPreventAutoCloseEventFilter::eventFilter(QObject* /*pWatched*/, QEvent* pEvent)
{
    switch (pEvent->type())
    {
    // The event types Qt delivers as QKeyEvent.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        emit preventAutoClose();
        break;
    default:
        break;
    }
    return false;
}

TClickedOutsideEventFilter::TClickedOutsideEventFilter(QObject* pParent)
    : QObject(pParent)
{
}

void TClickedOutsideEventFilter::setWatchedItem(QQuickItem* pItem)
{
    m_pWatchedItem = pItem;
}

QQuickItem* TClickedOutsideEventFilter::getWatchedItem() const
{
    return m_pWatchedItem.data();
}

bool TClickedOutsideEventFilter::eventFilter(QObject* /*pWatched*/, QEvent* pEvent)
{
    if (m_pWatchedItem.isNull())
    {
        return false;
    }
    switch (pEvent->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    {
        const QRectF ItemRect(m_pWatchedItem->mapToScene(QPointF(0, 0)), m_pWatchedItem->boundingRect().size());
        if (!ItemRect.contains(static_cast<const QMouseEvent*>(pEvent)->windowPos()))
        {
            emit clickedOutside();
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace norva::contracts

#include "moc_windoweventfilters.cpp"
