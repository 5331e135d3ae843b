#include "input/discardunhandledmousebuttonseventfilter.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace norva::input
{

namespace
{

constexpr unsigned LeftAndRightButtons = Qt::LeftButton | Qt::RightButton;

} // namespace

bool TDiscardUnhandledMouseButtonsEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove)
    {
        return QObject::eventFilter(pWatched, pEvent);
    }
    const auto* pMouseEvent = static_cast<QMouseEvent*>(pEvent);
    const auto button = static_cast<unsigned>(pMouseEvent->button());
    const auto buttons = static_cast<unsigned>(pMouseEvent->buttons());
    if (button <= LeftAndRightButtons && buttons <= LeftAndRightButtons)
    {
        return QObject::eventFilter(pWatched, pEvent);
    }
    // The stripped copy passes this filter unchanged, since its values are at most 3.
    auto* pStripped =
        new QMouseEvent(type, pMouseEvent->localPos(), pMouseEvent->windowPos(), pMouseEvent->screenPos(),
                        static_cast<Qt::MouseButton>(button & LeftAndRightButtons),
                        Qt::MouseButtons(static_cast<int>(buttons & LeftAndRightButtons)), pMouseEvent->modifiers());
    QCoreApplication::postEvent(pWatched, pStripped);
    return true;
}

} // namespace norva::input

#include "moc_discardunhandledmousebuttonseventfilter.cpp"
