#include "input/keyeventhandler.h"

#include "input/keyboardstatusstorage.h"

#include <QKeyEvent>

namespace norva::input
{

TKeyEventHandler::TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> KeyboardStatusStorage)
    : m_pKeyboardStatusStorage(std::move(KeyboardStatusStorage))
{
}

TKeyEventHandler::~TKeyEventHandler() = default;

bool TKeyEventHandler::eventFilter(QObject*, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress && pEvent->type() != QEvent::KeyRelease)
    {
        return false;
    }
    const auto* pKeyEvent = static_cast<QKeyEvent*>(pEvent);
    const TKeyboardKey key = keyboardKeyOfEvent(pKeyEvent->key(), pKeyEvent->modifiers());
    if (pEvent->type() == QEvent::KeyPress)
    {
        if (key.key == Qt::Key_NumLock)
        {
            // The keypad keys change their meaning with Num Lock; held ones would never be released.
            m_pKeyboardStatusStorage->releaseKeys(true);
        }
        m_pKeyboardStatusStorage->onKeyPressed(key.key, key.isKeypadKey, pKeyEvent->modifiers());
    }
    else if (!pKeyEvent->isAutoRepeat())
    {
        m_pKeyboardStatusStorage->onKeyReleased(key.key, key.isKeypadKey, pKeyEvent->modifiers());
    }
    return false;
}

} // namespace norva::input

#include "moc_keyeventhandler.cpp"
