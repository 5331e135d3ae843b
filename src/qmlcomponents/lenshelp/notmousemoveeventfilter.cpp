#include "qmlcomponents/lenshelp/notmousemoveeventfilter.h"

#include <QEvent>

namespace norva::qmlcomponents
{

TNotMouseMoveEventFilter::TNotMouseMoveEventFilter(QObject* Parent)
    : QObject(Parent)
{
}

bool TNotMouseMoveEventFilter::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::MouseTrackingChange:
        emit notMouseMoveEventHappend();
        return true;
    case QEvent::KeyPress:
    case QEvent::Close:
        emit notMouseMoveEventHappend();
        return QObject::eventFilter(Watched, Event);
    default:
        return QObject::eventFilter(Watched, Event);
    }
}

} // namespace norva::qmlcomponents

#include "moc_notmousemoveeventfilter.cpp"
