#include "input/discardallkeyboardinputandsignalescapepressedeventfilter.h"

#include <QKeyEvent>

namespace norva::input
{

bool TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress)
    {
        return QObject::eventFilter(pWatched, pEvent);
    }
    if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
    {
        emit escapePressed();
    }
    return true;
}

} // namespace norva::input

#include "moc_discardallkeyboardinputandsignalescapepressedeventfilter.cpp"
