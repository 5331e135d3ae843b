#include "input/keyboardshortcuthandler.h"

#include "config/hotkeyoptions.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontrytoswitchhotkeyset.h"
#include "input/actions/gameactiontype.h"
#include "input/gameactionfromhotkeyactionsetting.h"
#include "input/keyboardshortcuthandlereventfilter.h"

#include "chat/chatmodemanager.h"
#include "chat/systemchatmessageaction.h"
#include "config/clientoptions.h"

#include <QColor>

namespace norva::input
{

namespace
{

// The colour of refusals and notices on the status line.
const QColor StatusLineColor(240, 240, 240, 255);

} // namespace

TKeyboardShortcutHandler::TKeyboardShortcutHandler(std::shared_ptr<norva::config::TClientOptions> ClientOptions,
                                                   std::shared_ptr<norva::chat::TChatModeManager> ChatModeManager,
                                                   std::shared_ptr<::shared::IClockService> ClockService)
    : m_pEventFilter(std::make_unique<TKeyboardShortcutHandlerEventFilter>(this))
    , m_pClientOptions(std::move(ClientOptions))
    , m_pChatModeManager(std::move(ChatModeManager))
    , m_pClockService(std::move(ClockService))
{
    if (!m_pClientOptions)
    {
        return;
    }
    connect(m_pClientOptions.get(), &norva::config::TClientOptions::hotkeyOptionsChanged, this,
            &TKeyboardShortcutHandler::onHotkeyOptionsChanged);
    if (m_pChatModeManager)
    {
        connect(m_pChatModeManager.get(), &norva::chat::TChatModeManager::chatModeChanged, this,
                &TKeyboardShortcutHandler::onHotkeyOptionsChanged);
    }
    onHotkeyOptionsChanged();
}

TKeyboardShortcutHandler::~TKeyboardShortcutHandler() = default;

std::optional<::shared::TMilliseconds> TKeyboardShortcutHandler::repeatInterval(int32_t GameActionType)
{
    switch (GameActionType)
    {
    case GameActionType::Use:
    case GameActionType::TryToEquip:
        return 100;
    case GameActionType::UseWith:
    case GameActionType::UseOnCreature:
    case GameActionType::UseOnTarget:
    case GameActionType::UseOnYourself:
    case GameActionType::ActionButtonTriggered:
        return 500;
    case GameActionType::SetCurrentChatChannelInputText:
        return 1000;
    case GameActionType::MinimapScrollNorth:
    case GameActionType::MinimapScrollEast:
    case GameActionType::MinimapScrollSouth:
    case GameActionType::MinimapScrollWest:
        return 1;
    default:
        return std::nullopt;
    }
}

bool TKeyboardShortcutHandler::handleShortcut(const QKeySequence& KeySequence, bool IsAutoRepeat)
{
    const auto binding = m_ActiveBindings.find(KeySequence);
    if (binding == m_ActiveBindings.end())
    {
        return false;
    }
    const std::shared_ptr<IGameAction> action = makeGameActionFromHotkeyActionSetting(binding->second);
    if (!action)
    {
        return false;
    }
    if (IsAutoRepeat)
    {
        const std::optional<::shared::TMilliseconds> interval = repeatInterval(action->getType());
        if (!interval || !m_pClockService)
        {
            return false;
        }
        const ::shared::TMilliseconds now = m_pClockService->elapsedMilliseconds();
        const auto last = m_LastTriggerTimes.find(KeySequence);
        if (last != m_LastTriggerTimes.end() && now < last->second + *interval)
        {
            return false;
        }
        m_LastTriggerTimes[KeySequence] = now;
    }
    if (m_DialogHasFocus && !action->isManualScreenshot())
    {
        return false;
    }
    emit publishGameAction(action);
    return true;
}

QObject* TKeyboardShortcutHandler::getEventFilter() const
{
    return m_pEventFilter.get();
}

void TKeyboardShortcutHandler::setDialogHasFocus(bool DialogHasFocus)
{
    m_DialogHasFocus = DialogHasFocus;
}

void TKeyboardShortcutHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case GameActionType::TryToSwitchHotkeySet:
        if (auto pAction = std::dynamic_pointer_cast<TGameActionTryToSwitchHotkeySet>(pGameAction))
        {
            switchToHotkeyPreset(std::move(pAction));
        }
        break;
    case GameActionType::NextHotkeyPreset:
        switchToNextHotkeyPreset();
        break;
    case GameActionType::PreviousHotkeyPreset:
        switchToPreviousHotkeyPreset();
        break;
    default:
        break;
    }
}

