#include "input/playermovementinputinterpreter.h"

#include "config/hotkeyoptions.h"
#include "input/keyboardstatusstorage.h"

#include "chat/chatmodemanager.h"
#include "config/clientoptions.h"

namespace norva::input
{

TPlayerMovementInputInterpreter::TPlayerMovementInputInterpreter(
    std::shared_ptr<TKeyboardStatusStorage> KeyboardStatusStorage,
    std::shared_ptr<norva::config::TClientOptions> ClientOptions,
    std::shared_ptr<norva::chat::TChatModeManager> ChatModeManager)
    : m_pKeyboardStatusStorage(std::move(KeyboardStatusStorage))
    , m_pClientOptions(std::move(ClientOptions))
    , m_pChatModeManager(std::move(ChatModeManager))
{
    if (m_pClientOptions && m_pChatModeManager)
    {
        connect(m_pClientOptions.get(), &norva::config::TClientOptions::hotkeyOptionsChanged, this,
                &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
        connect(m_pClientOptions.get(), &norva::config::TClientOptions::rotateKeyOptionsChanged, this,
                &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
        connect(m_pChatModeManager.get(), &norva::chat::TChatModeManager::chatModeChanged, this,
                &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
        onHotkeyOptionsChanged();
    }
}

TPlayerMovementInputInterpreter::~TPlayerMovementInputInterpreter() = default;

void TPlayerMovementInputInterpreter::onHotkeyOptionsChanged()
{
    m_WestKeys = {{Qt::Key_Left, false}, {Qt::Key_Left, true}};
    m_EastKeys = {{Qt::Key_Right, false}, {Qt::Key_Right, true}};
    m_NorthKeys = {{Qt::Key_Up, false}, {Qt::Key_Up, true}};
    m_SouthKeys = {{Qt::Key_Down, false}, {Qt::Key_Down, true}};
    m_NorthWestKeys = {{Qt::Key_Home, true}};
    m_NorthEastKeys = {{Qt::Key_PageUp, true}};
    m_SouthWestKeys = {{Qt::Key_End, true}};
    m_SouthEastKeys = {{Qt::Key_PageDown, true}};

    const norva::config::THotkeyOptions& hotkeyOptions = m_pClientOptions->getHotkeyOptions();
    const norva::config::THotkeyPreset preset = hotkeyOptions.presetCopy(hotkeyOptions.currentHotkeySetName);
    const quint8 chatMode = m_pChatModeManager->getChatMode() != norva::chat::TChatModeManager::ChatOff
                                ? norva::config::ChatModeOn
                                : norva::config::ChatModeOff;
    const auto mode = preset.modes.find(chatMode);
    if (mode != preset.modes.end())
    {
        const std::pair<const char*, TKeyboardKeys*> walkingActions[] = {
            {"GoNorth", &m_NorthKeys},         {"GoWest", &m_WestKeys},           {"GoSouth", &m_SouthKeys},
            {"GoEast", &m_EastKeys},           {"GoNorthWest", &m_NorthWestKeys}, {"GoNorthEast", &m_NorthEastKeys},
            {"GoSouthWest", &m_SouthWestKeys}, {"GoSouthEast", &m_SouthEastKeys}};
        for (const norva::config::THotkeyBinding& binding : mode->second)
        {
            const QString& action = binding.actionSetting.action;
            if (action.isEmpty() || binding.keySequence.count() != 1)
            {
                continue;
            }
            for (const auto& [name, keys] : walkingActions)
            {
                if (action == QLatin1String(name))
                {
                    // The whole combination, modifier bits included: a binding with a modifier
                    // never equals a held key, which carries none.
                    keys->push_back(TKeyboardKey{binding.keySequence[0], false});
                }
            }
        }
    }

    m_AllMovementKeys.clear();
    for (const TKeyboardKeys* keys : {&m_WestKeys, &m_EastKeys, &m_NorthKeys, &m_SouthKeys, &m_NorthWestKeys,
                                      &m_NorthEastKeys, &m_SouthWestKeys, &m_SouthEastKeys})
    {
        m_AllMovementKeys.insert(m_AllMovementKeys.end(), keys->begin(), keys->end());
    }

    TKeyboardKeys trackedKeys = m_AllMovementKeys;
    if (m_pClientOptions->getBoolOption(norva::config::EClientOption::rotateWithCtrl))
    {
        trackedKeys.push_back({Qt::Key_Control, false});
    }
    if (m_pClientOptions->getBoolOption(norva::config::EClientOption::rotateWithShift))
    {
        trackedKeys.push_back({Qt::Key_Shift, false});
    }
    if (m_pClientOptions->getBoolOption(norva::config::EClientOption::rotateWithAlt))
    {
        trackedKeys.push_back({Qt::Key_Alt, false});
    }
    if (m_pKeyboardStatusStorage)
    {
        m_pKeyboardStatusStorage->setTrackedKeys(trackedKeys);
    }
}

bool TPlayerMovementInputInterpreter::isMovementKeyPressed() const
{
    return m_pKeyboardStatusStorage && m_pKeyboardStatusStorage->lastPressedKeyOf(m_AllMovementKeys) &&
           !m_pKeyboardStatusStorage->lastPressedKeyOf(modifierKeyboardKeys());
}

bool TPlayerMovementInputInterpreter::isWalking(const TKeyboardKeys& DirectionKeys) const
{
    if (!m_pKeyboardStatusStorage)
    {
        return false;
    }
    const auto key = m_pKeyboardStatusStorage->lastPressedKeyOf(m_AllMovementKeys);
    return key && containsKeyboardKey(DirectionKeys, *key) &&
           !m_pKeyboardStatusStorage->lastPressedKeyOf(modifierKeyboardKeys());
}

bool TPlayerMovementInputInterpreter::isTurning(const TKeyboardKeys& DirectionKeys) const
{
    if (!m_pKeyboardStatusStorage)
    {
        return false;
    }
    const auto key = m_pKeyboardStatusStorage->lastPressedKeyOf(m_AllMovementKeys);
    return key && containsKeyboardKey(DirectionKeys, *key) && isRotateModifierHeld();
}

bool TPlayerMovementInputInterpreter::isRotateModifierHeld() const
{
    if (!m_pClientOptions)
    {
        return false;
    }
    const std::pair<int, norva::config::EClientOption> rotateModifiers[] = {
        {Qt::Key_Control, norva::config::EClientOption::rotateWithCtrl},
        {Qt::Key_Shift, norva::config::EClientOption::rotateWithShift},
        {Qt::Key_Alt, norva::config::EClientOption::rotateWithAlt}};
    // A held modifier that does not rotate spoils the turn, whatever else is held.
    for (const auto& [key, option] : rotateModifiers)
    {
        if (!m_pClientOptions->getBoolOption(option) && m_pKeyboardStatusStorage->isKeyPressed(key, false))
        {
            return false;
        }
    }
    for (const auto& [key, option] : rotateModifiers)
    {
        if (m_pClientOptions->getBoolOption(option) && m_pKeyboardStatusStorage->isKeyPressed(key, false))
        {
            return true;
        }
    }
    return false;
}

bool TPlayerMovementInputInterpreter::isWalkingNorth() const
{
    return isWalking(m_NorthKeys);
}

bool TPlayerMovementInputInterpreter::isWalkingEast() const
{
    return isWalking(m_EastKeys);
}

bool TPlayerMovementInputInterpreter::isWalkingSouth() const
{
    return isWalking(m_SouthKeys);
}

bool TPlayerMovementInputInterpreter::isWalkingWest() const
{
    return isWalking(m_WestKeys);
}

bool TPlayerMovementInputInterpreter::isWalkingNorthEast() const
{
    return isWalking(m_NorthEastKeys);
}

bool TPlayerMovementInputInterpreter::isWalkingSouthEast() const
{
    return isWalking(m_SouthEastKeys);
}

bool TPlayerMovementInputInterpreter::isWalkingSouthWest() const
{
    return isWalking(m_SouthWestKeys);
}

bool TPlayerMovementInputInterpreter::isWalkingNorthWest() const
{
    return isWalking(m_NorthWestKeys);
}

bool TPlayerMovementInputInterpreter::isTurningNorth() const
{
    return isTurning(m_NorthKeys);
}

bool TPlayerMovementInputInterpreter::isTurningEast() const
{
    return isTurning(m_EastKeys);
}

bool TPlayerMovementInputInterpreter::isTurningSouth() const
{
    return isTurning(m_SouthKeys);
}

bool TPlayerMovementInputInterpreter::isTurningWest() const
{
    return isTurning(m_WestKeys);
}

} // namespace norva::input

#include "moc_playermovementinputinterpreter.cpp"
