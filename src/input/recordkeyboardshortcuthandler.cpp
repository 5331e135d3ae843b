#include "input/recordkeyboardshortcuthandler.h"

#include <QKeyEvent>

namespace norva::input
{

bool TRecordKeyboardShortcutHandler::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress)
    {
        return QObject::eventFilter(pWatched, pEvent);
    }
    const auto* pKeyEvent = static_cast<QKeyEvent*>(pEvent);
    if (pKeyEvent->key() == Qt::Key_unknown)
    {
        return QObject::eventFilter(pWatched, pEvent);
    }
    if (pKeyEvent->isAutoRepeat())
    {
        return true;
    }
    const int modifiers = static_cast<int>(pKeyEvent->modifiers());
    const bool isModifierKey = pKeyEvent->key() >= Qt::Key_Shift && pKeyEvent->key() <= Qt::Key_Alt;
    emit shortcutPressed(isModifierKey ? QKeySequence(modifiers) : QKeySequence(pKeyEvent->key() | modifiers));
    return true;
}

} // namespace norva::input

#include "moc_recordkeyboardshortcuthandler.cpp"
