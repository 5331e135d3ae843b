#include "input/keyboardshortcuthandlereventfilter.h"

#include "input/keyboardshortcuthandler.h"

#include <QKeyEvent>

namespace norva::input
{

TKeyboardShortcutHandlerEventFilter::TKeyboardShortcutHandlerEventFilter(TKeyboardShortcutHandler* pHandler)
    : m_pHandler(pHandler)
{
}

bool TKeyboardShortcutHandlerEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress || m_KeySequences.empty() || !m_pHandler)
    {
        return QObject::eventFilter(pWatched, pEvent);
    }
    const auto* pKeyEvent = static_cast<QKeyEvent*>(pEvent);
    const int key = pKeyEvent->key();
    // A modifier alone is never a hotkey; AltGr is a key like any other.
    if (key >= Qt::Key_Shift && key <= Qt::Key_Alt)
    {
        return QObject::eventFilter(pWatched, pEvent);
    }
    const QKeySequence keySequence(key | static_cast<int>(pKeyEvent->modifiers()));
    if (m_KeySequences.count(keySequence) == 0)
    {
        return QObject::eventFilter(pWatched, pEvent);
    }
    return m_pHandler->handleShortcut(keySequence, pKeyEvent->isAutoRepeat());
}

void TKeyboardShortcutHandlerEventFilter::insertKeySequence(const QKeySequence& KeySequence)
{
    m_KeySequences.insert(KeySequence);
}

void TKeyboardShortcutHandlerEventFilter::clearKeySequences()
{
    m_KeySequences.clear();
}

} // namespace norva::input

#include "moc_keyboardshortcuthandlereventfilter.cpp"
