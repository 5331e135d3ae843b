#include "input/keyboardstatusstorage.h"

#include <algorithm>

namespace norva::input
{

TKeyboardStatusStorage::TKeyboardStatusStorage() = default;

TKeyboardStatusStorage::~TKeyboardStatusStorage() = default;

bool TKeyboardStatusStorage::isKeyPressed(int Key, bool IsKeypadKey) const
{
    return containsKeyboardKey(m_HeldKeys, TKeyboardKey{Key, IsKeypadKey});
}

void TKeyboardStatusStorage::onKeyPressed(int Key, bool IsKeypadKey, Qt::KeyboardModifiers Modifiers)
{
    const TKeyboardKey pressed{Key, IsKeypadKey};
    if (!m_ApplicationActive || !containsKeyboardKey(m_TrackedKeys, pressed))
    {
        return;
    }
    const TKeyboardKeys previous = m_HeldKeys;
    m_HeldKeys.clear();
    if (!containsKeyboardKey(modifierKeyboardKeys(), pressed))
    {
        m_HeldKeys.push_back(pressed);
    }
    static const std::pair<Qt::KeyboardModifier, int32_t> modifierKeys[] = {{Qt::ControlModifier, Qt::Key_Control},
                                                                            {Qt::AltModifier, Qt::Key_Alt},
                                                                            {Qt::ShiftModifier, Qt::Key_Shift},
                                                                            {Qt::MetaModifier, Qt::Key_Meta}};
    for (const auto& [modifier, key] : modifierKeys)
    {
        if (Modifiers.testFlag(modifier))
        {
            m_HeldKeys.push_back(TKeyboardKey{key, false});
        }
    }
    if (m_HeldKeys != previous)
    {
        emit changed();
    }
}

void TKeyboardStatusStorage::onKeyReleased(int Key, bool IsKeypadKey, Qt::KeyboardModifiers)
{
    const TKeyboardKey released{Key, IsKeypadKey};
    if (!containsKeyboardKey(m_TrackedKeys, released))
    {
        return;
    }
    const TKeyboardKeys previous = m_HeldKeys;
    if (containsKeyboardKey(m_HeldKeys, released))
    {
        m_HeldKeys.clear();
    }
    if (m_HeldKeys != previous)
    {
        emit changed();
    }
}

std::optional<TKeyboardKey> TKeyboardStatusStorage::lastPressedKeyOf(const TKeyboardKeys& Keys) const
{
    for (auto it = m_HeldKeys.rbegin(); it != m_HeldKeys.rend(); ++it)
    {
        if (containsKeyboardKey(Keys, *it))
        {
            return *it;
        }
    }
    return std::nullopt;
}

void TKeyboardStatusStorage::releaseKeys(bool KeypadKeysOnly)
{
    if (m_HeldKeys.empty())
    {
        return;
    }
    if (!KeypadKeysOnly)
    {
        m_HeldKeys.clear();
        emit changed();
        return;
    }
    const auto removed =
        std::remove_if(m_HeldKeys.begin(), m_HeldKeys.end(), [](const TKeyboardKey& Key) { return Key.isKeypadKey; });
    if (removed != m_HeldKeys.end())
    {
        m_HeldKeys.erase(removed, m_HeldKeys.end());
        emit changed();
    }
}

void TKeyboardStatusStorage::setTrackedKeys(const TKeyboardKeys& Keys)
{
    if (Keys == m_TrackedKeys)
    {
        return;
    }
    m_TrackedKeys = Keys;
    releaseKeys(false);
}

void TKeyboardStatusStorage::onApplicationStateChanged(Qt::ApplicationState NewState)
{
    m_ApplicationActive = NewState == Qt::ApplicationActive;
    if (!m_ApplicationActive)
    {
        releaseKeys(false);
    }
}

} // namespace norva::input

#include "moc_keyboardstatusstorage.cpp"