void TKeyboardShortcutHandler::switchToHotkeyPreset(std::shared_ptr<TGameActionTryToSwitchHotkeySet> pGameAction)
{
    if (!m_pClientOptions || !pGameAction)
    {
        return;
    }
    norva::config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    const QString& name = pGameAction->getPresetName();
    if (!options.autoSwitchHotkeyPreset || options.presets.count(name) == 0 || options.currentHotkeySetName == name)
    {
        return;
    }
    options.setActivePreset(name);
    m_pClientOptions->setHotkeyOptions(options);
    announcePresetSwitch(name, pGameAction->isShowStatusLine());
}

void TKeyboardShortcutHandler::switchToNextHotkeyPreset()
{
    switchHotkeyPresetBy(1);
}

void TKeyboardShortcutHandler::switchToPreviousHotkeyPreset()
{
    switchHotkeyPresetBy(-1);
}

void TKeyboardShortcutHandler::switchHotkeyPresetBy(int Step)
{
    if (!m_pClientOptions)
    {
        return;
    }
    const norva::config::THotkeyOptions& options = m_pClientOptions->getHotkeyOptions();
    const auto count = static_cast<quint32>(options.presets.size());
    // Without presets there is nothing to switch to.
    if (count == 0)
    {
        return;
    }
    // Unsigned on purpose: an active name that is no preset (-1) moves to the first preset going
    // forward, to the last but one going back.
    const auto index = static_cast<quint32>(options.activePresetIndex());
    const quint32 offset = Step >= 0 ? 1u : count - 1u;
    activatePresetIndex(static_cast<int>((index + offset) % count));
}

void TKeyboardShortcutHandler::activatePresetIndex(int Index)
{
    norva::config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    options.setActivePresetIndex(Index);
    m_pClientOptions->setHotkeyOptions(options);
    announcePresetSwitch(m_pClientOptions->getHotkeyOptions().currentHotkeySetName, true);
}

void TKeyboardShortcutHandler::announcePresetSwitch(const QString& PresetName, bool ShowStatusLine)
{
    const QString text = qtTrId("hotkey_preset_switched").arg(PresetName, 0, QLatin1Char(' '));
    if (ShowStatusLine)
    {
        emit publishGameAction(std::make_shared<TGameActionSetStatusLine>(text, StatusLineColor));
    }
    emit publishGameAction(norva::chat::makeSystemChatMessageAction(text));
}

void TKeyboardShortcutHandler::onHotkeyOptionsChanged()
{
    m_ActiveBindings.clear();
    m_pEventFilter->clearKeySequences();
    if (!m_pClientOptions)
    {
        return;
    }
    const norva::config::THotkeyOptions& options = m_pClientOptions->getHotkeyOptions();
    const bool chatOn =
        m_pChatModeManager && m_pChatModeManager->getChatMode() != norva::chat::TChatModeManager::ChatOff;
    const norva::config::THotkeyModes modes = options.presetByName(options.currentHotkeySetName);
    const auto bindings = modes.find(chatOn ? norva::config::ChatModeOn : norva::config::ChatModeOff);
    if (bindings == modes.end())
    {
        return;
    }
    for (const norva::config::THotkeyBinding& binding : bindings->second)
    {
        m_ActiveBindings.emplace(binding.keySequence, binding.actionSetting);
        m_pEventFilter->insertKeySequence(binding.keySequence);
    }
}

} // namespace norva::input

#include "moc_keyboardshortcuthandler.cpp"
