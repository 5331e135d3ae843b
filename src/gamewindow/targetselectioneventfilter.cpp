#include "gamewindow/targetselectioneventfilter.h"

#include "qmlcomponents/qmlitemtreequeries.h"
#include "qmlcomponents/targetselectionquickitem.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>

namespace norva::gamewindow
{

TTargetSelectionEventFilter::TTargetSelectionEventFilter(QQuickItem* pRootItem, QObject* pParent)
    : QObject(pParent)
    , m_pRootItem(pRootItem)
{
}

TTargetSelectionEventFilter::~TTargetSelectionEventFilter() = default;

bool TTargetSelectionEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Qt hands a window's input on to its items through the same filters: deciding once, for the
    // window, keeps a passed-on release from being judged again at the item.
    if (pWatched == nullptr || !pWatched->isWindowType())
    {
        return false;
    }
    switch (pEvent->type())
    {
    case QEvent::KeyPress:
        return static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape;
    case QEvent::KeyRelease:
    {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (pKey->key() != Qt::Key_Escape)
        {
            return false;
        }
        if (!pKey->isAutoRepeat())
        {
            emit targetSelectionFinished();
        }
        return true;
    }
    case QEvent::MouseMove:
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }

    const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    bool Swallow = true;
    if (m_HeldMouseButtons.testFlag(pMouse->button()))
    {
        m_HeldMouseButtons &= ~Qt::MouseButtons(pMouse->button());
        Swallow = false;
    }
    if (pMouse->button() == Qt::LeftButton && m_pRootItem != nullptr)
    {
        // The release reaches the window and its items alike; the window's position is the one
        // in scene coordinates.
        const QPointF ScenePosition = pMouse->windowPos();
        QQuickItem* pItem = norva::qmlcomponents::findItemAtPointByClassName(
            ScenePosition, m_pRootItem->childItems(),
            QString::fromLatin1(norva::qmlcomponents::TTargetSelectionQuickItem::staticMetaObject.className()));
        if (auto* pTarget = qobject_cast<norva::qmlcomponents::TTargetSelectionQuickItem*>(pItem))
        {
            pTarget->selectTargetAtScenePosition(ScenePosition);
        }
    }
    emit targetSelectionFinished();
    return Swallow;
}

} // namespace norva::gamewindow

#include "moc_targetselectioneventfilter.cpp"
